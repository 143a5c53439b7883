#!/usr/bin/env python3
"""The reference: reads every file of a feed folder with Python's csv module, row by row, and
keeps nothing.    read_feed.py DIR"""
import csv
import os
import sys

rows = 0
for name in sorted(os.listdir(sys.argv[1])):
    if name.endswith(".txt"):
        with open(os.path.join(sys.argv[1], name), encoding="utf-8-sig", newline="") as f:
            for row in csv.reader(f):
                rows += 1
print(rows)
