#!/usr/bin/env bash
# Builds velmora and runs its main job or its tests, installing what a fresh
# machine lacks first.
#   tools/velmora.sh main    build, then import the modules against the stand-in
#   tools/velmora.sh test    build, then run every test (C++ and Python), then the
#                            Python suites once more under AddressSanitizer and
#                            UndefinedBehaviorSanitizer (one CPython, in build-asan)
#   tools/velmora.sh build   build only
# VELMORA_BUILD_DIR (default <repo>/build), VELMORA_ASAN_BUILD_DIR (default
# <repo>/build-asan) and VELMORA_PYTHONS (e.g. "3.9;3.10") are honoured.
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
  command -v pkg-config >/dev/null || need+=(pkg-config)
  pkg-config --exists cairo 2>/dev/null || need+=(libcairo2-dev)
  # The stand-in's fonts: fontconfig and FreeType under cairo, and the one
  # font family the tests rely on.
  pkg-config --exists fontconfig 2>/dev/null || need+=(libfontconfig-dev)
  pkg-config --exists freetype2 2>/dev/null || need+=(libfreetype-dev)
  [ -f /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf ] || need+=(fonts-dejavu-core)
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

# The Python suites built with -fsanitize=address,undefined for CPython 3.10.
# The interpreter is not instrumented, so the sanitizer runtime (and the C++
# runtime, whose exceptions it intercepts) is preloaded; pymalloc is off so
# that Python objects are checked too; CPython's own leaks at exit are not
# reported. Reports go to files, so that one made in a child interpreter a
# test expected to fail counts too: any report fails the run.
sanitized_python_tests() {
  local asan_build=${VELMORA_ASAN_BUILD_DIR:-$root/build-asan}
  local reports=$asan_build/sanitizer-reports status=0
  cmake -S "$root" -B "$asan_build" -G Ninja -DVELMORA_SANITIZE=ON -DVELMORA_PYTHONS=3.10 >/dev/null
  cmake --build "$asan_build" -j "$jobs"
  rm -rf "$reports" && mkdir -p "$reports"
  LD_PRELOAD="$(gcc -print-file-name=libasan.so) $(gcc -print-file-name=libstdc++.so)" \
    ASAN_OPTIONS="detect_leaks=0:log_path=$reports/asan" \
    UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:log_path=$reports/ubsan" PYTHONMALLOC=malloc \
    ctest --test-dir "$asan_build" --output-on-failure -j "$jobs" -R '^py310\.' || status=$?
  if [ -n "$(ls -A "$reports")" ]; then
    cat "$reports"/* >&2
    echo "velmora: the sanitizers reported errors (above)" >&2
    status=1
  fi
  return $status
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
    sanitized_python_tests
    ;;
  *) echo "usage: $0 main|test|build" >&2; exit 2 ;;
esac
