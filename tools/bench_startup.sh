#!/usr/bin/env bash
# How fast lumeta and forjeta start, as a user sees it, against a bare Qt window: on a
# virtual X screen, the time from starting each program to the X server's map of its
# last start-up window (the table window for both; lumeta with DEFAULT.FJD), and the
# program's peak resident memory and processor time at that moment. The floor is a bare Qt Widgets window
# of the same size holding one label. The three run in turn, RUNS rounds, after one
# warm-up round; prints the medians and the ratios to the floor, and beside them the
# time to each program's first window.
#
#   tools/bench_startup.sh [BUILD_DIR] [RUNS] [BASELINE_BUILD_DIR]
#
# BUILD_DIR defaults to build-bench in this checkout and is configured as a Release
# build when it does not exist yet; RUNS defaults to 21. With BASELINE_BUILD_DIR (a
# built Release tree of another version, for a before and after), its two programs
# run in the same rounds and print as lumeta-base and forjeta-base.
# Needs: Xvfb, a C compiler and the X11 headers (libx11-dev).
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source_dir="$(cd "$here/.." && pwd)"
build="$(realpath -m "${1:-$source_dir/build-bench}")"
runs="${2:-21}"
baseline="${3:+$(realpath -m "$3")}"

for tool in Xvfb cc; do
    command -v "$tool" >/dev/null || { echo "bench_startup: $tool is not installed" >&2; exit 2; }
done

if [[ ! -f "$build/CMakeCache.txt" ]] || ! grep -q "^FJ_BENCH:BOOL=ON" "$build/CMakeCache.txt"; then
    generator=()
    command -v ninja >/dev/null && generator=(-G Ninja)
    cmake -S "$source_dir" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release -DFJ_TESTS=ON -DFJ_BENCH=ON >/dev/null
fi
cmake --build "$build" --target lumeta forjeta bench_bare_window sample_table -j2 >/dev/null
lumeta="$build/viewer/lumeta"
forjeta="$build/editor/forjeta"
bare="$build/tools/startup_probes/bench_bare_window"
programs=(lumeta forjeta)
if [[ -n "$baseline" ]]; then
    for program in viewer/lumeta editor/forjeta; do
        [[ -x "$baseline/$program" ]] || { echo "bench_startup: no $program in $baseline" >&2; exit 2; }
    done
    programs+=(lumeta-base forjeta-base)
fi
[[ -f "$build/viewer/DEFAULT.FJD" ]] || { echo "bench_startup: no DEFAULT.FJD beside the viewer" >&2; exit 2; }

scratch="$(mktemp -d)"
# The server takes the first free display and says which once it accepts clients; it
# stays up between the programs instead of resetting when the last one leaves.
Xvfb -displayfd 3 -noreset -screen 0 1280x1024x24 -nolisten tcp 3>"$scratch/display" >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; rm -rf "$scratch"' EXIT
for _ in $(seq 200); do [[ -s "$scratch/display" ]] && break; sleep 0.05; done
[[ -s "$scratch/display" ]] || { echo "bench_startup: Xvfb did not start" >&2; exit 1; }
display=$(head -n 1 "$scratch/display")
cc -O2 -o "$scratch/map_clock" "$here/startup_probes/map_clock.c" -lX11
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb

# One run of one program: appends "first-map-ms last-map-ms peak-KiB cpu-ms" to its file.
measure() {
    local name=$1 title=$2 program=$3
    if ! (cd "$scratch" && ./map_clock "$title" 20000 "$program") >>"$scratch/$name" 2>"$scratch/error"; then
        echo "bench_startup: $name: $(cat "$scratch/error")" >&2
        exit 1
    fi
}

round() {
    measure bare "Bare window" "$bare"
    measure lumeta "Periodic Table of Elements" "$lumeta"
    measure forjeta "Periodic Table of Elements" "$forjeta"
    if [[ -n "$baseline" ]]; then
        measure lumeta-base "Periodic Table of Elements" "$baseline/viewer/lumeta"
        measure forjeta-base "Periodic Table of Elements" "$baseline/editor/forjeta"
    fi
}

round
for name in bare "${programs[@]}"; do : >"$scratch/$name"; done
for _ in $(seq "$runs"); do round; done

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
column() { cut -d' ' -f"$2" "$scratch/$1" | median; }

bare_ms=$(column bare 2)
bare_kb=$(column bare 3)
bare_cpu=$(column bare 4)
echo "medians of $runs interleaved runs: start to the last start-up window mapped (wall, and the"
echo "processor time used by then), the first window mapped, peak resident memory"
for name in "${programs[@]}" bare; do
    printf '%-12s %7s ms wall %5s ms CPU  (first window %7s ms)  %7s KiB\n' \
        "$name" "$(column $name 2)" "$(column $name 4)" "$(column $name 1)" "$(column $name 3)"
done
for name in "${programs[@]}"; do
    awk -v t="$(column $name 2)" -v bt="$bare_ms" -v c="$(column $name 4)" -v bc="$bare_cpu" \
        -v k="$(column $name 3)" -v bk="$bare_kb" -v n="$name" \
        'BEGIN {printf "ratio %s / bare: start-up %.2f (CPU %.2f), peak memory %.2f\n", n, t / bt, c / bc, k / bk}'
done
