#!/bin/bash
# Measures `fjd check` over tables whose password is stored in the clear against the
# same count of ordinary tables (password stored as a digest). A plain read makes no
# digest, so the two should take about the same time.
#
# Usage: tools/bench_clear_password.sh FJD_PROGRAM [COUNT]   (COUNT: 1000 by default)
set -euo pipefail

fjd=$(realpath "$1")
count=${2:-1000}
[ -x "$fjd" ] || { echo "usage: $0 FJD_PROGRAM [COUNT]" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The two tables, written byte by byte: the clear one as older files hold it.
python3 - "$work" <<'PY'
import struct, sys, os
work = sys.argv[1]
def text(b): return struct.pack('<H', len(b)) + b
magic = (struct.pack('<H', 8) + text(b'FJDv1.0-File to be read by Forjan v1.0')).ljust(219, b'\0')
element = (struct.pack('<h', 0) + struct.pack('<H', 8) + text(b'X') + struct.pack('<ii', 8, 12632256)
           + text(b'') + struct.pack('<h', 0) + text(b'') * 8).ljust(219, b'\0')
def table(password):
    header = (text(b'Bench') + text(b'2026') + struct.pack('<h', -1) + text(password)).ljust(219, b'\0')
    return magic + header + header + element * 216
open(os.path.join(work, 'clear.fjd'), 'wb').write(table(b'hunter2'))
open(os.path.join(work, 'digest.fjd'), 'wb').write(table(b'0' * 32 + b'1' * 64))
PY
mkdir "$work/clear" "$work/digest"
for i in $(seq 1 "$count"); do
    cp "$work/clear.fjd" "$work/clear/t$i.fjd"
    cp "$work/digest.fjd" "$work/digest/t$i.fjd"
done
find "$work/clear" -name '*.fjd' >"$work/clear.list"
find "$work/digest" -name '*.fjd' >"$work/digest.list"

# shellcheck source=tools/bench_timing.sh
source "$(dirname "${BASH_SOURCE[0]}")/bench_timing.sh"

"$fjd" check --files-from "$work/digest.list" >/dev/null  # warm the page cache
"$fjd" check --files-from "$work/clear.list" >/dev/null
digest_time=$(seconds "$fjd" check --files-from "$work/digest.list")
clear_time=$(seconds "$fjd" check --files-from "$work/clear.list")
printf 'tables: %d of each\n' "$count"
printf 'password as a digest:     %7.3f s\n' "$digest_time"
printf 'password in clear text:   %7.3f s\n' "$clear_time"
printf 'ratio clear / digest:     %7.2f\n' "$(echo "$clear_time / $digest_time" | bc -l)"
