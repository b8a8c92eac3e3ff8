#!/usr/bin/env bash
# Runs both programs under a reparenting window manager on a virtual X screen and
# checks that their windows keep their places (tools/wm_check.py says what is checked).
#
#   tools/wm_check.sh [--wm mutter|kwin] [--scale 1|1.5|2] [BUILD_DIR]
#
# mutter at scale 1 unless told. At a scale above 1 the screen is 1920x1080 with a
# 48-pixel panel along its bottom and the programs draw at that scale
# (QT_SCALE_FACTOR), which leaves them less room than they were laid out for.
#
# Needs: Xvfb, xwininfo and xprop (x11-utils), the window manager (mutter, or kwin_x11
# with the Oxygen window decoration: kwin-x11, kwin-decoration-oxygen), python3 with
# libX11 and libXtst.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build="$here/../build"
wm=mutter
scale=1
while [[ $# -gt 0 ]]; do
    case $1 in
        --wm) wm=$2; shift 2 ;;
        --scale) scale=$2; shift 2 ;;
        *) build=$1; shift ;;
    esac
done
case $wm in
    mutter) wm_command=(mutter --x11 --replace --sm-disable) ;;
    kwin) wm_command=(kwin_x11 --replace) ;;
    *) echo "wm_check: no window manager \"$wm\" (mutter or kwin)" >&2; exit 2 ;;
esac
for tool in Xvfb xwininfo xprop python3 "${wm_command[0]}"; do
    command -v "$tool" >/dev/null || { echo "wm_check: $tool is not installed" >&2; exit 2; }
done
if [[ $wm == kwin ]] && ! ls /usr/lib/*/qt5/plugins/org.kde.kdecoration2/oxygendecoration.so >/dev/null 2>&1; then
    echo "wm_check: KWin draws no title bars without a decoration: install kwin-decoration-oxygen" >&2
    exit 2
fi

if [[ $scale != 1 ]]; then
    export SCREEN=1920x1080
    panel=48
fi
# shellcheck source=tools/xvfb_session.sh
source "$here/xvfb_session.sh"
xvfb_start wm_check
echo "wm_check: $wm at scale $scale on $DISPLAY"

wm_pid="" panel_pid="" other_pid=""
wm_log=$(mktemp)
config=$(mktemp -d)
end_all() {
    set +e
    for pid in "$other_pid" "$panel_pid" "$wm_pid"; do
        if [[ -n "$pid" ]]; then kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; fi
    done
    [[ -n "${WM_CHECK_KEEP_LOG:-}" ]] && cp "$wm_log" "$WM_CHECK_KEEP_LOG"
    rm -rf "$wm_log" "$config"
    xvfb_cleanup
}
trap end_all EXIT

# Without a session bus the window manager only warns; its settings are the defaults,
# but for KWin's decoration (its default one, Breeze, is a package of its own) and
# compositing, which on a virtual screen only costs time.
if [[ $wm == kwin ]]; then
    printf '[org.kde.kdecoration2]\nlibrary=org.kde.oxygen\n[Compositing]\nEnabled=false\n' >"$config/kwinrc"
fi
XDG_CONFIG_HOME=$config "${wm_command[@]}" >"$wm_log" 2>&1 &
wm_pid=$!
for _ in $(seq 200); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    kill -0 "$wm_pid" 2>/dev/null || { echo "wm_check: the window manager ended:" >&2; tail "$wm_log" >&2; exit 1; }
    sleep 0.05
done
if [[ -n "${panel:-}" ]]; then
    coproc PANEL { exec python3 "$here/x_panel.py" "$panel"; }
    panel_pid=$PANEL_PID
    read -r -t 10 -u "${PANEL[0]}" _ || { echo "wm_check: the panel did not show" >&2; exit 1; }
    # The window manager leaves the panel's strip out of the available area.
    for _ in $(seq 100); do
        xprop -root _NET_WORKAREA 2>/dev/null | grep -q ", $((${SCREEN#*x} - panel))" && break
        sleep 0.05
    done
fi
export WM_CHECK_SCALE=$scale

# A 1920x1080 screen passes the programs' screen check at any scale: they come up with
# no question (a question would keep the table window from showing).
start() {  # start PROGRAM
    xvfb_run_program env QT_SCALE_FACTOR="$scale" "$1"
}

viewer_shown=("Lumora - Periodic Table of Elements" "Forjan - Element Properties")
editor_shown=("Forjan - Periodic Table of Elements" "Forjan - Element Properties" "Forjan - Properties" "Forjan")

start "$build/viewer/lumeta"
xvfb_wait_shown wm_check "${viewer_shown[0]}"
python3 "$here/wm_check.py" viewer
kill "$program_pid"; wait "$program_pid" 2>/dev/null || true

start "$build/editor/forjeta"
xvfb_wait_shown wm_check "${editor_shown[0]}"
python3 "$here/wm_check.py" editor

# Both at once: the editor is up; the viewer comes up beside it.
other_pid=$program_pid
start "$build/viewer/lumeta"
xvfb_wait_shown wm_check "${viewer_shown[0]}"
python3 "$here/wm_check.py" both
echo "wm_check: the windows keep their places under $wm at scale $scale"
