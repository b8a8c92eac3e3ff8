#!/usr/bin/env bash
# Takes a screenshot of the viewer on a virtual X screen.
#
#   tools/screenshot_viewer.sh [LUMETA] [OUTPUT.png] [-- ARGUMENTS FOR LUMETA...]
#
# LUMETA defaults to build/viewer/lumeta in this checkout; OUTPUT defaults to a new
# file under /tmp. Starts Xvfb on a free display, runs the viewer there, waits until
# its table window is mapped, grabs the whole screen with ImageMagick's import,
# ends the viewer and the X server, and prints the PNG's path.
# SCREEN sets the virtual screen's size (default 1280x1024); KEYS, keys to press in the
# viewer before the picture is taken (as tools/x_input.py keys takes them, such as
# "ctrl+plus ctrl+plus" or "F11"); POINT, "X Y", where the pointer rests then.
# The viewer speaks the language of LANGUAGE/LANG; CAPTION names its table window
# there (e.g. CAPTION="Lumora - Periodensystem der Elemente" with LANGUAGE=de).
# Needs: Xvfb, xwininfo (x11-utils), import (imagemagick).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
lumeta="${1:-$here/../build/viewer/lumeta}"
output="${2:-$(mktemp /tmp/lumeta-XXXXXX.png)}"
shift $(( $# >= 2 ? 2 : $# ))
[[ "${1:-}" == "--" ]] && shift
caption="${CAPTION:-Lumora - Periodic Table of Elements}"

for tool in Xvfb xwininfo import; do
    command -v "$tool" >/dev/null || { echo "screenshot_viewer: $tool is not installed" >&2; exit 2; }
done
[[ -x "$lumeta" ]] || { echo "screenshot_viewer: no viewer at $lumeta" >&2; exit 2; }

# shellcheck source=tools/xvfb_session.sh
source "$here/xvfb_session.sh"
xvfb_start screenshot_viewer
xvfb_run_program "$lumeta" "$@"
xvfb_wait_shown screenshot_viewer "$caption"
if [[ -n "${KEYS:-}" ]]; then
    # shellcheck disable=SC2086
    python3 "$here/x_input.py" keys $KEYS
fi
if [[ -n "${POINT:-}" ]]; then
    # shellcheck disable=SC2086
    python3 "$here/x_input.py" point $POINT
fi
sleep 0.5

import -window root "$output"
echo "$output"
