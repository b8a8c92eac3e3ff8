#!/usr/bin/env bash
# Sets up, builds and runs the project on Debian 12.
#   bash build.sh run    install what is missing, build, start the viewer on the sample table
#   bash build.sh test   install what is missing, build, run every test headless
# Installing packages needs root: run as root, or as a user who may use sudo.
set -euo pipefail
cd "$(dirname "$0")"
here=$(pwd)

packages=(g++ cmake ninja-build pkg-config file dpkg-dev
  qt6-base-dev qt6-svg-dev libgl-dev libxcb1-dev libssl-dev libacl1-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  libgtest-dev libbenchmark-dev
  fonts-liberation bodr
  xvfb xauth x11-utils imagemagick shared-mime-info mutter python3 libx11-dev weston qt6-wayland
  clang libclang-rt-14-dev
  lintian appstream desktop-file-utils debootstrap man-db
  libzip-dev libreoffice-calc-nogui
  chromium)

install_missing() {
  local missing=()
  for p in "${packages[@]}"; do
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

jobs=$(nproc)

# Every configure names every option, so that what one command left in a build
# folder's cache never decides what another builds.
options() {  # options BUILD_TYPE TESTS BENCH SANITIZE FUZZ
  echo "-DCMAKE_BUILD_TYPE=$1 -DFJ_TESTS=$2 -DFJ_BENCH=$3 -DFJ_SANITIZE=$4 -DFJ_FUZZ=$5"
}

build() {  # build DIR "OPTIONS" [more cmake options...]
  local dir=$1 opts=$2; shift 2
  # shellcheck disable=SC2086
  cmake -S "$here" -B "$dir" -G Ninja $opts "$@" >/dev/null
  cmake --build "$dir" -j "$jobs"
}

build_targets() {  # build_targets DIR "TARGET..." "OPTIONS" [more cmake options...]
  local dir=$1 targets=$2 opts=$3; shift 3
  # shellcheck disable=SC2086
  cmake -S "$here" -B "$dir" -G Ninja $opts "$@" >/dev/null
  # shellcheck disable=SC2086
  cmake --build "$dir" -j "$jobs" --target $targets
}

# Runs ctest in DIR and adds its counts to the totals. A test that reports itself
# skipped (one that needs root, run without it) counts as skipped, not as passed.
passed=0; failed=0; skipped=0
run_ctest() {
  local dir=$1 label=$2 log
  log=$(mktemp)
  echo "== tests: $label"
  set +e
  (cd "$dir" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$jobs" --timeout 600) 2>&1 | tee "$log"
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
  return "$status"
}

step() {  # step LABEL command...: counts a scripted check as one test
  local label=$1; shift
  echo "== $label"
  if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAILED: $label"; fi
}

case "${1:-}" in
run)
  install_missing
  build build "$(options RelWithDebInfo OFF OFF OFF OFF)"
  if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec build/viewer/lumeta
  fi
  echo "No display here: showing the viewer on a virtual display instead."
  # A virtual screen that is still settling can turn the first start away; one retry.
  bash tools/screenshot_viewer.sh build/viewer/lumeta || bash tools/screenshot_viewer.sh build/viewer/lumeta
  ;;
test)
  install_missing
  status=0
  build build "$(options RelWithDebInfo ON ON OFF OFF)"
  run_ctest build "release build" || status=1
  build build-asan "$(options Debug ON OFF ON OFF)" -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g"
  # LeakSanitizer is on; what it may not report is only third-party code, each entry
  # with its reason, in tests/lsan.supp.
  ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    LSAN_OPTIONS=suppressions="$here/tests/lsan.supp":print_suppressions=0 \
    run_ctest build-asan "AddressSanitizer + UndefinedBehaviorSanitizer build" || status=1
  build_targets build-fuzz "fuzz_reader fjd_fuzz_seeds" "$(options RelWithDebInfo ON OFF ON ON)" \
    -DCMAKE_CXX_COMPILER=clang++
  step "fuzzing the reader for 60 s" bash tests/fuzz/run_fuzz.sh build-fuzz 60
  as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  step "Debian package: lintian, metadata, apt install into a bare Debian 12 root, run" \
    "${as_root[@]}" bash tools/check_install.sh build
  step "windows keep their places under a window manager" bash tools/wm_check.sh build
  [ "$failed" -eq 0 ] || status=1
  echo
  echo "summary: $passed passed, $failed failed, $skipped skipped"
  exit "$status"
  ;;
*)
  sed -n '2,5p' "$0" | sed 's/^# \{0,1\}//'
  exit 2
  ;;
esac
