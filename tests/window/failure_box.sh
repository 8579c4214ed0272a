#!/usr/bin/env bash
# Starts the shipped game in each way that cannot work, and checks that it says why in a message box as well as on
# standard error, waits for the box to be closed, and then ends with a failure; and that without a display it only
# prints. usage: failure_box.sh GAME
set -euo pipefail

game=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
folder=$(mktemp -d)
pids=()
trap 'for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null || true; done; rm -rf "$folder"' EXIT
cd "$folder"

# shellcheck source=common.sh
source "$here/common.sh"

# The box names itself in UTF-8, which `xdotool search` does not read, so the windows are looked at one by one.
find_box() {
    box=
    for window in $(xwininfo -root -children | awk '$2 == "\"Pearl" && $3 == "Pier\":" { print $1 }'); do
        if xprop -id "$window" _NET_WM_WINDOW_TYPE | grep -q _NET_WM_WINDOW_TYPE_DIALOG; then
            box=$window
            return 0
        fi
    done
    return 1
}

has_ended() {
    ! kill -0 "$1" 2>/dev/null
}

# Starts the game with the given options and expects the box, then the message and the failure once it is closed.
fails_with_box() {
    local message=$1
    shift
    "$game" "$@" >log 2>&1 &
    local pid=$!
    pids+=("$pid")
    eventually find_box
    sleep 0.5
    has_ended "$pid" && fail "it did not wait for the box to be closed ($message)"
    xdotool windowfocus "$box" key Return
    eventually has_ended "$pid"
    local status=0
    wait "$pid" || status=$?
    ((status != 0)) || fail "it ended well after: $message"
    grep -qF "$message" log || fail "it did not print: $message"
    find_box && fail "the box stayed ($message)"
    return 0
}

fails_with_box "unknown option --fast" --fast

echo 'url = [' >broken.toml
fails_with_box "broken.toml" --settings broken.toml

touch not-a-folder
fails_with_box "not-a-folder" --save-dir not-a-folder --settings settings.toml

# A second game on the save of one that runs.
"$game" --save-dir save --settings settings.toml >first.log 2>&1 &
first=$!
pids+=("$first")
eventually grep -q "기기 시간 사용" first.log
fails_with_box "another game is already running with the save" --save-dir save --settings settings.toml
kill -TERM "$first"
eventually has_ended "$first"

# Without a display there is nobody to close a box: it prints and ends at once.
status=0
env -u DISPLAY -u WAYLAND_DISPLAY timeout 20 "$game" --fast >log 2>&1 || status=$?
((status == 1)) || fail "without a display it ended with status $status"
grep -qF "unknown option --fast" log || fail "without a display it did not print why"
echo "passed"
