#!/bin/bash
# Builds the benchmarks and runs them on a virtual display. Arguments go to Google Benchmark: --benchmark_filter=Logic
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

tools/install-packages.sh --tests
cmake --preset default --log-level=WARNING
cmake --build --preset default --target run-benchmarks
# The game's log would drown the table.
xvfb-run -a -s "-screen 0 1280x1024x24" sh -c 'build/run-benchmarks "$@" 2>build/benchmarks.log' sh "$@"
