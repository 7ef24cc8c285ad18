#!/usr/bin/env bash
# Builds the benchmark target and runs bench/run.py under every CPython built
# (or those of VELMORA_PYTHONS, e.g. "3.10"). Arguments go to run.py:
# --quick for fewer repetitions; --alloc counts allocations per call (with the
# allocation counter preloaded); --callgrind counts instructions (under
# valgrind's callgrind). Installs Debian's pybind11-dev when it is missing.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${VELMORA_BUILD_DIR:-$root/build}
if [ ! -f /usr/include/pybind11/pybind11.h ]; then
  sudo=; [ "$(id -u)" = 0 ] || sudo=sudo
  $sudo apt-get install -y pybind11-dev >/dev/null || echo "bench: pybind11-dev not installed: no pybind11 column" >&2
fi
[ -f "$build/build.ninja" ] || cmake -S "$root" -B "$build" -G Ninja >/dev/null
# A configure made before pybind11 was installed looks again.
grep -q 'VELMORA_PYBIND11_INCLUDE:PATH=/' "$build/CMakeCache.txt" || cmake -U VELMORA_PYBIND11_INCLUDE "$build" >/dev/null
cmake --build "$build" --target velmora_bench -j "$(nproc 2>/dev/null || echo 8)" >/dev/null
preload=() wrap=()
case " $* " in
  *" --alloc "*) preload=(LD_PRELOAD="$build/bench/libvelmora_alloc_count.so") ;;
  *" --callgrind "*)
    cg=$(mktemp -d)
    trap 'rm -rf "$cg"' EXIT
    wrap=(valgrind --tool=callgrind --quiet "--callgrind-out-file=$cg/callgrind.out") ;;
esac
versions=${VELMORA_PYTHONS:-"3.7;3.8;3.9;3.10"}
for ver in ${versions//;/ }; do
  [ -d "$build/bench/py$ver" ] || continue
  exe=$(ls -d /root/.pyenv/versions/$ver.*/bin/python$ver 2>/dev/null | sort -V | tail -n 1)
  [ -n "$exe" ] || exe=$(command -v "python$ver" || true)
  [ -n "$exe" ] || continue
  [ -z "${cg:-}" ] || rm -f "$cg"/callgrind.out*
  env PYTHONPATH="$build/py$ver:$build/bench/py$ver" \
    NETCORE_WRAPPER_NETCORE_DIR_velmora="$build/netcore" \
    VELMORA_STANDIN_LIB="$build/netcore/netcore8.0/libcoreclr.so" \
    VELMORA_CALLGRIND_DIR="${cg:-}" "${preload[@]}" \
    "${wrap[@]}" "$exe" "$root/bench/run.py" "$@"
  echo
done
