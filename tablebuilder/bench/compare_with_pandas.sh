#!/usr/bin/env bash
# Runs Cellforge's import-and-export benchmark and pandas on the same generated files, one after
# the other. Needs the benchmark built (./kit build) and Debian's python3-pandas; PYTHON names
# another interpreter than /usr/bin/python3.
#   tablebuilder/bench/compare_with_pandas.sh [build folder]
set -euo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
build=${1:-$here/../../build}
bench="$build/bin/tablebuilder_csv_bench"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$bench" --benchmark_counters_tabular=true
for rows in 100000 1000000; do
    "$bench" generate "$work/table.csv" "$rows"
    echo "$rows rows, $(stat -c %s "$work/table.csv") bytes:"
    "${PYTHON:-/usr/bin/python3}" "$here/pandas_csv_html.py" "$work/table.csv" "$work/table.htm" "${PANDAS_RUNS:-1}"
done
