# Shared by the scripts that run a program on a virtual X screen; source it.
#   xvfb_start NAME          starts Xvfb on a display it finds free and exports DISPLAY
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
    local name=$1 number_file
    number_file=$(mktemp)
    # The server takes the first free display itself and says which once it accepts
    # clients: two scripts starting at once never pick the same one.
    Xvfb -displayfd 3 -noreset -screen 0 "${SCREEN:-1280x1024}x24" -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 200); do
        if [[ -s "$number_file" ]]; then
            export DISPLAY=":$(head -n 1 "$number_file")"
            rm -f "$number_file"
            return 0
        fi
        kill -0 "$xvfb_pid" 2>/dev/null || break
        sleep 0.05
    done
    rm -f "$number_file"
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
