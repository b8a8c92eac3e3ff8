#!/bin/sh
# Each manual page named formats without a single warning from groff.
# Usage: man_pages_format.sh PAGE...
status=0
for page in "$@"; do
    out=$(LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z "$page" 2>&1)
    if [ -n "$out" ]; then echo "$page: $out"; status=1; fi
done
exit "$status"
