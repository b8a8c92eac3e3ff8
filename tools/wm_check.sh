#!/usr/bin/env bash
# Runs both programs under a reparenting window manager on a virtual X screen and
# checks that their windows keep their places (tools/wm_check.py says what is checked).
#
#   tools/wm_check.sh [BUILD_DIR]
#
# Needs: Xvfb, xwininfo and xprop (x11-utils), mutter, python3 with libX11 and libXtst.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="${1:-$here/../build}"
for tool in Xvfb xwininfo xprop mutter python3; do
    command -v "$tool" >/dev/null || { echo "wm_check: $tool is not installed" >&2; exit 2; }
done

# shellcheck source=tools/xvfb_session.sh
source "$here/xvfb_session.sh"
xvfb_start wm_check

wm_pid=""
wm_log=$(mktemp)
end_all() {
    set +e
    if [[ -n "$wm_pid" ]]; then kill "$wm_pid" 2>/dev/null; wait "$wm_pid" 2>/dev/null; fi
    rm -f "$wm_log"
    xvfb_cleanup
}
trap end_all EXIT

# Without a session bus the window manager only warns; its settings are the defaults.
XDG_CONFIG_HOME=$(mktemp -d) mutter --x11 --replace --sm-disable >"$wm_log" 2>&1 &
wm_pid=$!
for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    kill -0 "$wm_pid" 2>/dev/null || { echo "wm_check: the window manager ended:" >&2; tail "$wm_log" >&2; exit 1; }
    sleep 0.05
done

run() {  # run NAME PROGRAM CAPTION
    local name=$1 program=$2 caption=$3
    xvfb_run_program "$program"
    xvfb_wait_shown wm_check "$caption"
    python3 "$here/wm_check.py" "$name"
    kill "$program_pid"; wait "$program_pid" 2>/dev/null || true
    program_pid=""
}

run viewer "$build/viewer/lumeta" "Lumora - Periodic Table of Elements"
run editor "$build/editor/forjeta" "Forjan - Periodic Table of Elements"
echo "wm_check: the windows keep their places under the window manager"
