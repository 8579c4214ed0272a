#!/bin/bash
# Lets the bot play a whole game, and holds its timeline against the pace that src/scene/balance.h is tuned to.
set -euo pipefail

"$1" --bot --seed "${2:-1}" | awk '
    function expect(milestone, earliest, latest) {
        if (milestone in hours && hours[milestone] >= earliest && hours[milestone] <= latest) return
        printf "%s should come between %g and %g hours\n", milestone, earliest, latest
        failed = 1
    }
    { print; hours[$1] = $2 }
    END {
        expect("first_hire", 0, 5 / 60)
        expect("house_1", 0, 20 / 60)
        expect("client_1", 0, 3)
        expect("ending_1", 8, 30)
        expect("ending_2", 8, 60)
        expect("complete", 8, 60)
        exit failed
    }'
