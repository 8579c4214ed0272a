#!/bin/bash
# Installs what is missing, builds everything and runs all tests. Arguments go to ctest.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

tools/install-packages.sh --tests
cmake --preset default --log-level=WARNING
cmake --build --preset default
ctest --preset default --parallel "$(nproc)" --no-tests=error "$@"
