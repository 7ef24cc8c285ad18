#!/usr/bin/env bash
# Builds velmora and runs its main job or its tests, installing what a fresh
# machine lacks first.
#   tools/velmora.sh main    build, then import the modules against the stand-in
#                            and write a saved and reloaded presentation's slides as PNG files
#   tools/velmora.sh test    build, then run every test (C++ and Python), then the
#                            Python suites once more under AddressSanitizer and
#                            UndefinedBehaviorSanitizer (one CPython, in build-asan),
#                            then sum up the cases per CPython and name the
#                            slowest tests
#   tools/velmora.sh build   build only
#   tools/velmora.sh python [3.X] [ARGS...]
#                            build, then run CPython 3.X (default: the newest
#                            built) with ARGS, the build's package folder and the
#                            test-only modules on PYTHONPATH and the build's .NET
#                            folder in NETCORE_WRAPPER_NETCORE_DIR_velmora
# A build's output goes to <build>/velmora-build.log; the terminal sees one
# progress line, and a failed build shows the whole log.
# VELMORA_BUILD_DIR (default <repo>/build), VELMORA_ASAN_BUILD_DIR (default
# <repo>/build-asan) and VELMORA_PYTHONS (e.g. "3.9;3.10") are honoured; the
# test command draws VELMORA_SWEEP_SEED (the sampled suites' seed) unless given.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=$(realpath -m "${VELMORA_BUILD_DIR:-$root/build}")
jobs=$(nproc 2>/dev/null || echo 8)
# Where progress and build messages go: standard error for `python`, whose
# standard output is the program's.
progress_fd=1

install_missing() {
  local need=()
  command -v cmake >/dev/null || need+=(cmake)
  command -v ninja >/dev/null || need+=(ninja-build)
  command -v g++ >/dev/null || need+=(g++)
  [ -f /usr/include/gtest/gtest.h ] || need+=(libgtest-dev)
  [ -f /usr/include/gmock/gmock.h ] || need+=(libgmock-dev)
  command -v pkg-config >/dev/null || need+=(pkg-config)
  pkg-config --exists cairo 2>/dev/null || need+=(libcairo2-dev)
  pkg-config --exists libpng 2>/dev/null || need+=(libpng-dev)
  pkg-config --exists libjpeg 2>/dev/null || need+=(libjpeg-dev)
  [ -f /usr/include/gif_lib.h ] || need+=(libgif-dev)
  # The stand-in's fonts: fontconfig and FreeType under cairo, and the one
  # font family the tests rely on.
  pkg-config --exists fontconfig 2>/dev/null || need+=(libfontconfig-dev)
  pkg-config --exists freetype2 2>/dev/null || need+=(libfreetype-dev)
  # Slide text is shaped (kerning, ligatures) with HarfBuzz over those faces.
  pkg-config --exists harfbuzz 2>/dev/null || need+=(libharfbuzz-dev)
  [ -f /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf ] || need+=(fonts-dejavu-core)
  # The stand-in's password-protected presentations: PBKDF2 and AES-GCM.
  pkg-config --exists libcrypto 2>/dev/null || need+=(libssl-dev)
  # Slides made from PDF documents: poppler reads them.
  pkg-config --exists poppler-cpp 2>/dev/null || need+=(libpoppler-cpp-dev)
  # The PDF export's tests read its pages and text with poppler's tools.
  command -v pdftoppm >/dev/null || need+=(poppler-utils)
  # Slides exported as TIFF pages: libtiff writes them.
  pkg-config --exists libtiff-4 2>/dev/null || need+=(libtiff-dev)
  # Packages (PPTX, XPS): zip archives through libzip, their parts through libxml2.
  pkg-config --exists libzip 2>/dev/null || need+=(libzip-dev)
  pkg-config --exists libxml-2.0 2>/dev/null || need+=(libxml2-dev)
  pkg-config --exists libdeflate 2>/dev/null || need+=(libdeflate-dev)
  # Encrypted PDF exports: qpdf rewrites cairo's documents.
  pkg-config --exists libqpdf 2>/dev/null || need+=(libqpdf-dev)
  # The XPS export's tests render its pages with an independent reader.
  command -v xpstopng >/dev/null || need+=(libgxps-utils)
  # SVG images: librsvg draws them.
  pkg-config --exists librsvg-2.0 2>/dev/null || need+=(librsvg2-dev)
  # EMF, EMF+ and WMF records: libuemf parses them (it has no pkg-config file).
  [ -f /usr/include/uemf.h ] || need+=(libuemf-dev)
  # The test command's independent reader of the files velmora writes
  # (LibreOffice Impress, without what it only recommends).
  local lean=()
  if [ "$cmd" = test ]; then command -v soffice >/dev/null || lean+=(libreoffice-impress); fi
  if [ ${#need[@]} -gt 0 ] || [ ${#lean[@]} -gt 0 ]; then
    echo "velmora: installing ${need[*]} ${lean[*]}"
    local sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    $sudo apt-get update -q
    [ ${#need[@]} -eq 0 ] || DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q "${need[@]}"
    [ ${#lean[@]} -eq 0 ] || DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${lean[@]}"
  fi
}

say() { echo "velmora: $*" >&"$progress_fd"; }

# A path as short as it reads: relative when under the current folder.
shown() { local path=${1#"$PWD"/}; echo "${path:-.}"; }

# Installs what the build needs, its output in a log shown only on failure.
ensure_tools() {
  local log=$build/velmora-install.log
  mkdir -p "$build"
  if ! (install_missing) >"$log" 2>&1; then
    cat "$log" >&2
    echo "velmora: installing the build's tools failed (log: $(shown "$log"))" >&2
    exit 1
  fi
  if [ -s "$log" ]; then say "$(head -n 1 "$log" | sed 's/^velmora: //') (log: $(shown "$log"))"; else rm -f "$log"; fi
}

# Copies the build's output (standard input) to the log $1 and shows ninja's
# progress for the tree named $2: one updating line on a terminal, else a line
# at each quarter of a long build (announced at its first step with $3=1).
follow_build() {
  local log=$1 name=$2 announce=$3 tty=0 cols=80 quarter=0 line text room
  if [ -t "$progress_fd" ]; then
    tty=1
    cols=$(tput cols 2>/dev/null || echo 80)
  fi
  while IFS= read -r line; do
    printf '%s\n' "$line" >>"$log"
    [[ $line =~ ^\[([0-9]+)/([0-9]+)\]\ (.*) ]] || continue
    local step=${BASH_REMATCH[1]} total=${BASH_REMATCH[2]}
    if [ "$announce" -eq 1 ] && [ "$step" -gt 0 ] && [ $tty -eq 0 ]; then
      say "building $name (log: $(shown "$log"))"
      announce=0
    fi
    if [ $tty -eq 1 ]; then
      # A long step keeps its tail, the file it makes.
      text="velmora: building $name [$step/$total] "
      line=${BASH_REMATCH[3]}
      room=$((cols - 1 - ${#text}))
      [ ${#line} -le $room ] || line="...${line: -$((room > 3 ? room - 3 : 1))}"
      printf '\r\033[K%s' "$text$line" >&"$progress_fd"
    elif [ "$total" -ge 40 ] && [ $((step * 4 / total)) -gt $quarter ] && [ "$step" -lt "$total" ]; then
      quarter=$((step * 4 / total))
      say "building $name: $step of $total steps"
    fi
  done
  if [ $tty -eq 1 ]; then printf '\r\033[K' >&"$progress_fd"; fi
  return 0
}

# Configures (when the tree is new or CMake arguments are given) and builds
# the tree $1, its output in $1/velmora-build.log. Ends the script, showing
# the whole log, when the build fails. With quiet_when_current=1 a tree that
# was up to date is not mentioned.
quiet_when_current=0
build_tree() {
  local dir=$1
  shift
  local log=$dir/velmora-build.log name text status=0 start=$SECONDS
  name=$(shown "$dir")/
  mkdir -p "$dir"
  : >"$log"
  [ -t "$progress_fd" ] || [ $quiet_when_current -eq 1 ] || say "building $name (log: $(shown "$log"))"
  local announce=$quiet_when_current
  if [ ! -f "$dir/build.ninja" ] || [ $# -gt 0 ]; then
    [ -t "$progress_fd" ] && printf '\r\033[Kvelmora: configuring %s' "$name" >&"$progress_fd"
    cmake -S "$root" -B "$dir" -G Ninja "$@" >>"$log" 2>&1 || status=$?
    [ -t "$progress_fd" ] && printf '\r\033[K' >&"$progress_fd"
  fi
  if [ $status -eq 0 ]; then
    cmake --build "$dir" -j "$jobs" 2>&1 | follow_build "$log" "$name" "$announce" || status=$?
  fi
  if [ $status -ne 0 ]; then
    echo "velmora: building $name failed; its log, $(shown "$log"):" >&2
    cat "$log" >&2
    echo "velmora: building $name failed (log above: $(shown "$log"))" >&2
    exit $status
  fi
  local steps warnings versions
  steps=$(grep -c '^\[[1-9][0-9]*/[0-9]*\] ' "$log" || true)
  warnings=$(grep -c ': warning: ' "$log" || true)
  versions=$(built_versions "$dir" | sort -V | paste -sd, - | sed 's/,/, /g')
  [ "$steps" -eq 0 ] && [ $quiet_when_current -eq 1 ] && return 0
  if [ "$steps" -eq 0 ]; then text="$name is up to date"; else text="built $name in $((SECONDS - start)) s"; fi
  text+=" for CPython ${versions:-none}"
  [ "$warnings" -gt 0 ] && text+=", $warnings compiler warnings"
  say "$text (log: $(shown "$log"))"
}

# The CPython versions the tree $1 has a package folder for, newest first.
built_versions() {
  local dir
  for dir in "$1"/py3.*/velmora; do
    if [ -d "$dir" ]; then basename "$(dirname "$dir")" | sed 's/^py//'; fi
  done | sort -rV
}

# The interpreter of CPython $1: the newest pyenv install, else python$1 on
# PATH; one that does not run as that version (a pyenv shim of a version not
# selected) is passed over.
python_exe() {
  local ver=$1 exe
  for exe in $(ls -d /root/.pyenv/versions/"$ver".*/bin/python"$ver" 2>/dev/null | sort -rV) \
             $(command -v python"$ver" || true); do
    if "$exe" -c "import sys; sys.exit('%d.%d' % sys.version_info[:2] != '$ver')" 2>/dev/null; then
      echo "$exe"
      return 0
    fi
  done
  return 1
}

# Runs CPython $1 of the build with the rest of the arguments, as the tests
# run it: the package folder and the test-only modules on PYTHONPATH, the
# build's .NET folder and stand-in named.
run_python() {
  local ver=$1 exe
  shift
  if [ ! -d "$build/py$ver/velmora" ]; then
    echo "velmora: $(shown "$build") has no package for CPython $ver (built: $(built_versions "$build" | paste -sd' ' -))" >&2
    exit 1
  fi
  if ! exe=$(python_exe "$ver"); then
    echo "velmora: no interpreter of CPython $ver found (/root/.pyenv/versions/$ver.*, python$ver on PATH)" >&2
    exit 1
  fi
  NETCORE_WRAPPER_NETCORE_DIR_velmora="$build/netcore" \
    PYTHONPATH="$build/py$ver:$build/py$ver/testing${PYTHONPATH:+:$PYTHONPATH}" \
    VELMORA_STANDIN_LIB="$build/netcore/netcore8.0/libcoreclr.so" \
    exec "$exe" "$@"
}

# The newest CPython the build made a package for.
newest_version() {
  local ver
  ver=$(built_versions "$build" | head -n 1)
  if [ -z "$ver" ]; then
    echo "velmora: $(shown "$build") has no CPython package" >&2
    exit 1
  fi
  echo "$ver"
}

# The Python suites built with -fsanitize=address,undefined for CPython 3.10.
# The interpreter is not instrumented, so the sanitizer runtime (and the C++
# runtime, whose exceptions it intercepts) is preloaded; pymalloc is off so
# that Python objects are checked too; CPython's own leaks at exit are not
# reported. Reports go to files, so that one made in a child interpreter a
# test expected to fail counts too: any report fails the run.
sanitized_python_tests() {
  local asan_build reports status=0
  asan_build=$(realpath -m "${VELMORA_ASAN_BUILD_DIR:-$root/build-asan}")
  reports=$asan_build/sanitizer-reports
  build_tree "$asan_build" -DVELMORA_SANITIZE=ON -DVELMORA_PYTHONS=3.10
  rm -rf "$reports" && mkdir -p "$reports"
  LD_PRELOAD="$(gcc -print-file-name=libasan.so) $(gcc -print-file-name=libstdc++.so)" \
    ASAN_OPTIONS="detect_leaks=0:log_path=$reports/asan" \
    UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:log_path=$reports/ubsan" PYTHONMALLOC=malloc \
    run_ctest "$asan_build" 600 -R '^py310\.' || status=$?
  summary_args+=(--run sanitizers "$asan_build" "$asan_build/velmora-ctest.xml")
  if [ -n "$(ls -A "$reports")" ]; then
    cat "$reports"/* >&2
    echo "velmora: the sanitizers reported errors (above)" >&2
    summary_args+=(--failed "the sanitizers reported errors (above)")
    status=1
  fi
  return $status
}

# Runs the tests of the tree $1 (further arguments go to ctest), their
# outcomes in $1/velmora-ctest.xml; $2 is the limit of a test that sets none
# (the Python suites set their own).
run_ctest() {
  local dir=$1 timeout=$2
  shift 2
  rm -f "$dir/velmora-ctest.xml"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs" --timeout "$timeout" \
    --output-junit "$dir/velmora-ctest.xml" "$@"
}

cmd=${1:-main}
[ $# -gt 0 ] && shift
build_args=()
[ -n "${VELMORA_PYTHONS:-}" ] && build_args+=("-DVELMORA_PYTHONS=$VELMORA_PYTHONS")
case "$cmd" in
  build|main|test) ;;
  python)
    progress_fd=2
    quiet_when_current=1
    ;;
  *) echo "usage: $0 main|test|build|python [3.X] [ARGS...]" >&2; exit 2 ;;
esac
ensure_tools
build_tree "$build" "${build_args[@]}"
case "$cmd" in
  build) ;;
  main)
    ver=$(newest_version)
    say "running examples/show_versions.py with CPython $ver"
    # run_python ends in exec: each run but the last in a subshell of its own
    (run_python "$ver" "$root/examples/show_versions.py")
    say "running examples/render_slides.py: a presentation built, saved, loaded back and drawn"
    run_python "$ver" "$root/examples/render_slides.py" "$build/slides"
    ;;
  python)
    if [[ ${1:-} =~ ^3\.[0-9]+$ ]]; then
      ver=$1
      shift
    else
      ver=$(newest_version)
    fi
    # As the suites run: the stand-in loads its test library (test-only
    # shims and controls) unless the caller names another.
    VELMORA_STANDIN_TEST_LIBRARIES="${VELMORA_STANDIN_TEST_LIBRARIES-$build/testing/libvelmora_standin_testing.so}" \
      run_python "$ver" "$@"
    ;;
  test)
    status=0
    summary_args=(--run "" "$build" "$build/velmora-ctest.xml")
    export VELMORA_SWEEP_SEED=${VELMORA_SWEEP_SEED:-$((RANDOM * 32768 + RANDOM))}
    say "sampled suites take seed $VELMORA_SWEEP_SEED (VELMORA_SWEEP_SEED=$VELMORA_SWEEP_SEED repeats this run's samples)"
    run_ctest "$build" 300 || status=$?
    sanitized_python_tests || status=$?
    summary_python=$(python_exe "$(newest_version)")
    "$summary_python" "$root/tools/test_summary.py" "${summary_args[@]}" || status=1
    exit $status
    ;;
esac
