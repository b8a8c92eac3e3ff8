#!/usr/bin/env bash
# Runs the width and contrast test (language_test) as a GNOME desktop with a dark GTK
# theme starts a Qt program: Qt's GTK platform theme, which needs an X display, with
# GTK's own dark Adwaita; the programs take Fusion with the theme's dark palette.
#   tests/language/dark_desktop_x11.sh TEST_BINARY [TEST ARGUMENTS...]
set -euo pipefail
test_binary=$1
shift
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
command -v Xvfb >/dev/null || { echo "dark_desktop_x11: Xvfb is missing" >&2; exit 1; }
for plugin in /usr/lib/*/qt6/plugins/platformthemes/libqgtk3.so; do
    [[ -e $plugin ]] || { echo "dark_desktop_x11: Qt's GTK platform theme is missing (qt6-gtk-platformtheme)" >&2; exit 1; }
done
# shellcheck source=tools/xvfb_session.sh
source "$here/../../tools/xvfb_session.sh"
xvfb_start dark_desktop_x11
env -u QT_STYLE_OVERRIDE QT_QPA_PLATFORM=xcb QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark \
    FJ_EXPECT_DARK_PALETTE=1 "$test_binary" "$@"
