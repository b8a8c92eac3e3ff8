#!/bin/sh
# Runs every fuzz target (the list tests/fuzz/CMakeLists.txt writes into the build) in
# turn from freshly written seed files, the seconds given shared among them.
# Usage: run_fuzz.sh <build-dir> <seconds> [TARGET...]
# The build dir must have been configured with FJ_FUZZ=ON (clang, FJ_SANITIZE=ON) and
# the target fuzz_targets built. Exits non-zero when a fuzzer finds a crash, a leak or
# a broken property; the input that did it is kept in <build-dir>/tests/fuzz/crashes.
set -eu

if [ $# -lt 2 ]; then
    echo "usage: $0 <build-dir> <seconds> [TARGET...]" >&2
    exit 2
fi
build=$(cd "$1" && pwd)
seconds=$2
shift 2
list=$build/tests/fuzz/fuzz_targets.txt
if [ $# -gt 0 ]; then
    targets=$*
elif [ -r "$list" ]; then
    targets=$(cat "$list")
else
    echo "$list is missing: configure the build with FJ_FUZZ=ON" >&2
    exit 2
fi
count=0
for target in $targets; do
    if [ ! -x "$build/tests/fuzz/$target" ]; then
        echo "$build/tests/fuzz/$target is missing: build the target fuzz_targets first" >&2
        exit 2
    fi
    count=$((count + 1))
done
each=$((seconds / count))
[ "$each" -ge 1 ] || each=1

work=$(mktemp -d "${TMPDIR:-/tmp}/fjd-fuzz.XXXXXX")
trap 'rm -rf "$work"' EXIT INT TERM
crashes=$build/tests/fuzz/crashes
mkdir -p "$crashes"
status=0
for target in $targets; do
    fuzzer=$build/tests/fuzz/$target
    corpus=$work/$target
    "$fuzzer" -seeds="$corpus"
    echo "$target: fuzzing for ${each}s from $(ls "$corpus" | wc -l) seed file(s)"
    # A password held in the clear costs a full key derivation (seconds under the
    # sanitizers), so slow inputs get less of the fuzzer's time.
    "$fuzzer" -max_total_time="$each" -timeout=30 -rss_limit_mb=2560 -entropic_scale_per_exec_time=1 \
        -print_final_stats=1 -artifact_prefix="$crashes/$target-" "$corpus" || status=1
done
exit "$status"
