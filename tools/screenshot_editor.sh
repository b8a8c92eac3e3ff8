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
# Set FJ_NO_EDITS=1 to photograph the fresh windows, FJ_SELECTION=1 to add hidden cells
# and a selection of several cells.
# Needs: Xvfb, xwininfo (x11-utils), import (imagemagick), python3 and libXtst.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
forjeta="${1:-$here/../build/editor/forjeta}"
output="${2:-$(mktemp /tmp/forjeta-XXXXXX.png)}"
captions=("Forjan - Periodic Table of Elements" "Forjan - Properties" "Forjan - Element Properties" "Forjan")
# In another language (LANGUAGE/LANG), CAPTIONS names the four windows, "|" between them.
[[ -n "${CAPTIONS:-}" ]] && IFS='|' read -r -a captions <<<"$CAPTIONS"

for tool in Xvfb xwininfo import python3; do
    command -v "$tool" >/dev/null || { echo "screenshot_editor: $tool is not installed" >&2; exit 2; }
done
[[ -x "$forjeta" ]] || { echo "screenshot_editor: no editor at $forjeta" >&2; exit 2; }

# shellcheck source=tools/xvfb_session.sh
source "$here/xvfb_session.sh"
xvfb_start screenshot_editor
xvfb_run_program "$forjeta"
xvfb_wait_shown screenshot_editor "${captions[@]}"

if [[ -z "${FJ_NO_EDITS:-}" ]]; then
    python3 "$here/x_input.py" "$([[ -n "${FJ_SELECTION:-}" ]] && echo editor-selection || echo editor-edits)" || echo "screenshot_editor: the edits could not be made" >&2
    sleep 0.5
fi

import -window root "$output"
echo "$output"
