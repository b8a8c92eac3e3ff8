#!/usr/bin/env bash
# Runs the typing test (typing_x11_test) on a virtual X screen, with xdotool's key
# events; with FJ_TYPING_WM=mutter under mutter (where a window's activation can be
# refused while another window of the program has the focus, so the few tries that
# leave the presentation and at once press F11 again may find no window focused).
#   tests/viewer/typing_x11.sh TEST_BINARY [TEST ARGUMENTS...]
set -euo pipefail
test_binary=$1
shift
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
wm=${FJ_TYPING_WM:-}
for tool in Xvfb xprop xdotool $wm; do
    command -v "$tool" >/dev/null || { echo "typing_x11: $tool is missing" >&2; exit 1; }
done
export SCREEN=1920x1080
# shellcheck source=tools/xvfb_session.sh
source "$here/../../tools/xvfb_session.sh"
xvfb_start typing_x11

wm_pid=""
wm_log=$(mktemp)
end_all() {
    set +e
    if [[ -n "$wm_pid" ]]; then kill "$wm_pid" 2>/dev/null; wait "$wm_pid" 2>/dev/null; fi
    rm -f "$wm_log"
    xvfb_cleanup
}
trap end_all EXIT
if [[ $wm == mutter ]]; then
    mutter --x11 --replace --sm-disable >"$wm_log" 2>&1 &
    wm_pid=$!
    for _ in $(seq 200); do
        xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
        kill -0 "$wm_pid" 2>/dev/null || { echo "typing_x11: mutter ended:" >&2; tail "$wm_log" >&2; exit 1; }
        sleep 0.05
    done
fi
QT_QPA_PLATFORM=xcb "$test_binary" "$@"
