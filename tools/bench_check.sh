#!/bin/bash
# Measures `fjd check` over many FJD files, in files per second, against `cat` of the
# same files as the floor (what reading them alone costs). The files are copies of
# the sample table, one in ten damaged, in a scratch folder; the page cache is warm
# for both (each is run once before it is timed).
#
# Usage: tools/bench_check.sh BUILD_DIR [COUNT]   (COUNT: 10000 by default)
set -euo pipefail

build=$(realpath "$1")
count=${2:-10000}
fjd="$build/tools/fjd"
sample="$build/viewer/DEFAULT.FJD"
[ -x "$fjd" ] && [ -f "$sample" ] || { echo "build fjd and sample_table in $build first" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/files"
bad="$work/bad.fjd"
head -c 20000 "$sample" >"$bad"
for i in $(seq 1 "$count"); do
    if (( i % 10 == 0 )); then cp "$bad" "$work/files/t$i.fjd"; else cp "$sample" "$work/files/t$i.fjd"; fi
done
find "$work/files" -name '*.fjd' >"$work/list"

# shellcheck source=tools/bench_timing.sh
source "$(dirname "${BASH_SOURCE[0]}")/bench_timing.sh"

xargs -a "$work/list" cat >/dev/null
cat_time=$(seconds xargs -a "$work/list" cat)
"$fjd" check --quiet --files-from "$work/list" >/dev/null || true
fjd_time=$(seconds "$fjd" check --files-from "$work/list")
args_time=$(seconds xargs -a "$work/list" "$fjd" check)

rate() { printf '%.0f' "$(echo "$count / $1" | bc -l)"; }
printf 'files: %d (%d KiB each)\n' "$count" $(( $(stat -c %s "$sample") / 1024 ))
printf 'cat (floor):                    %6.3f s  %8s files/s\n' "$cat_time" "$(rate "$cat_time")"
printf 'fjd check --files-from LIST:    %6.3f s  %8s files/s\n' "$fjd_time" "$(rate "$fjd_time")"
printf 'xargs fjd check FILE...:        %6.3f s  %8s files/s\n' "$args_time" "$(rate "$args_time")"
