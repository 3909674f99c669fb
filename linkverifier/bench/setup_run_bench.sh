#!/usr/bin/env bash
# Installs what linkverifier_run_bench needs beside the kit's own build, as root, then fetches
# linkinator 6 once through npx so that the first round does not time its download:
#   nginx                        serves the generated site on 127.0.0.1
#   linkchecker, npm             the checkers it is compared with
#   xvfb, xdotool                the real window on an X server of its own, and the user's keys and clicks
#   dbus-x11, at-spi2-core       the session bus (dbus-launch) and the accessibility bus and registry
#   python3-pyatspi              the listener that registers for the events as a screen reader does
#   orca                         a screen reader itself, run with its speech off
# None of it is needed by ./kit build or ./kit test; the benchmark is not among the tests.
#   linkverifier/bench/setup_run_bench.sh && build/bin/linkverifier_run_bench --benchmark_filter=CheckLinksWindow/
set -euo pipefail

packages=(nginx linkchecker xvfb xdotool dbus-x11 at-spi2-core python3-pyatspi orca)
# npm comes with Node.js; a machine that has npx from elsewhere does not need Debian's.
command -v npx >/dev/null || packages+=(npm)
missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
if [[ ${#missing[@]} -gt 0 ]]; then
    if [[ $(id -u) -ne 0 ]]; then
        echo "setup_run_bench: install them with: sudo apt-get install -y ${missing[*]}" >&2
        exit 1
    fi
    echo "setup_run_bench: installing ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
npx --yes --package=linkinator@6 -- which linkinator >/dev/null
