#!/bin/bash
# Builds the Debian package from a build folder, unpacks it into a scratch root (not
# onto the machine) and checks what a user would get: the files in their places, the
# FJD file type, the installed fjd passing its check on the installed sample, and the
# installed lumeta starting under Xvfb, showing the sample without a message.
#
# Usage: tools/check_install.sh BUILD_DIR
set -euo pipefail

if [ $# -ne 1 ] || [ ! -f "$1/CPackConfig.cmake" ]; then
    echo "usage: $0 BUILD_DIR  (a configured and built build folder)" >&2
    exit 2
fi
build=$(realpath "$1")
work=$(mktemp -d)
viewer_pid=""
cleanup() {
    if [ -n "$viewer_pid" ]; then kill "$viewer_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "check_install: $*" >&2; exit 1; }

echo "== building the package"
(cd "$build" && cpack -G DEB -B "$work/package" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$work"/package/*.deb)
dpkg-deb --info "$deb" | grep -E '^ (Package|Version|Depends):'

echo "== unpacking into a scratch root"
root="$work/root"
dpkg-deb -x "$deb" "$root"
for path in usr/bin/fjd usr/bin/lumeta usr/bin/forjeta usr/lib/lumeta/lumeta usr/lib/lumeta/DEFAULT.FJD \
            usr/lib/forjeta/forjeta usr/share/applications/lumeta.desktop usr/share/applications/forjeta.desktop \
            usr/share/icons/hicolor/scalable/apps/lumeta.svg usr/share/icons/hicolor/scalable/apps/forjeta.svg \
            usr/share/mime/packages/forjeta-fjd.xml; do
    [ -e "$root/$path" ] || fail "missing in the package: /$path"
done
[ "$(readlink "$root/usr/bin/lumeta")" = "../lib/lumeta/lumeta" ] || fail "bin/lumeta is not a link to ../lib/lumeta/lumeta"
grep -q '^Exec=lumeta %f$' "$root/usr/share/applications/lumeta.desktop" || fail "lumeta.desktop does not pass the file"
grep -q '^Exec=forjeta %f$' "$root/usr/share/applications/forjeta.desktop" || fail "forjeta.desktop does not pass the file"
! grep -q '^MimeType=' "$root/usr/share/applications/forjeta.desktop" || fail "forjeta.desktop claims FJD files, which the viewer opens by default"
grep -q '^MimeType=application/x-fjd;$' "$root/usr/share/applications/lumeta.desktop" || fail "lumeta.desktop lacks the FJD type"

echo "== the FJD file type"
mkdir -p "$work/mime/packages"
cp "$root/usr/share/mime/packages/forjeta-fjd.xml" "$work/mime/packages/"
update-mime-database "$work/mime" 2>/dev/null || fail "update-mime-database refused the FJD type"
[ -f "$work/mime/application/x-fjd.xml" ] || fail "the FJD type was not registered"
grep -aq 'FJDv1.0-File to be read by Forjan v1.0' "$work/mime/magic" || fail "the FJD magic was not registered"

echo "== the installed fjd on the installed sample"
"$root/usr/bin/fjd" check "$root/usr/lib/lumeta/DEFAULT.FJD"
"$root/usr/bin/fjd" info "$root/usr/lib/lumeta/DEFAULT.FJD" | grep -q '^With element information: 118 cells$' \
    || fail "the installed sample does not hold the 118 elements"

echo "== the installed lumeta under Xvfb"
cat >"$work/run_viewer.sh" <<'INNER'
#!/bin/bash
# Runs inside xvfb-run: starts the viewer through its link in bin/, waits for its
# table window, and fails when a message box ("Lumora v1.0") shows instead.
"$1" &
pid=$!
for _ in $(seq 1 150); do
    tree=$(xwininfo -root -tree 2>/dev/null || true)
    if grep -q '"Lumora v1.0"' <<<"$tree"; then
        echo "lumeta shows a message box at start" >&2
        kill "$pid"; exit 1
    fi
    if grep -q '"Lumora - Periodic Table of Elements"' <<<"$tree"; then
        echo "lumeta's table window is up"
        kill "$pid"; wait "$pid" 2>/dev/null || true; exit 0
    fi
    if ! kill -0 "$pid" 2>/dev/null; then
        echo "lumeta ended at start" >&2; exit 1
    fi
    sleep 0.1
done
echo "lumeta's table window did not appear within 15 seconds" >&2
kill "$pid"; exit 1
INNER
chmod +x "$work/run_viewer.sh"
env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u DISPLAY \
    xvfb-run -a -s "-screen 0 1280x1024x24" "$work/run_viewer.sh" "$root/usr/bin/lumeta" \
    || fail "the installed lumeta did not start"

echo "check_install: the package installs and runs"
