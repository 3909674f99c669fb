#!/usr/bin/python3
"""Reads a comma-delimited file with pandas and writes it as an HTML table, timed, for a
comparison with Cellforge's import and HTML export of the same file.

usage: pandas_csv_html.py FILE.csv OUT.htm [RUNS]
Prints the best time of RUNS (default 3) in milliseconds and the peak memory added in MB."""

import resource
import sys
import time

import pandas


def main():
    source, target = sys.argv[1], sys.argv[2]
    runs = int(sys.argv[3]) if len(sys.argv) > 3 else 3
    before = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss
    best = None
    for _ in range(runs):
        start = time.perf_counter()
        table = pandas.read_csv(source)
        table.to_html(target)
        elapsed = time.perf_counter() - start
        best = elapsed if best is None else min(best, elapsed)
        del table
    after = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss
    print(f"pandas read_csv + to_html: {best * 1000:.0f} ms, peak added {(after - before) / 1024:.1f} MB")


if __name__ == "__main__":
    main()
