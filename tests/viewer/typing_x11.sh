#!/usr/bin/env bash
# Runs the typing test (typing_x11_test) on a virtual X screen, with xdotool's key
# events: without a window manager, then under mutter and under KWin, where the focus
# goes where the window manager decides, when it decides.
#   tests/viewer/typing_x11.sh TEST_BINARY [TEST ARGUMENTS...]
# FJ_TYPING_WM names the window managers to run under, blank-separated ("none" for
# none; all three unless told); FJ_TYPING_TRIES the tries of each kind under each.
set -euo pipefail
test_binary=$1
shift
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
wms=${FJ_TYPING_WM:-none mutter kwin}
for wm in $wms; do
    case $wm in
        none) ;;
        mutter) command -v mutter >/dev/null || { echo "typing_x11: mutter is missing" >&2; exit 1; } ;;
        kwin) command -v kwin_x11 >/dev/null || { echo "typing_x11: kwin_x11 is missing" >&2; exit 1; } ;;
        *) echo "typing_x11: no window manager \"$wm\" (none, mutter or kwin)" >&2; exit 2 ;;
    esac
done
for tool in Xvfb xprop xdotool; do
    command -v "$tool" >/dev/null || { echo "typing_x11: $tool is missing" >&2; exit 1; }
done
export SCREEN=1920x1080
# shellcheck source=tools/xvfb_session.sh
source "$here/../../tools/xvfb_session.sh"

run_under() {  # run_under WM: a fresh X screen, the window manager, then the test
    local wm=$1 wm_pid="" wm_log config status=0
    shift
    wm_log=$(mktemp)
    config=$(mktemp -d)
    xvfb_start typing_x11
    case $wm in
        mutter) XDG_CONFIG_HOME=$config mutter --x11 --replace --sm-disable >"$wm_log" 2>&1 & wm_pid=$! ;;
        kwin)
            # No decoration plugin needed for the keys; no compositing on a virtual screen.
            printf '[Compositing]\nEnabled=false\n' >"$config/kwinrc"
            XDG_CONFIG_HOME=$config kwin_x11 --replace >"$wm_log" 2>&1 & wm_pid=$! ;;
    esac
    if [[ -n "$wm_pid" ]]; then
        for _ in $(seq 200); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
            kill -0 "$wm_pid" 2>/dev/null || { echo "typing_x11: $wm ended:" >&2; tail "$wm_log" >&2; status=1; break; }
            sleep 0.05
        done
    fi
    if [[ $status == 0 ]]; then
        echo "typing_x11: under ${wm}"
        QT_QPA_PLATFORM=xcb "$test_binary" "$@" || status=$?
    fi
    if [[ -n "$wm_pid" ]]; then kill "$wm_pid" 2>/dev/null; wait "$wm_pid" 2>/dev/null; fi
    rm -rf "$wm_log" "$config"
    xvfb_cleanup
    xvfb_pid=""
    return "$status"
}

failed=()
for wm in $wms; do
    run_under "$wm" "$@" || failed+=("$wm")
done
if [[ ${#failed[@]} -gt 0 ]]; then
    echo "typing_x11: failed under ${failed[*]}" >&2
    exit 1
fi
