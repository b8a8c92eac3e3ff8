#!/bin/sh
# Runs the reader's fuzz target for a while from freshly written seed files.
# Usage: run_fuzz.sh <build-dir> <seconds>
# The build dir must have been configured with FJ_FUZZ=ON (clang, FJ_SANITIZE=ON) and
# fuzz_reader and fjd_fuzz_seeds built. Exits non-zero when the fuzzer finds a crash
# or a broken property; the input that did it is kept in <build-dir>/tests/fuzz/crashes.
set -eu

if [ $# -ne 2 ]; then
    echo "usage: $0 <build-dir> <seconds>" >&2
    exit 2
fi
build=$(cd "$1" && pwd)
seconds=$2
here=$(cd "$(dirname "$0")" && pwd)
fuzzer=$build/tests/fuzz/fuzz_reader
seeds=$build/tests/fuzz/fjd_fuzz_seeds
for program in "$fuzzer" "$seeds"; do
    if [ ! -x "$program" ]; then
        echo "$program is missing: build the targets fuzz_reader and fjd_fuzz_seeds first" >&2
        exit 2
    fi
done

corpus=$(mktemp -d "${TMPDIR:-/tmp}/fjd-fuzz.XXXXXX")
trap 'rm -rf "$corpus"' EXIT INT TERM
"$seeds" "$corpus"
# The sample table, when it has been generated; the run does not need it.
find "$build" "$here/../data" -maxdepth 3 -type f -iname default.fjd 2>/dev/null | head -n 3 |
    while read -r sample; do cp "$sample" "$corpus/sample-$(basename "$(dirname "$sample")").fjd"; done

crashes=$build/tests/fuzz/crashes
mkdir -p "$crashes"
echo "fuzzing for ${seconds}s from $(ls "$corpus" | wc -l) seed file(s)"
# A file just over 219 records reaches the bytes the reader must ignore. A password
# held in the clear costs a full key derivation (seconds under the sanitizers), so
# slow inputs get less of the fuzzer's time.
"$fuzzer" -max_total_time="$seconds" -max_len=48000 -timeout=30 -rss_limit_mb=2560 \
    -entropic_scale_per_exec_time=1 -print_final_stats=1 -artifact_prefix="$crashes/" "$corpus"
