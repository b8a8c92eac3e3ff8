#!/usr/bin/env bash
# Runs Qt's extraction over the programs' sources into a copy of every catalogue and
# fails when one lacks a text the programs show or holds an unfinished entry: a new
# caption cannot ship untranslated.
#
#   check_catalogues.sh LUPDATE SOURCE_DIR FOLDER...
set -euo pipefail

lupdate=$1 source=$2
shift 2
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT

cp "$source"/translations/*.ts "$copy"/
folders=()
for folder in "$@"; do folders+=("$source/$folder"); done
"$lupdate" -silent -no-obsolete -locations none "${folders[@]}" -ts "$copy"/*.ts

failed=0
for catalogue in "$copy"/*.ts; do
    name=$(basename "$catalogue")
    # An entry lupdate added or found unfinished, or one translated as nothing.
    if grep -q -e 'type="unfinished"' -e '<translation></translation>' "$catalogue"; then
        echo "$name: untranslated:"
        grep -B1 -e 'type="unfinished"' -e '<translation></translation>' "$catalogue" | grep -v -e '<translation' -e '^--$' | sed 's/^ */    /'
        failed=1
    fi
done
if (( failed )); then
    echo "Run: cmake --build build --target update_translations, then translate the entries above." >&2
    exit 1
fi
echo "every catalogue holds every text, translated: $(ls "$copy"/*.ts | wc -l) catalogues, $(grep -c '<source>' "$copy"/forjeta_de.ts) texts each"
