#!/usr/bin/env bash
# Start-up to first paint, Cellforge beside a bare QMainWindow, each started RUNS times (default
# 7) in turn; prints the median of each. Run it under a display, or `xvfb-run -a` it.
#   tablebuilder/bench/startup_compare.sh [build folder]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=${1:-$here/../../build}
bench="$build/bin/tablebuilder_startup_bench"
export KIT_HOME
KIT_HOME=$(mktemp -d)
trap 'rm -rf "$KIT_HOME"' EXIT

median() { sort -n | awk '{ a[NR] = $1 } END { print a[int((NR + 1) / 2)] }'; }
for which in bare cellforge; do
    for _ in $(seq "${RUNS:-7}"); do
        "$bench" "$which" | awk '{ print $2 }'
    done | median | xargs printf "%s: median %s ms to the first paint\n" "$which"
done
