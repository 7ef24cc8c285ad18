#!/usr/bin/env bash
# Builds the benchmark target and runs bench/run.py under every CPython built
# (or those of VELMORA_PYTHONS, e.g. "3.10"). Arguments go to run.py
# (--quick for fewer repetitions).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${VELMORA_BUILD_DIR:-$root/build}
[ -f "$build/build.ninja" ] || cmake -S "$root" -B "$build" -G Ninja >/dev/null
cmake --build "$build" --target velmora_bench -j "$(nproc 2>/dev/null || echo 8)" >/dev/null
versions=${VELMORA_PYTHONS:-"3.7;3.8;3.9;3.10"}
for ver in ${versions//;/ }; do
  [ -d "$build/bench/py$ver" ] || continue
  exe=$(ls -d /root/.pyenv/versions/$ver.*/bin/python$ver 2>/dev/null | sort -V | tail -n 1)
  [ -n "$exe" ] || exe=$(command -v "python$ver" || true)
  [ -n "$exe" ] || continue
  PYTHONPATH="$build/py$ver:$build/bench/py$ver" \
  NETCORE_WRAPPER_NETCORE_DIR_velmora="$build/netcore" \
  VELMORA_STANDIN_LIB="$build/netcore/netcore8.0/libcoreclr.so" \
    "$exe" "$root/bench/run.py" "$@"
  echo
done
