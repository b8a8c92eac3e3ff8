#!/bin/bash
# Runs the soaks for as long as asked: the editor and viewer under random use and the
# save that is killed at random moments, round after round, each round with a fresh
# seed and more actions and kills than the test command uses. Stops at the first
# failure and prints how to replay it; at the end prints the figures of all rounds.
#
# Usage: tools/soak.sh BUILD_DIR [MINUTES]     (MINUTES: 10 by default)
# Per round: FJ_SOAK_ACTIONS (20000 by default) actions for each program and
# FJ_SOAK_KILLS (2000 by default) kills, and FJ_SOAK_DIGESTS (one per 150 actions) password
# digests for the editor, each about a second in a sanitizer build.
# Build the three tests first: cmake --build BUILD_DIR --target editor_soak_test
# viewer_soak_test save_crash_test. A sanitizer build finds more; it is slower.
set -uo pipefail

build=$(realpath "$1")
minutes=${2:-10}
actions=${FJ_SOAK_ACTIONS:-20000}
kills=${FJ_SOAK_KILLS:-2000}
export FJ_SOAK_DIGESTS=${FJ_SOAK_DIGESTS:-$((actions / 150))}
tests=("$build/tests/soak/editor_soak_test" "$build/tests/soak/viewer_soak_test" "$build/tests/soak/save_crash_test")
for t in "${tests[@]}"; do
    [ -x "$t" ] || { echo "build $(basename "$t") in $build first" >&2; exit 2; }
done

export QT_QPA_PLATFORM=offscreen
log=$(mktemp)
trap 'rm -f "$log"' EXIT
deadline=$(( $(date +%s) + minutes * 60 ))
rounds=0
declare -A sum=()

add() {  # add NAME NUMBER: adds to the totals
    sum[$1]=$(( ${sum[$1]:-0} + ${2:-0} ))
}

# The number in front of a phrase in the last figures line of a run.
figure() {  # figure PATTERN LINE
    grep -oE "[0-9]+ $1" <<<"$2" | head -n1 | grep -oE '^[0-9]+'
}

while (( $(date +%s) < deadline )); do
    rounds=$((rounds + 1))
    for t in "${tests[@]}"; do
        name=$(basename "$t")
        seed=$(( (RANDOM << 15 | RANDOM) ))
        FJ_SOAK_SEED=$seed FJ_SOAK_ACTIONS=$actions FJ_SOAK_KILLS=$kills "$t" >"$log" 2>&1
        status=$?
        line=$(grep -E '^(editor soak|viewer soak|save-crash soak): [0-9]' "$log" | tail -n1)
        echo "round $rounds, $name, seed $seed: ${line#*: }"
        if (( status != 0 )); then
            echo "FAILED: $name with seed $seed" >&2
            grep -vE '^(PASS|QStandardPaths|Config|\*\*\*)' "$log" | tail -n 60 >&2
            echo "Replay: FJ_SOAK_SEED=$seed FJ_SOAK_ACTIONS=$actions FJ_SOAK_KILLS=$kills QT_QPA_PLATFORM=offscreen $t" >&2
            exit 1
        fi
        case $name in
        editor_soak_test)
            add editor_actions "$(figure 'actions' "$line")"
            add saves_written "$(figure 'written' "$line")"
            add saves_refused "$(figure 'refused with' "$line")"
            add files_checked "$(figure 'files checked' "$line")"
            add editor_restarts "$(figure 'exits' "$line")" ;;
        viewer_soak_test)
            add viewer_actions "$(figure 'actions' "$line")"
            add viewer_loads "$(figure 'files loaded' "$line")"
            add viewer_restarts "$(figure 'exits' "$line")" ;;
        save_crash_test)
            add kills "$(figure 'kills survived' "$line")"
            add kill_files "$(figure 'files checked' "$line")" ;;
        esac
    done
done

echo "soak: $rounds rounds in $minutes minutes, 0 failures"
echo "  editor: ${sum[editor_actions]:-0} actions, ${sum[saves_written]:-0} saves written and read back," \
     "${sum[saves_refused]:-0} refused with the old file unchanged, ${sum[files_checked]:-0} files checked," \
     "${sum[editor_restarts]:-0} exits and restarts"
echo "  viewer: ${sum[viewer_actions]:-0} actions, ${sum[viewer_loads]:-0} files loaded, ${sum[viewer_restarts]:-0} exits and starts"
echo "  saving: ${sum[kills]:-0} kills survived, ${sum[kill_files]:-0} files checked"
