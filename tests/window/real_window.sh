#!/usr/bin/env bash
# Starts the shipped game on the current display, clicks through it, and checks each way in which it starts and ends.
# usage: real_window.sh GAME
set -euo pipefail

game=$(realpath "$1")
here=$(dirname "$(realpath "$0")")
folder=$(mktemp -d)
pid=
trap '[ -z "$pid" ] || kill -9 "$pid" 2>/dev/null; rm -rf "$folder"' EXIT
cd "$folder"

# shellcheck source=common.sh
source "$here/common.sh"
options=(--save-dir save --settings settings.toml)

start() {
    "$game" "${options[@]}" >log 2>&1 &
    pid=$!
    # The daily ladder asks the clock as soon as the main scene runs.
    eventually grep -q "기기 시간 사용" log
    window=$(xdotool search --name "Pearl Pier" | tail -n 1)
    xdotool windowfocus "$window"
}

click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1 2>/dev/null
}

has_ended() {
    ! kill -0 "$pid" 2>/dev/null
}

ends_cleanly() {
    eventually has_ended
    wait "$pid" || fail "the game ended with status $?"
    pid=
}

is_saved() {
    [ "$(sqlite3 save/save.db "SELECT count(*) FROM entries WHERE key = '$1'")" = 1 ]
}

# The clock is asked again when the title has gone.
tap_title_away() {
    click 320 300
    grep -q "서버 시간 가져오기 실패" log
}

leave_by_the_dialog() {
    xdotool key Escape
    sleep 0.3
    click 205 675
    has_ended
}

env -u DISPLAY -u WAYLAND_DISPLAY "$game" "${options[@]}" >log 2>&1 && fail "it ran without a display"
grep -q "no display" log || fail "it did not say that there is no display"

start
# Without a display, so that no message box waits to be closed (failure_box.sh looks at the box).
env -u DISPLAY -u WAYLAND_DISPLAY "$game" "${options[@]}" >second.log 2>&1 && fail "a second game ran on the same save"
grep -q "already running" second.log || fail "the second game did not say why it stopped"
kill -TERM "$pid"
ends_cleanly
is_saved COIN || fail "SIGTERM did not save"

# Without OpenGL.
export SDL_RENDER_DRIVER=software
start
kill -HUP "$pid"
ends_cleanly
unset SDL_RENDER_DRIVER

start
eventually tap_title_away
eventually leave_by_the_dialog
ends_cleanly
is_saved end_time || fail "the exit dialog did not save"
