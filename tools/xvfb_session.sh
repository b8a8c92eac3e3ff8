# Shared by the scripts that run a program on a virtual X screen; source it.
#   xvfb_start NAME          starts Xvfb on a free display (from FIRST_DISPLAY, 99 unless
#                            set) and exports DISPLAY
#   xvfb_run_program PATH    starts PATH there (xcb), sets program_pid
#   xvfb_wait_shown NAME CAPTION...   waits until each window caption is mapped
# The program and the X server end when the sourcing script exits, whatever its status.

xvfb_pid=""
program_pid=""
program_log=$(mktemp)

xvfb_cleanup() {
    # No errexit here: a killed process's status must not stop the X server's end.
    set +e
    if [[ -n "$program_pid" ]]; then kill "$program_pid" 2>/dev/null; wait "$program_pid" 2>/dev/null; fi
    if [[ -n "$xvfb_pid" ]]; then kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; fi
    rm -f "$program_log"
    return 0
}
trap xvfb_cleanup EXIT

xvfb_start() {
    local name=$1 display=${FIRST_DISPLAY:-99}
    while [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]]; do display=$((display + 1)); done
    Xvfb ":$display" -screen 0 "${SCREEN:-1280x1024}x24" -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=":$display"
    for _ in $(seq 100); do xwininfo -root >/dev/null 2>&1 && return 0; sleep 0.05; done
    echo "$name: Xvfb did not start" >&2
    exit 1
}

xvfb_run_program() {
    QT_QPA_PLATFORM=xcb "$@" >/dev/null 2>"$program_log" &
    program_pid=$!
}

xvfb_wait_shown() {
    local name=$1 caption shown
    shift
    for caption in "$@"; do
        shown=""
        for _ in $(seq 200); do
            if xwininfo -name "$caption" 2>/dev/null | grep -q "IsViewable"; then shown=yes; break; fi
            kill -0 "$program_pid" 2>/dev/null || break
            sleep 0.05
        done
        if [[ -z "$shown" ]]; then
            echo "$name: the window \"$caption\" did not show; the program said:" >&2
            tail -n 20 "$program_log" >&2
            exit 1
        fi
    done
    sleep 0.5  # let the first paint land
}
