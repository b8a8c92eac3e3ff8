#!/bin/bash
# With no usable display each program says so in one line naming what it tried and
# ends with status 1, instead of Qt's lines and an abort with a core dump: a DISPLAY
# that names no X server, a Wayland socket nobody listens on and no X, and both.
# Usage: no_display_test.sh PROGRAM...
set -uo pipefail

runtime=$(mktemp -d)
chmod 700 "$runtime"
trap 'rm -rf "$runtime"' EXIT
# A socket left by a compositor that is gone.
python3 -c "import socket, sys; s = socket.socket(socket.AF_UNIX); s.bind(sys.argv[1]); s.close()" "$runtime/dead" \
    || { echo "could not make the dead socket"; exit 1; }
stale=97
while [ -e "/tmp/.X11-unix/X$stale" ]; do stale=$((stale + 1)); done

failed=0
for program in "$@"; do
    name=$(basename "$program")
    while IFS='|' read -r row settings tried; do
        # shellcheck disable=SC2086
        env -i HOME="$runtime" XDG_RUNTIME_DIR="$runtime" $settings timeout 20 "$program" >"$runtime/out" 2>&1
        status=$?
        lines=$(wc -l <"$runtime/out")
        if [ $status -ne 1 ] || [ "$lines" -ne 1 ] || ! grep -q "^$name: no usable display: tried $tried" "$runtime/out"; then
            echo "$name, $row: status $status, $lines line(s):"
            cat "$runtime/out"
            failed=1
        else
            echo "$name, $row: $(cat "$runtime/out")"
        fi
    done <<ROWS
a stale DISPLAY|DISPLAY=:$stale|X11 at DISPLAY=:$stale
a dead Wayland socket and no X|WAYLAND_DISPLAY=$runtime/dead XDG_SESSION_TYPE=wayland|Wayland at WAYLAND_DISPLAY=$runtime/dead
both|WAYLAND_DISPLAY=$runtime/dead DISPLAY=:$stale|X11 at DISPLAY=:$stale, then Wayland
ROWS
done
exit $failed
