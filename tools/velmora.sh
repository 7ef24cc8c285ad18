#!/usr/bin/env bash
# Builds velmora and runs its main job or its tests, installing what a fresh
# machine lacks first.
#   tools/velmora.sh main    build, then import the modules against the stand-in
#   tools/velmora.sh test    build, then run every test (C++ and Python)
#   tools/velmora.sh build   build only
# VELMORA_BUILD_DIR (default <repo>/build) and VELMORA_PYTHONS (e.g. "3.9;3.10")
# are honoured.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${VELMORA_BUILD_DIR:-$root/build}
jobs=$(nproc 2>/dev/null || echo 8)

install_missing() {
  local need=()
  command -v cmake >/dev/null || need+=(cmake)
  command -v ninja >/dev/null || need+=(ninja-build)
  command -v g++ >/dev/null || need+=(g++)
  [ -f /usr/include/gtest/gtest.h ] || need+=(libgtest-dev)
  [ -f /usr/include/gmock/gmock.h ] || need+=(libgmock-dev)
  if [ ${#need[@]} -gt 0 ]; then
    echo "velmora: installing ${need[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -q
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${need[@]}"
  fi
}

configure_and_build() {
  local args=(-S "$root" -B "$build" -G Ninja)
  [ -n "${VELMORA_PYTHONS:-}" ] && args+=("-DVELMORA_PYTHONS=$VELMORA_PYTHONS")
  if [ ! -f "$build/build.ninja" ] || [ -n "${VELMORA_PYTHONS:-}" ]; then
    cmake "${args[@]}" >/dev/null
  fi
  cmake --build "$build" -j "$jobs"
}

# The newest CPython the build made a package for.
newest_python() {
  local ver
  for ver in 3.10 3.9 3.8 3.7; do
    if [ -d "$build/py$ver/velmora" ]; then
      local exe
      exe=$(ls -d /root/.pyenv/versions/$ver.*/bin/python$ver 2>/dev/null | sort -V | tail -n 1)
      [ -n "$exe" ] || exe=$(command -v python$ver || true)
      if [ -n "$exe" ]; then echo "$ver $exe"; return; fi
    fi
  done
  echo "velmora: no built CPython package found" >&2
  exit 1
}

cmd=${1:-main}
install_missing
configure_and_build
case "$cmd" in
  build) ;;
  main)
    read -r ver exe < <(newest_python)
    NETCORE_WRAPPER_NETCORE_DIR_velmora="$build/netcore" PYTHONPATH="$build/py$ver" \
      "$exe" "$root/examples/show_versions.py"
    ;;
  test)
    ctest --test-dir "$build" --output-on-failure -j "$jobs"
    ;;
  *) echo "usage: $0 main|test|build" >&2; exit 2 ;;
esac
