#!/bin/bash
# fjd's manual page names every command and every option that fjd's own help lists,
# so that the page cannot fall behind the program.
# Usage: man_page_test.sh FJD_PROGRAM MANUAL_PAGE
set -euo pipefail
fjd=$1
page=$(sed 's/\\-/-/g; s/\\f[BIRP]//g' "$2")
missing=0
commands=$("$fjd" --help | awk '/^Commands:/ {listing = 1; next} listing && /^  [a-z]/ {print $1}')
[ -n "$commands" ] || { echo "fjd --help lists no commands"; exit 1; }
for command in $commands; do
    if ! grep -qE "^\.BI? $command( |$)" <<<"$page"; then
        echo "the manual page does not describe the command '$command'"; missing=1
    fi
    for option in $("$fjd" "$command" --help | grep -oE '(^|[ ,])--?[a-z][a-z-]*' | tr -d ' ,' | sort -u); do
        if ! grep -qE -- "(^|[ \"])$option([ ,\"]|$)" <<<"$page"; then
            echo "the manual page does not describe '$option' of 'fjd $command'"; missing=1
        fi
    done
done
exit "$missing"
