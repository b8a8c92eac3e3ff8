#!/usr/bin/env python3
"""Writes the measured densities of the elements, relative to water (g/cm3 at 20 C,
gases as liquids at their boiling points), from the Debian package
python3-periodictable (its density table, after the CRC Handbook of Chemistry and
Physics): one line per element that has one, "NUMBER<TAB>DENSITY".

    densities.py OUTPUT
"""
import sys

import periodictable

lines = [f"{element.number}\t{element.density}\n" for element in periodictable.elements
         if element.number > 0 and element.density is not None]
with open(sys.argv[1], "w", encoding="ascii") as output:
    output.writelines(lines)
