# What the tests of the shipped game in a window share: settings that keep it off the network, no sound device, and
# the patience to wait for it. Sourced from the test's own folder, once `game` names the program.

# Nothing listens on this port: the test stays off the network.
sed 's|^url = .*|url = "http://127.0.0.1:9/"|' "$(dirname "$game")/assets/settings.toml" >settings.toml
export ALSOFT_DRIVERS=null
# The display's drivers keep memory to the end; the game's own leaks are looked for in all the other tests.
export ASAN_OPTIONS=detect_leaks=0

fail() {
    echo "FAILED: $1"
    cat log 2>/dev/null || true
    exit 1
}

# Tries a command ten times a second for a minute.
eventually() {
    for _ in $(seq 600); do
        "$@" && return
        sleep 0.1
    done
    fail "never: $*"
}
