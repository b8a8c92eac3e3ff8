#!/bin/bash
# Tables through LibreOffice Calc, as a user's spreadsheet opens and saves them:
# each sample table and a hostile one exported as .xlsx, opened and saved by Calc as
# .xlsx, and as .ods and back to .xlsx, then imported: the table must be the same,
# field for field. The same tables as CSV, opened and saved by Calc as CSV: the import
# must succeed with no field split or shifted (Calc rewrites numbers in a CSV by its own
# rules, "72.630" as 72.63 and a German "1,008" as 1008, which
# is why the workbook is the form to edit; such a number is counted and shown).
# Usage: calc_round_trip_test.sh FJD_PROGRAM SAMPLE_FOLDER
# Exits 77 (skipped) where soffice is not installed.
set -euo pipefail
fjd=$1
samples=$2
here=$(cd "$(dirname "$0")" && pwd)
if ! command -v soffice >/dev/null; then
    echo "skipped: soffice is not installed (Debian package libreoffice-calc-nogui)"
    exit 77
fi
work=$(mktemp -d "${TMPDIR:-/tmp}/fjd-calc.XXXXXX")
trap 'rm -rf "$work"' EXIT
mkdir -p "$work"/{tables,xlsx,csv,calc-xlsx,calc-ods,calc-ods-xlsx,calc-csv,calc-csv-semicolon}

# A private profile, so that no user's settings and no running Calc take part. Every
# file of a kind goes through one start of Calc, which is slow to start.
calc() {  # calc FORMAT OUTDIR FILES...
    local format=$1 outdir=$2; shift 2
    if ! timeout 300 soffice -env:UserInstallation="file://$work/profile" --headless --norestore --nologo \
        --convert-to "$format" --outdir "$outdir" "$@" >"$work/soffice.log" 2>&1; then
        echo "Calc failed converting to $format:"; cat "$work/soffice.log"; exit 1
    fi
}

cp "$samples"/DEFAULT*.FJD "$work/tables/"
"$fjd" export "$samples/DEFAULT.FJD" -o "$work/base.json"
python3 "$here/calc_tables.py" hostile "$work/base.json" "$work/hostile.json"
"$fjd" import "$work/hostile.json" -o "$work/tables/hostile.FJD"

names=()
for table in "$work"/tables/*.FJD; do
    name=$(basename "$table" .FJD)
    names+=("$name")
    "$fjd" export "$table" -o "$work/$name.json"
    "$fjd" export --xlsx "$table" -o "$work/xlsx/$name.xlsx"
    "$fjd" export --csv "$table" -o "$work/csv/$name.csv"
done
echo "${#names[@]} tables: ${names[*]}"

start=$SECONDS
calc xlsx "$work/calc-xlsx" "$work"/xlsx/*.xlsx
calc ods "$work/calc-ods" "$work"/xlsx/*.xlsx
calc xlsx "$work/calc-ods-xlsx" "$work"/calc-ods/*.ods
calc csv "$work/calc-csv" "$work"/csv/*.csv
# As saved with semicolons, every text quoted, in the code page the text was read in
# (a headless Calc reads a CSV as Windows-1252, so its bytes come back as they were).
calc 'csv:Text - txt - csv (StarCalc):59,34,1,1' "$work/calc-csv-semicolon" "$work"/csv/*.csv
echo "Calc converted $((${#names[@]} * 5)) files in $((SECONDS - start)) s"

status=0
for name in "${names[@]}"; do
    ways="calc-xlsx calc-ods-xlsx calc-csv calc-csv-semicolon"
    # A hostile text is made a number, a date or a time by any spreadsheet that opens
    # it as CSV: only the samples go that way.
    [ "$name" = hostile ] && ways="calc-xlsx calc-ods-xlsx"
    for way in $ways; do
        case $way in
        calc-csv*) file=$work/$way/$name.csv ;;
        *) file=$work/$way/$name.xlsx ;;
        esac
        if ! "$fjd" import "$file" -o "$work/back.fjd" 2>"$work/import.log"; then
            echo "FAILED $name through $way: $(cat "$work/import.log")"; status=1; continue
        fi
        "$fjd" export "$work/back.fjd" -o "$work/back.json"
        python3 "$here/calc_tables.py" compare "$way" "$work/$name.json" "$work/back.json" || status=1
    done
done
[ "$status" -eq 0 ] && echo "every table came back through Calc"
exit "$status"
