#!/bin/bash
# Both programs start in a Wayland session whose DISPLAY names no X server (left over
# from another session): they ask Qt for X11 first and Wayland next, and must come up
# on Wayland rather than abort. Runs under a headless weston; skipped (77) when weston
# or Qt's Wayland platform is not installed.
# Usage: wayland_start_test.sh PROGRAM...
set -uo pipefail
command -v weston >/dev/null || { echo "SKIP: weston is not installed"; exit 77; }
ls /usr/lib/*/qt6/plugins/platforms/libqwayland-*.so >/dev/null 2>&1 \
    || { echo "SKIP: Qt's Wayland platform (qt6-wayland) is not installed"; exit 77; }

runtime=$(mktemp -d)
chmod 700 "$runtime"
socket=fj-wayland-test
XDG_RUNTIME_DIR=$runtime weston --backend=headless-backend.so --socket=$socket --width=1280 --height=1024 \
    --idle-time=0 >"$runtime/weston.log" 2>&1 &
weston=$!
trap 'kill $weston 2>/dev/null; wait $weston 2>/dev/null; rm -rf "$runtime"' EXIT
for _ in $(seq 50); do
    [ -S "$runtime/$socket" ] && break
    sleep 0.1
done
[ -S "$runtime/$socket" ] || { echo "SKIP: weston did not start:"; cat "$runtime/weston.log"; exit 77; }

# A display number with no X server behind it.
stale=97
while [ -e "/tmp/.X11-unix/X$stale" ]; do stale=$((stale + 1)); done

failed=0
for program in "$@"; do
    # Still running after a few seconds means it started; an abort ends it at once.
    env -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY=$socket \
        DISPLAY=:$stale HOME="$runtime" timeout 4 "$program" >"$runtime/out.log" 2>&1
    status=$?
    if [ $status -ne 124 ]; then
        echo "$(basename "$program") ended with status $status instead of running:"
        cat "$runtime/out.log"
        failed=1
    else
        echo "$(basename "$program") started on Wayland with DISPLAY=:$stale naming no X server"
    fi
done
exit $failed
