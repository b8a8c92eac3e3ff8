# Timing for the benchmark scripts; sourced, not run.

# Runs the command with its output dropped and prints its wall time in seconds. A
# command that fails is timed all the same: the benchmarks time bad files too.
seconds() {
    local start end
    start=$(date +%s.%N)
    "$@" >/dev/null 2>&1 || true
    end=$(date +%s.%N)
    echo "$end - $start" | bc -l
}
