#!/usr/bin/env bash
# Takes a screenshot of the editor on a virtual X screen, after a few edits.
#
#   tools/screenshot_editor.sh [FORJETA] [OUTPUT.png]
#
# FORJETA defaults to build/editor/forjeta in this checkout; OUTPUT defaults to a new
# file under /tmp. Starts Xvfb on a free display, runs the editor there, waits until
# its four windows are mapped, clicks a cell and types into the properties window
# through the XTEST extension (tools/x_input.py), grabs the whole screen with
# ImageMagick's import, ends the editor and the X server, and prints the PNG's path.
# Set FJ_NO_EDITS=1 to photograph the fresh windows.
# Needs: Xvfb, xwininfo (x11-utils), import (imagemagick), python3 and libXtst.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
forjeta="${1:-$here/../build/editor/forjeta}"
output="${2:-$(mktemp /tmp/forjeta-XXXXXX.png)}"
captions=("Forjan - Periodic Table of Elements" "Forjan - Properties" "Forjan - Element Properties" "Forjan")

for tool in Xvfb xwininfo import python3; do
    command -v "$tool" >/dev/null || { echo "screenshot_editor: $tool is not installed" >&2; exit 2; }
done
[[ -x "$forjeta" ]] || { echo "screenshot_editor: no editor at $forjeta" >&2; exit 2; }

display=99
while [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]]; do display=$((display + 1)); done

xvfb_pid=""
editor_pid=""
cleanup() {
    # No errexit here: a killed process's status must not stop the X server's end.
    set +e
    if [[ -n "$editor_pid" ]]; then kill "$editor_pid" 2>/dev/null; wait "$editor_pid" 2>/dev/null; fi
    if [[ -n "$xvfb_pid" ]]; then kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; fi
    return 0
}
trap cleanup EXIT

Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
export DISPLAY=":$display"
for _ in $(seq 100); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.05; done
xwininfo -root >/dev/null 2>&1 || { echo "screenshot_editor: Xvfb did not start" >&2; exit 1; }

QT_QPA_PLATFORM=xcb "$forjeta" >/dev/null 2>&1 &
editor_pid=$!
for caption in "${captions[@]}"; do
    shown=""
    for _ in $(seq 200); do
        if xwininfo -name "$caption" 2>/dev/null | grep -q "IsViewable"; then shown=yes; break; fi
        kill -0 "$editor_pid" 2>/dev/null || break
        sleep 0.05
    done
    [[ -n "$shown" ]] || { echo "screenshot_editor: the window \"$caption\" did not show" >&2; exit 1; }
done
sleep 0.5  # let the first paint land

if [[ -z "${FJ_NO_EDITS:-}" ]]; then
    python3 "$here/x_input.py" editor-edits || echo "screenshot_editor: the edits could not be made" >&2
    sleep 0.5
fi

import -window root "$output"
echo "$output"
