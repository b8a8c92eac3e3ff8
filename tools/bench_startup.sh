#!/usr/bin/env bash
# Compares the start-up of lumeta and forjeta with a bare Qt Widgets window, as whole processes on a
# virtual X screen: the time from starting the program until its window has painted
# (lumeta with its table loaded from DEFAULT.FJD) and the program has ended, and the
# peak resident memory. Prints the medians and the ratios lumeta / bare.
#
#   tools/bench_startup.sh [BUILD_DIR] [RUNS]
#
# BUILD_DIR defaults to build-bench in this checkout and is configured as a Release
# build when it does not exist yet; RUNS (default 15) runs of each program, after one
# warm-up run each. The two programs measured are built for this only:
# lumeta_startup_probe and forjeta_startup_probe start as the programs' mains do and
# end after the table window's first paint (tools/startup_probes/); bench_bare_window
# is a bare window of the same size that does the same.
# Needs: Xvfb, xwininfo (x11-utils), /usr/bin/time.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
source_dir="$(cd "$here/.." && pwd)"
build="${1:-$source_dir/build-bench}"
runs="${2:-15}"

for tool in Xvfb xwininfo /usr/bin/time; do
    command -v "$tool" >/dev/null || { echo "bench_startup: $tool is not installed" >&2; exit 2; }
done

if [[ ! -f "$build/CMakeCache.txt" ]]; then
    generator=()
    command -v ninja >/dev/null && generator=(-G Ninja)
    cmake -S "$source_dir" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release -DFJ_TESTS=ON -DFJ_BENCH=ON >/dev/null
fi
cmake --build "$build" --target lumeta_startup_probe forjeta_startup_probe bench_bare_window sample_table -j2 >/dev/null
lumeta="$build/tools/startup_probes/lumeta_startup_probe"
forjeta="$build/tools/startup_probes/forjeta_startup_probe"
bare="$build/tools/startup_probes/bench_bare_window"
[[ -f "$build/viewer/DEFAULT.FJD" ]] || { echo "bench_startup: no DEFAULT.FJD beside the viewer" >&2; exit 2; }

display=99
while [[ -e /tmp/.X11-unix/X$display || -e /tmp/.X$display-lock ]]; do display=$((display + 1)); done
Xvfb ":$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
scratch="$(mktemp -d)"
trap 'kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null; rm -rf "$scratch"' EXIT
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb
for _ in $(seq 100); do xwininfo -root >/dev/null 2>&1 && break; sleep 0.05; done

# One run: prints "wall-milliseconds kilobytes cpu-milliseconds".
measure() {
    local start end
    start=$(date +%s%N)
    if ! timeout 30 /usr/bin/time -v -o "$scratch/time" "$1" >/dev/null 2>&1; then
        echo "bench_startup: $1 did not end by itself" >&2
        exit 1
    fi
    end=$(date +%s%N)
    awk -F': ' -v wall="$(( (end - start) / 1000 ))" '
        /User time/ {cpu += $2} /System time/ {cpu += $2} /Maximum resident set size/ {kb = $2}
        END {printf "%.1f %d %.0f\n", wall / 1000, kb, cpu * 1000}' "$scratch/time"
}

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

measure "$lumeta" >/dev/null
measure "$forjeta" >/dev/null
measure "$bare" >/dev/null
: >"$scratch/lumeta"
: >"$scratch/forjeta"
: >"$scratch/bare"
for _ in $(seq "$runs"); do
    measure "$lumeta" >>"$scratch/lumeta"
    measure "$forjeta" >>"$scratch/forjeta"
    measure "$bare" >>"$scratch/bare"
done

lumeta_ms=$(cut -d' ' -f1 "$scratch/lumeta" | median)
bare_ms=$(cut -d' ' -f1 "$scratch/bare" | median)
lumeta_kb=$(cut -d' ' -f2 "$scratch/lumeta" | median)
bare_kb=$(cut -d' ' -f2 "$scratch/bare" | median)
lumeta_cpu=$(cut -d' ' -f3 "$scratch/lumeta" | median)
forjeta_ms=$(cut -d' ' -f1 "$scratch/forjeta" | median)
forjeta_kb=$(cut -d' ' -f2 "$scratch/forjeta" | median)
forjeta_cpu=$(cut -d' ' -f3 "$scratch/forjeta" | median)
bare_cpu=$(cut -d' ' -f3 "$scratch/bare" | median)

echo "medians of $runs runs: start to shown and ended (wall and CPU), peak resident memory"
printf '%-8s %8s ms wall %6s ms CPU %8s KiB\n' lumeta "$lumeta_ms" "$lumeta_cpu" "$lumeta_kb" \
    forjeta "$forjeta_ms" "$forjeta_cpu" "$forjeta_kb" bare "$bare_ms" "$bare_cpu" "$bare_kb"
awk -v lt="$lumeta_ms" -v bt="$bare_ms" -v lc="$lumeta_cpu" -v bc="$bare_cpu" -v lk="$lumeta_kb" -v bk="$bare_kb" \
    'BEGIN {printf "ratio lumeta / bare: start-up %.2f (CPU %.2f), peak memory %.2f\n", lt / bt, lc / bc, lk / bk}'
awk -v lt="$forjeta_ms" -v bt="$bare_ms" -v lc="$forjeta_cpu" -v bc="$bare_cpu" -v lk="$forjeta_kb" -v bk="$bare_kb" \
    'BEGIN {printf "ratio forjeta / bare: start-up %.2f (CPU %.2f), peak memory %.2f\n", lt / bt, lc / bc, lk / bk}'
