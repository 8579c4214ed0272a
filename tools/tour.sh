#!/bin/bash
# Writes the pictures of the tour, one folder a language. Set PLAYTEST to use another build's tool.
set -euo pipefail

if (($# == 0)); then
    echo "usage: tools/tour.sh DIR [Korean|English|Japanese...]" >&2
    exit 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
playtest=${PLAYTEST:-$root/build/playtest}
folder=$1
shift
(($# > 0)) || set -- Korean English Japanese

status=0
for language in "$@"; do
    mkdir -p "$folder/$language"
    for script in "$root"/tests/play/tour/*.play; do
        if ! report=$("$playtest" --language "$language" --pictures "$folder/$language" "$script" 2>&1); then
            echo "$language: $(tail -n 2 <<<"$report")" >&2
            status=1
        fi
    done
done
exit $status
