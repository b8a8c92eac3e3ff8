#!/usr/bin/env bash
# Takes a screenshot of the viewer on a virtual X screen.
#
#   tools/screenshot_viewer.sh [LUMETA] [OUTPUT.png] [-- ARGUMENTS FOR LUMETA...]
#
# LUMETA defaults to build/viewer/lumeta in this checkout; OUTPUT defaults to a new
# file under /tmp. Starts Xvfb on a free display, runs the viewer there, waits until
# its table window is mapped, grabs the whole screen with ImageMagick's import,
# ends the viewer and the X server, and prints the PNG's path.
# Needs: Xvfb, xwininfo (x11-utils), import (imagemagick).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
lumeta="${1:-$here/../build/viewer/lumeta}"
output="${2:-$(mktemp /tmp/lumeta-XXXXXX.png)}"
shift $(( $# >= 2 ? 2 : $# ))
[[ "${1:-}" == "--" ]] && shift
caption="Lumora - Periodic Table of Elements"

for tool in Xvfb xwininfo import; do
    command -v "$tool" >/dev/null || { echo "screenshot_viewer: $tool is not installed" >&2; exit 2; }
done
[[ -x "$lumeta" ]] || { echo "screenshot_viewer: no viewer at $lumeta" >&2; exit 2; }

display=99
while [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]]; do display=$((display + 1)); done

xvfb_pid=""
viewer_pid=""
cleanup() {
    [[ -n "$viewer_pid" ]] && kill "$viewer_pid" 2>/dev/null && wait "$viewer_pid" 2>/dev/null
    [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    return 0
}
trap cleanup EXIT

Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=":$display"
for _ in $(seq 100); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.05; done
xwininfo -root >/dev/null 2>&1 || { echo "screenshot_viewer: Xvfb did not start" >&2; exit 1; }

QT_QPA_PLATFORM=xcb "$lumeta" "$@" >/dev/null 2>&1 &
viewer_pid=$!
shown=""
for _ in $(seq 200); do
    if xwininfo -name "$caption" 2>/dev/null | grep -q "IsViewable"; then shown=yes; break; fi
    kill -0 "$viewer_pid" 2>/dev/null || break
    sleep 0.05
done
[[ -n "$shown" ]] || { echo "screenshot_viewer: the table window did not show" >&2; exit 1; }
sleep 0.5  # let the first paint land

import -window root "$output"
echo "$output"
