#!/usr/bin/env bash
# Installs the build into a scratch prefix and plays the first throw with the installed game on
# a real desktop, started from a folder of the player's: with no dices/ there the installed
# pictures are used and no error is reported; with an empty dices/ there, that folder is still
# the one read, and its missing picture is reported.
# Usage: desktop.sh check_installed_game.sh <build-dir>
set -euo pipefail
build=$1
scratch=$(mktemp -d)
game=
trap '[ -n "$game" ] && kill "$game" 2>/dev/null; rm -rf "$scratch"' EXIT
cmake --install "$build" --prefix "$scratch/usr" >/dev/null
fail() { echo "FAIL: $*" >&2; exit 1; }

# The visible top-level windows of the game titled exactly $1.
windows() { xdotool search --all --onlyvisible --pid "$game" --name "^$1\$" 2>/dev/null | wc -l; }

# Starts the game in folder $1, presses "Würfeln!" and lets the first throw run out; prints
# in $titled how many windows titled "Kullerzahl" are up then (the table, plus one for an error
# report).
first_throw() {
    (cd "$1" && exec env QT_QPA_PLATFORM=xcb "$scratch/usr/bin/kullerzahl") >/dev/null 2>&1 &
    game=$!
    local table
    table=$(xdotool search --sync --onlyvisible --pid "$game" --name '^Kullerzahl$' | head -1)
    # Seat 2's "Würfeln!" has the focus at start; Enter presses it.
    for _ in 1 2 3; do
        xdotool windowactivate --sync "$table"
        sleep 0.5
        xdotool key --clearmodifiers Return
        for _ in $(seq 30); do
            [ "$(windows 'Kullerzahl - W.*')" -ge 1 ] && break 2
            sleep 0.1
        done
    done
    [ "$(windows 'Kullerzahl - W.*')" -eq 1 ] || fail "the rolling window did not open"
    sleep 2 # ten ticks of 100 ms, and time for a report to come up
    titled=$(windows Kullerzahl)
    kill "$game"; wait "$game" 2>/dev/null || true; game=
}

mkdir "$scratch/home"
first_throw "$scratch/home"
[ "$titled" -eq 1 ] || fail "a throw started outside the game's folder reported an error"

mkdir -p "$scratch/own/dices"
first_throw "$scratch/own"
[ "$titled" -eq 2 ] || fail "an empty dices/ in the working folder was passed over"
echo "1 passed, 0 failed"
