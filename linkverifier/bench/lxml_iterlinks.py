#!/usr/bin/python3
"""Times lxml's iterlinks on a page, for comparison with the link verifier's own benchmark.

    SITEPATROL_BENCH_PAGE=/tmp/page.htm build/bin/linkverifier_bench --benchmark_filter=PrepareAndSearch/1
    /usr/bin/python3 linkverifier/bench/lxml_iterlinks.py /tmp/page.htm

Needs Debian's python3-lxml; nothing in the kit depends on it.
"""
import resource
import sys
import time

import lxml.html


def main(path):
    with open(path, "rb") as page_file:
        page = page_file.read()
    best = None
    for _ in range(5):
        start = time.perf_counter()
        links = list(lxml.html.fromstring(page).iterlinks())
        elapsed = time.perf_counter() - start
        best = elapsed if best is None else min(best, elapsed)
    peak = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss / 1024
    print(f"lxml iterlinks: {len(page) / 1e6:.1f} MB, {len(links)} links, "
          f"best of 5 {best * 1000:.0f} ms, peak RSS {peak:.0f} MB")


if __name__ == "__main__":
    main(sys.argv[1])
