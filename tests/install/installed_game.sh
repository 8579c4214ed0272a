#!/usr/bin/env bash
# Installs the built game into a new prefix, checks the desktop entry, the icons and the software centre's record, and
# starts the installed game through a link from another folder on the current display.
# usage: installed_game.sh BUILD_DIR
set -euo pipefail

build=$(realpath "$1")
folder=$(mktemp -d)
pid=
prefix=$folder/prefix
id=org.example.PearlPier
# Every install writes the list of its files into the build; the one of a real install is kept.
manifest=$build/install_manifest.txt
[ ! -f "$manifest" ] || cp -p "$manifest" "$folder/manifest"
put_back() {
    [ -z "$pid" ] || kill -9 "$pid" 2>/dev/null
    if [ -f "$folder/manifest" ]; then mv "$folder/manifest" "$manifest"; else rm -f "$manifest"; fi
    rm -rf "$folder"
}
trap put_back EXIT
trap 'echo "FAILED: line $LINENO"' ERR

fail() {
    echo "FAILED: $1"
    [ ! -f "$folder/log" ] || cat "$folder/log"
    exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null
desktop_entry=$prefix/share/applications/$id.desktop
desktop-file-validate "$desktop_entry" || fail "the desktop entry is not valid"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" || fail "the metainfo is not valid"
appstreamcli validate-tree --no-net "$prefix" || fail "the installed tree is not valid"

# The entry starts the installed program and shows the icon that is installed in every size.
[ -x "$prefix/bin/pearl-pier" ] || fail "there is no program"
grep -qx "Exec=$prefix/bin/pearl-pier" "$desktop_entry" || fail "the entry does not start the installed program"
grep -qx "Icon=$id" "$desktop_entry" || fail "the entry names another icon"
grep -q "<svg" "$prefix/share/icons/hicolor/scalable/apps/$id.svg" || fail "there is no scalable icon"
for size in 16 22 24 32 48 64 128 256 512; do
    png=$prefix/share/icons/hicolor/${size}x$size/apps/$id.png
    [ -f "$png" ] || fail "there is no icon of $size pixels"
    measured=$(python3 -c 'import struct, sys; print(*struct.unpack(">II", open(sys.argv[1], "rb").read()[16:24]))' "$png")
    [ "$measured" = "$size $size" ] || fail "the icon of $size pixels measures $measured"
done

# The installed game reads its settings, fonts and sounds from the prefix and saves under XDG_DATA_HOME. Nothing
# listens on this port: the test stays off the network.
assets=$prefix/share/pearl-pier
sed -i 's|^url = .*|url = "http://127.0.0.1:9/"|' "$assets/settings.toml"
mkdir "$folder/elsewhere"
ln -s "$prefix/bin/pearl-pier" "$folder/elsewhere/game"
cd "$folder/elsewhere"
export XDG_DATA_HOME=$folder/data HOME=$folder/home ALSOFT_DRIVERS=null
# The display's drivers keep memory to the end; the game's own leaks are looked for in all the other tests.
export ASAN_OPTIONS=detect_leaks=0
./game >"$folder/log" 2>&1 &
pid=$!
for _ in $(seq 600); do
    grep -q "기기 시간 사용" "$folder/log" && break
    kill -0 "$pid" 2>/dev/null || fail "the installed game ended"
    sleep 0.1
done
grep -q "기기 시간 사용" "$folder/log" || fail "the installed game never asked the clock of its settings"

# A descriptor may close while it is being read: what is open stays open.
opened=$(find "/proc/$pid/fd" -type l -exec readlink {} + 2>/dev/null || true)
grep -q "^$assets/fonts/.*\.ttf$" <<<"$opened" || fail "no font was read from the prefix"
grep -q "^$assets/audio/.*\.ogg$" <<<"$opened" || fail "no sound was read from the prefix"

kill -TERM "$pid"
wait "$pid" || fail "the installed game ended with status $?"
pid=
[ "$(sqlite3 "$XDG_DATA_HOME/pearl-pier/save.db" "SELECT count(*) FROM entries WHERE key = 'COIN'")" = 1 ] ||
    fail "the installed game did not save under XDG_DATA_HOME"
echo "The installed game runs from $prefix and saves in $XDG_DATA_HOME/pearl-pier"
