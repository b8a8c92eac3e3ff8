#!/usr/bin/env python3
"""Helpers of calc_round_trip_test.sh.

calc_tables.py hostile BASE.json OUT.json
    A table made from BASE with texts a spreadsheet likes to rewrite or run.
calc_tables.py compare WAY BEFORE.json AFTER.json
    Whether the table that came back through Calc the given way is the one sent,
    field for field. What Calc is known to change on that way is allowed, and nothing
    else: reading .ods it drops tabs and control characters; reading CSV it makes
    numbers of texts that look like numbers (72.630 comes back 72.63), but a field is
    never split, shifted or lost.
"""

import json
import re
import sys

HOSTILE = [
    "72.630", "007", "1/2", "12:30", "(1)", "50%", "1E5", "TRUE", "=SUM(1;2)", "'=1", "_x000D_",
    "a\rb", "a\nb", "x\ty", "\x01\x1f", " both ends ", "<b>&amp;</b>", "\u20ac\u00ff\u0152",
    "16. Dezember 2026", "#FF0000", "'\n=1+1", "\r=1", "-1", "@x", "a;b,c\td\"e", "+1", "1,008",
]


def hostile(base, out):
    table = json.load(open(base, encoding="utf-8"))
    for n, text in enumerate(HOSTILE):
        element = table["elements"][n]
        element["quickInfo"] = text
        element["entries"][n % 8] = text
        element["symbol"] = text[:2]
    table["header"]["authorName"] = "=cmd|' /C calc'!A0"
    table["header"]["dateText"] = "1/2/2027"
    json.dump(table, open(out, "w", encoding="utf-8"), ensure_ascii=False)


NUMBER = re.compile(r"[-+]?[0-9][0-9.,]*([eE][-+]?[0-9]+)?")
rewritten = []


def digits(text):
    return re.sub(r"[^0-9]", "", text).strip("0")


def same(way, before, after):
    if before == after:
        return True
    if way == "calc-ods-xlsx":
        return re.sub(r"[\x00-\x09\x0b\x0c\x0e-\x1f]", "", before) == after
    if way.startswith("calc-csv"):
        # A number Calc read by its own rules and wrote its way ("72.630" as 72.63,
        # "1,008" as 1008): the same digits, still in their own field.
        if NUMBER.fullmatch(before) and NUMBER.fullmatch(after) and digits(before) == digits(after):
            rewritten.append((before, after))
            return True
    return False


def compare(way, before_path, after_path):
    before = json.load(open(before_path, encoding="utf-8"))
    after = json.load(open(after_path, encoding="utf-8"))
    name = before_path.rsplit("/", 1)[-1].removesuffix(".json")
    faults = []
    for key, value in before["header"].items():
        if not same(way, str(value), str(after["header"][key])):
            faults.append(f"header {key}: {value!r} came back {after['header'][key]!r}")
    for old, new in zip(before["elements"], after["elements"]):
        for key, value in old.items():
            olds = value if key == "entries" else [value]
            news = new[key] if key == "entries" else [new[key]]
            for k, (a, b) in enumerate(zip(olds, news)):
                if not same(way, str(a), str(b)):
                    field = f"entry{k + 1}" if key == "entries" else key
                    faults.append(f"element {old['index']} {field}: {a!r} came back {b!r}")
    for fault in faults[:10]:
        print(f"FAILED {name} through {way}: {fault}")
    if rewritten:
        print(f"{name} through {way}: Calc rewrote {len(rewritten)} numbers, e.g. "
              + ", ".join(f"{a} as {b}" for a, b in rewritten[:3]))
    return not faults


if __name__ == "__main__":
    if sys.argv[1] == "hostile":
        hostile(sys.argv[2], sys.argv[3])
    elif sys.argv[1] == "compare":
        sys.exit(0 if compare(sys.argv[2], sys.argv[3], sys.argv[4]) else 1)
