#!/bin/bash
# Installs what is missing, builds the game and starts it. Arguments go to the game.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

(
    cd "$root"
    tools/install-packages.sh
    cmake --preset default --log-level=WARNING
    cmake --build --preset default --target pearl-pier assets
)
exec "$root/build/pearl-pier" "$@"
