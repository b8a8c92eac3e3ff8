#!/bin/bash
# Builds the Debian package from a build folder and checks it as a distribution and a
# user would: lintian, the AppStream metadata, the desktop entries and the manual pages
# in it, the files in their places and the FJD file type; then installs it with apt into
# a bare Debian 12 root, where only its declared dependencies come along, and runs the
# installed fjd and lumeta there (lumeta on a virtual X screen, showing the sample
# without a message).
#
# Usage: tools/check_install.sh BUILD_DIR
#
# Needs root (chroot), lintian, appstreamcli, desktop-file-validate, debootstrap, Xvfb
# and x11-utils. The bare root is made once with debootstrap from the mirror of this
# machine's apt sources and kept in FJ_BARE_ROOT (/var/cache/forjeta/bookworm-bare by
# default), with the packages that installs download beside it; each run installs into
# a fresh copy of it.
set -euo pipefail

if [ $# -ne 1 ] || [ ! -f "$1/CPackConfig.cmake" ]; then
    echo "usage: $0 BUILD_DIR  (a configured and built build folder)" >&2
    exit 2
fi
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
build=$(realpath "$1")
bare=${FJ_BARE_ROOT:-/var/cache/forjeta/bookworm-bare}
archives="$bare.archives"
work=$(mktemp -d)
root="$work/root"

fail() { echo "check_install: $*" >&2; exit 1; }
# The sample table comes in every language with a catalogue: DEFAULT.de.FJD and the others.
samples=(usr/lib/lumeta/DEFAULT.FJD)
for catalogue in "$here"/../translations/forjeta_*.ts; do
    language=${catalogue##*/forjeta_}
    samples+=("usr/lib/lumeta/DEFAULT.${language%.ts}.FJD")
done
[ "$(id -u)" -eq 0 ] || fail "needs root, to install into the bare root"

# shellcheck source=tools/xvfb_session.sh
source "$here/xvfb_session.sh"
cleanup() {
    xvfb_cleanup
    if mountpoint -q "$root/proc" 2>/dev/null; then umount "$root/proc"; fi
    rm -rf "$work"
}
trap cleanup EXIT

echo "== building the package"
(cd "$build" && cpack -G DEB -B "$work/package" >"$work/cpack.log" 2>&1) || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$work"/package/*.deb)
dpkg-deb --info "$deb" | grep -E '^ (Package|Version|Maintainer|Depends):'

echo "== lintian"
lintian --fail-on error,warning --tag-display-limit 0 "$deb" || fail "lintian reports errors or warnings"

echo "== the package's files"
files="$work/files"
dpkg-deb -x "$deb" "$files"
for path in usr/bin/fjd usr/bin/lumeta usr/bin/forjeta usr/lib/lumeta/lumeta "${samples[@]}" \
            usr/lib/lumeta/modules/lumeta-print.so \
            usr/lib/forjeta/forjeta \
            usr/share/applications/io.github.forjeta.lumeta.desktop \
            usr/share/applications/io.github.forjeta.forjeta.desktop \
            usr/share/metainfo/io.github.forjeta.lumeta.metainfo.xml \
            usr/share/metainfo/io.github.forjeta.forjeta.metainfo.xml \
            usr/share/icons/hicolor/scalable/apps/lumeta.svg usr/share/icons/hicolor/scalable/apps/forjeta.svg \
            usr/share/mime/packages/forjeta-fjd.xml \
            usr/share/man/man1/fjd.1.gz usr/share/man/man1/lumeta.1.gz usr/share/man/man1/forjeta.1.gz \
            usr/share/man/man5/fjd.5.gz \
            usr/share/doc/forjeta/copyright usr/share/doc/forjeta/changelog.gz; do
    [ -e "$files/$path" ] || fail "missing in the package: /$path"
done
[ "$(readlink "$files/usr/bin/lumeta")" = "../lib/lumeta/lumeta" ] || fail "bin/lumeta is not a link to ../lib/lumeta/lumeta"
lumeta_entry="$files/usr/share/applications/io.github.forjeta.lumeta.desktop"
grep -q '^Exec=lumeta %f$' "$lumeta_entry" || fail "the viewer's desktop entry does not pass the file"
grep -q '^MimeType=application/x-fjd;$' "$lumeta_entry" || fail "the viewer's desktop entry lacks the FJD type"
forjeta_entry="$files/usr/share/applications/io.github.forjeta.forjeta.desktop"
grep -q '^Exec=forjeta %f$' "$forjeta_entry" || fail "the editor's desktop entry does not pass the file"
grep -q '^MimeType=application/x-fjd;$' "$forjeta_entry" || fail "the editor's desktop entry lacks the FJD type"

echo "== desktop entries and AppStream metadata"
# Clean means no output at all: desktop-file-validate succeeds on hints too.
report=$(desktop-file-validate "$files"/usr/share/applications/*.desktop 2>&1) || fail "desktop-file-validate: $report"
[ -z "$report" ] || fail "desktop-file-validate: $report"
# --no-net: the screenshots' addresses are where the project publishes them, not here.
appstreamcli validate --no-net --pedantic "$files"/usr/share/metainfo/*.metainfo.xml \
    || fail "appstreamcli validate refused the metadata"

echo "== the FJD file type"
mkdir -p "$work/mime/packages"
cp "$files/usr/share/mime/packages/forjeta-fjd.xml" "$work/mime/packages/"
update-mime-database "$work/mime" 2>/dev/null || fail "update-mime-database refused the FJD type"
[ -f "$work/mime/application/x-fjd.xml" ] || fail "the FJD type was not registered"
grep -aq 'FJDv1.0-File to be read by Forjan v1.0' "$work/mime/magic" || fail "the FJD magic was not registered"

echo "== the bare Debian 12 root"
if [ ! -d "$bare" ]; then
    # The mirror this machine's apt uses; debootstrap's own default otherwise.
    mirror=$(grep -hoE '^URIs: *[^ ]+/debian/?$' /etc/apt/sources.list.d/*.sources 2>/dev/null | head -n 1 | sed -E 's/^URIs: *//')
    [ -n "$mirror" ] || mirror=$(grep -hoE '^deb +[^ ]+/debian/? +bookworm ' /etc/apt/sources.list 2>/dev/null | awk '{print $2}' | head -n 1)
    mirror=${mirror:-http://deb.debian.org/debian}
    echo "making it once with debootstrap from $mirror into $bare"
    mkdir -p "$(dirname "$bare")"
    rm -rf "$bare.new"
    debootstrap --variant=minbase bookworm "$bare.new" "$mirror" >"$work/debootstrap.log" 2>&1 \
        || { tail -n 20 "$work/debootstrap.log" >&2; fail "debootstrap failed"; }
    mv "$bare.new" "$bare"
    rm -rf "$bare.installed"
fi
mkdir -p "$archives"
# The bare root with the package's dependencies installed is kept too, one for each
# set of them (the package's Pre-Depends and Depends): a run with the same
# dependencies installs only the package itself into a copy of it, and so still finds
# exactly what those dependencies bring and nothing else.
key=$(dpkg-deb -f "$deb" Pre-Depends Depends | sha256sum | cut -c1-16)
installed="$bare.installed/$key"
if [ -d "$installed" ]; then
    echo "(the bare root with these dependencies installed, kept from an earlier run)"
    cp -a "$installed" "$root"
else
    cp -a "$bare" "$root"
    cp "$archives"/*.deb "$root/var/cache/apt/archives/" 2>/dev/null || true
fi
cp /etc/resolv.conf "$root/etc/resolv.conf"
# Some maintainer scripts look into /proc; a container may not allow the mount, and
# the install goes on without it.
mount -t proc proc "$root/proc" 2>/dev/null || echo "(no /proc in the bare root: this machine does not allow the mount)"
cp "$deb" "$root/tmp/"
install_package() {
    chroot "$root" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -q --no-install-recommends "/tmp/$(basename "$deb")" >"$work/apt.log" 2>&1
}
echo "apt-get install ./$(basename "$deb")"
# The package lists are kept with the root; fresh ones only when they no longer serve.
if ! install_package; then
    chroot "$root" apt-get update -q >"$work/update.log" 2>&1 || { cat "$work/update.log" >&2; fail "apt-get update failed"; }
    install_package || { tail -n 30 "$work/apt.log" >&2; fail "apt-get could not install the package"; }
    # Keep the fresh lists for the next run.
    rm -rf "$bare/var/lib/apt/lists"
    cp -a "$root/var/lib/apt/lists" "$bare/var/lib/apt/lists"
fi
grep -E '^(Setting up|Unpacking) forjeta' "$work/apt.log" | tail -n 1
cp -n "$root"/var/cache/apt/archives/*.deb "$archives/" 2>/dev/null || true
if [ ! -d "$installed" ]; then
    # A copy of the root as installed (without /proc), which then forgets the package.
    kept="$installed.new.$$"
    mkdir -p "$bare.installed"
    cp -ax "$root" "$kept"
    if chroot "$kept" dpkg --purge forjeta >"$work/purge.log" 2>&1; then
        rm -f "$kept"/tmp/*.deb "$kept"/var/cache/apt/archives/*.deb
        mv -T "$kept" "$installed" 2>/dev/null || rm -rf "$kept"
    else
        rm -rf "$kept"
    fi
fi

echo "== the installed fjd in the bare root"
# The sample table and its translations, each a whole table.
chroot "$root" fjd check "${samples[@]/#//}"
chroot "$root" fjd info /usr/lib/lumeta/DEFAULT.FJD | grep -q '^With element information: 118 cells$' \
    || fail "the installed sample does not hold the 118 elements"
chroot "$root" man -w fjd >/dev/null 2>&1 || chroot "$root" test -f /usr/share/man/man1/fjd.1.gz \
    || fail "the manual page of fjd is not installed"
# libcrypto is opened at run time, not linked: a clear-text password must still become
# its digest in the bare root.
chroot "$root" fjd export /usr/lib/lumeta/DEFAULT.FJD \
    | sed 's/"isProtected": 0, "password": ""/"isProtected": -1, "password": "secret"/' >"$root/tmp/protected.json"
chroot "$root" fjd import /tmp/protected.json -o /tmp/protected.fjd
chroot "$root" fjd info /tmp/protected.fjd | grep -q '^Password: *digest$' \
    || fail "the installed fjd did not store a password as its digest"
# The viewer's print module is opened on the first print: everything it needs is there.
! chroot "$root" ldd /usr/lib/lumeta/modules/lumeta-print.so | grep -q 'not found' \
    || fail "the print module's libraries are not all installed"

echo "== the installed lumeta in the bare root, on a virtual X screen"
xvfb_start check_install
# The chroot shares this machine's abstract X socket, so the program reaches the screen.
QT_QPA_PLATFORM=xcb chroot "$root" env -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR /usr/bin/lumeta \
    >/dev/null 2>"$program_log" &
program_pid=$!
for _ in $(seq 1 150); do
    tree=$(xwininfo -root -tree 2>/dev/null || true)
    if grep -q '"Lumora v1.0"' <<<"$tree"; then
        fail "lumeta shows a message box at start"
    fi
    if grep -q '"Lumora - Periodic Table of Elements"' <<<"$tree"; then
        echo "lumeta's table window is up"
        echo "check_install: the package passes lintian and installs and runs on a bare Debian 12 (${SECONDS} s)"
        exit 0
    fi
    if ! kill -0 "$program_pid" 2>/dev/null; then
        tail -n 20 "$program_log" >&2
        fail "lumeta ended at start"
    fi
    sleep 0.1
done
tail -n 20 "$program_log" >&2
fail "lumeta's table window did not appear within 15 seconds"
