#!/usr/bin/env bash
# Builds the benchmark target and runs bench/run.py under every CPython built
# (or those of VELMORA_PYTHONS, e.g. "3.10"). Arguments go to run.py:
# --quick for fewer repetitions; --callgrind for the instruction counts alone
# (run.py runs itself under valgrind's callgrind for them); --alloc counts
# allocations per call (with the allocation counter preloaded). Installs
# Debian's valgrind and pybind11-dev when they are missing (a failed install
# is said, and the bench runs without them).
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${VELMORA_BUILD_DIR:-$root/build}
sudo=; [ "$(id -u)" = 0 ] || sudo=sudo
if [ ! -f /usr/include/pybind11/pybind11.h ]; then
  $sudo apt-get install -y pybind11-dev >/dev/null || echo "bench: pybind11-dev not installed: no pybind11 column" >&2
fi
if ! command -v valgrind >/dev/null || [ ! -f /usr/include/valgrind/callgrind.h ]; then
  $sudo apt-get install -y valgrind >/dev/null || echo "bench: valgrind not installed: no instruction counts" >&2
fi
[ -f "$build/build.ninja" ] || cmake -S "$root" -B "$build" -G Ninja >/dev/null
# A configure made before pybind11 was installed looks again.
grep -q 'VELMORA_PYBIND11_INCLUDE:PATH=/' "$build/CMakeCache.txt" || cmake -U VELMORA_PYBIND11_INCLUDE "$build" >/dev/null
cmake --build "$build" --target velmora_bench -j "$(nproc 2>/dev/null || echo 8)" >/dev/null
preload=()
case " $* " in
  *" --alloc "*) preload=(LD_PRELOAD="$build/bench/libvelmora_alloc_count.so") ;;
esac
versions=${VELMORA_PYTHONS:-"3.7;3.8;3.9;3.10"}
for ver in ${versions//;/ }; do
  [ -d "$build/bench/py$ver" ] || continue
  exe=$(ls -d /root/.pyenv/versions/$ver.*/bin/python$ver 2>/dev/null | sort -V | tail -n 1)
  [ -n "$exe" ] || exe=$(command -v "python$ver" || true)
  [ -n "$exe" ] || continue
  env PYTHONPATH="$build/py$ver:$build/bench/py$ver" \
    NETCORE_WRAPPER_NETCORE_DIR_velmora="$build/netcore" \
    VELMORA_STANDIN_LIB="$build/netcore/netcore8.0/libcoreclr.so" \
    "${preload[@]}" "$exe" "$root/bench/run.py" "$@"
  echo
done
