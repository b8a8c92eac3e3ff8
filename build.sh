#!/usr/bin/env bash
# Sets up, builds and runs the project on Debian 12.
#   bash build.sh run    install what running needs, build, start the viewer on the sample table
#   bash build.sh test   install what testing needs, build, run every test headless
# Installing packages needs root: run as root, or as a user who may use sudo.
# FJ_JOBS sets how many compilers and tests run at once (all processors by default).
set -euo pipefail
cd "$(dirname "$0")"
here=$(pwd)

# What building and running the programs needs. A program on a machine without a
# display is shown on a virtual screen and photographed (Xvfb, xwininfo, import).
run_packages=(
  g++ cmake ninja-build pkg-config
  qt6-base-dev qt6-svg-dev libgl-dev libxcb1-dev libssl-dev libacl1-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n qt6-wayland
  libzip-dev
  fonts-liberation bodr python3-periodictable
  xvfb xauth x11-utils imagemagick
)
# What the test command needs besides: a new check's packages are one more line here.
test_packages=(
  ccache
  libgtest-dev libbenchmark-dev
  clang libclang-rt-14-dev                                   # the fuzz build
  python3 libx11-dev shared-mime-info                        # the window checks, the file type
  mutter kwin-x11 kwin-decoration-oxygen                     # the window managers of the window checks
  weston                                                     # the programs on Wayland
  file dpkg-dev lintian appstream desktop-file-utils debootstrap man-db   # the package check
  libreoffice-calc-nogui                                     # the workbook read back by a spreadsheet
  chromium nodejs npm                                        # the exported page in a browser, its test's tools
  orca speech-dispatcher at-spi2-core dbus-daemon xdotool    # both programs through a screen reader
  adwaita-qt6 qt6-gtk-platformtheme                          # the widths and contrast under the desktop's styles
)

install_missing() {  # install_missing PACKAGE...: all that is missing, in one apt-get call
  local missing=()
  for p in "$@"; do
    # A Node.js of the machine's own (not Debian's, with npm inside) serves as well.
    if [[ $p == nodejs || $p == npm ]] && command -v "${p/nodejs/node}" >/dev/null; then continue; fi
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "== installing: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Installing packages needs root (or sudo): ${missing[*]}" >&2; exit 1; }
    sudo=(sudo)
  fi
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

jobs=${FJ_JOBS:-$(nproc)}

# The compiler cache, where the machine has one: a second run, or a second clone,
# compiles only what changed. Paths below the checkout are hashed relative to it.
launcher=()
use_ccache() {
  command -v ccache >/dev/null || return 0
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$here} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-true}
  # The precompiled headers come in by the compiler's -include, which ccache follows
  # when it may overlook their time stamps and predefined macros.
  export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}
}

# Every configure names every option, so that what one command left in a build
# folder's cache never decides what another builds. The test command's builds stop on
# a warning; the run command's do not, so that a newer compiler still builds.
options() {  # options BUILD_TYPE TESTS BENCH SANITIZE FUZZ WERROR
  echo "-DCMAKE_BUILD_TYPE=$1 -DFJ_TESTS=$2 -DFJ_BENCH=$3 -DFJ_SANITIZE=$4 -DFJ_FUZZ=$5 -DFJ_WERROR=$6"
}

# Line tables only in the builds' debugging information: enough for a backtrace and a
# sanitizer's report, and a third less compile time than full information.
release_flags=(-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG")
sanitizer_flags=(-DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1")

build() {  # build DIR "TARGET..." "OPTIONS" [more cmake options...]; TARGET "all" for all
  local dir=$1 targets=$2 opts=$3; shift 3
  # shellcheck disable=SC2086
  cmake -S "$here" -B "$dir" -G Ninja $opts "${launcher[@]}" "$@" >/dev/null
  # shellcheck disable=SC2086
  cmake --build "$dir" -j "$jobs" --target $targets
}

# Each step's result and wall time, printed as it ends and again above the summary.
passed=0; failed=0; skipped=0
report=()
note() {  # note LABEL RESULT SECONDS
  local line
  line=$(printf '%-70s %-34s %4d s' "$1" "$2" "$3")
  echo "== $line"
  report+=("$line")
}
print_report() {
  echo
  echo "== steps (wall time)"
  printf '%s\n' "${report[@]}"
  printf '%-105s %4d s\n' "all steps" "$SECONDS"
  echo
  echo "summary: $passed passed, $failed failed, $skipped skipped"
}

# A build that fails stops the command: what it would test is not there.
build_step() {  # build_step LABEL build arguments...
  local label=$1 start=$SECONDS; shift
  echo "== building: $label"
  if build "$@"; then
    note "build: $label" "ok" $((SECONDS - start))
  else
    failed=$((failed + 1))
    note "build: $label" "FAILED" $((SECONDS - start))
    print_report
    exit 1
  fi
}

# Runs ctest in DIR and adds its counts to the totals. A test that reports itself
# skipped (one that needs root, run without it) counts as skipped, not as passed.
run_ctest() {  # run_ctest DIR LABEL [ctest options...]
  local dir=$1 label=$2 log start=$SECONDS; shift 2
  log=$(mktemp)
  echo "== tests: $label"
  set +e
  (cd "$dir" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs" --timeout 600 "$@") 2>&1 | tee "$log"
  local status=${PIPESTATUS[0]}
  set -e
  local line total bad skip
  line=$(grep -E 'tests passed, [0-9]+ tests failed out of [0-9]+' "$log" | tail -n 1 || true)
  total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<<"$line")
  bad=$(sed -E 's/.*tests passed, ([0-9]+) tests failed.*/\1/' <<<"$line")
  skip=$(grep -cE '^[[:space:]]*[0-9]+ - .* \(Skipped\)$' "$log" || true)
  [ -n "$line" ] || { total=0; bad=1; skip=0; }
  passed=$((passed + total - bad - skip)); failed=$((failed + bad)); skipped=$((skipped + skip))
  rm -f "$log"
  note "tests: $label" "$((total - bad - skip)) passed, $bad failed, $skip skipped" $((SECONDS - start))
  return "$status"
}

step() {  # step LABEL command...: counts a scripted check as one test
  local label=$1 start=$SECONDS; shift
  echo "== $label"
  if "$@"; then
    passed=$((passed + 1)); note "$label" "passed" $((SECONDS - start))
  else
    failed=$((failed + 1)); note "$label" "FAILED" $((SECONDS - start)); echo "FAILED: $label"
  fi
}

# A step that runs beside the ones after it (fuzzing, which keeps one processor busy
# for a set time, beside checks that mostly wait), its output held until it ends.
background_step() {  # background_step LABEL command...
  background_label=$1; shift
  background_log=$(mktemp)
  echo "== $background_label: started; its output follows the next steps"
  (
    start=$(date +%s) status=0
    "$@" || status=$?
    echo "$status $(($(date +%s) - start))" >"$background_log.end"
  ) >"$background_log" 2>&1 &
  background_pid=$!
}
end_background_step() {
  wait "$background_pid" || true
  local status seconds
  read -r status seconds <"$background_log.end" || { status=1 seconds=0; }
  echo "== $background_label"
  cat "$background_log"
  rm -f "$background_log" "$background_log.end"
  if [ "$status" -eq 0 ]; then
    passed=$((passed + 1)); note "$background_label" "passed" "$seconds"
  else
    failed=$((failed + 1)); note "$background_label" "FAILED" "$seconds"; echo "FAILED: $background_label"
  fi
}

case "${1:-}" in
run)
  install_missing "${run_packages[@]}"
  use_ccache
  # A folder the test command built keeps its warnings as errors: the same compile
  # commands, so nothing is compiled again.
  werror=$(sed -n 's/^FJ_WERROR:BOOL=//p' build/CMakeCache.txt 2>/dev/null || true)
  build build all "$(options RelWithDebInfo OFF OFF OFF OFF "${werror:-OFF}")" "${release_flags[@]}"
  if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec build/viewer/lumeta
  fi
  echo "No display here: showing the viewer on a virtual display instead."
  # A virtual screen that is still settling can turn the first start away; one retry.
  bash tools/screenshot_viewer.sh build/viewer/lumeta || bash tools/screenshot_viewer.sh build/viewer/lumeta
  ;;
test)
  start=$SECONDS
  install_missing "${run_packages[@]}" "${test_packages[@]}"
  note "packages" "installed" $((SECONDS - start))
  hash -r
  use_ccache
  status=0
  build_step "release (tests, benchmarks)" build all "$(options RelWithDebInfo ON ON OFF OFF ON)" \
    "${release_flags[@]}"
  run_ctest build "release build" || status=1
  # No benchmarks here: they measure the release build.
  build_step "AddressSanitizer + UndefinedBehaviorSanitizer" build-asan all \
    "$(options Debug ON OFF ON OFF ON)" "${sanitizer_flags[@]}"
  # LeakSanitizer is on; what it may not report is only third-party code, each entry
  # with its reason, in tests/lsan.supp.
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    LSAN_OPTIONS=suppressions="$here/tests/lsan.supp":print_suppressions=0 \
    run_ctest build-asan "AddressSanitizer + UndefinedBehaviorSanitizer build" || status=1
  # Only the fuzz targets and their seeds: the rest of the sanitizer build is tested above.
  build_step "fuzz targets (clang, sanitizers)" build-fuzz fuzz_targets \
    "$(options RelWithDebInfo ON OFF ON ON ON)" "${release_flags[@]}" -DCMAKE_CXX_COMPILER=clang++
  background_step "fuzzing every reader, 60 s in all" bash tests/fuzz/run_fuzz.sh build-fuzz 60
  as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  step "Debian package: lintian, metadata, install into a bare Debian 12, run" \
    "${as_root[@]}" bash tools/check_install.sh build
  step "window check: mutter, scale 1" bash tools/wm_check.sh --wm mutter --scale 1 build
  step "window check: KWin, scale 1" bash tools/wm_check.sh --wm kwin --scale 1 build
  step "window check: KWin, scale 2" bash tools/wm_check.sh --wm kwin --scale 2 build
  end_background_step
  [ "$failed" -eq 0 ] || status=1
  print_report
  exit "$status"
  ;;
*)
  sed -n '2,6p' "$0" | sed 's/^# \{0,1\}//'
  exit 2
  ;;
esac
