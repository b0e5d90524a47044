#!/usr/bin/env bash
# Plays the real game under a virtual display into the middle of a round and captures its
# table as docs/screenshot.png.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh xvfb xdotool imagemagick x11-utils libxcb1-dev pkgconf
scripts/build.sh >/dev/null

display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 1280x760x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$game" "$xvfb" 2>/dev/null || true' EXIT
export DISPLAY=$display
sleep 1

build/app/kullerzahl >/dev/null 2>&1 &
game=$!
xdotool search --sync --name '^Kullerzahl$' >/dev/null
sleep 1
table=$(xdotool search --name '^Kullerzahl$' | head -1)
# There is no window manager to move the focus: give it to the dice window while one is open.
press() {
    local target
    target=$(xdotool search --onlyvisible --name '^Kullerzahl - Würfeln$' 2>/dev/null | head -1 || true)
    xdotool windowfocus --sync "${target:-$table}"
    xdotool key --clearmodifiers "$1"
    sleep "${2:-0.3}"
}

dice_open() { xdotool search --onlyvisible --name '^Kullerzahl - Würfeln$' >/dev/null 2>&1; }

# Each "Return" presses the focused button: seat 2 throws until "Fertig" (every throw takes
# 1.1 s), the computer answers, then seat 2 plays its turn of the next round.
for round in 1 2; do
    press Return 1.6              # seat 2's button; the first throw starts by itself
    while dice_open; do
        press Return 1.6          # the next throw, or "Fertig" once it has the focus
    done
    [ "$round" = 2 ] && break
    press Return 0.6              # the computer's turn
done

mkdir -p docs
import -window "$table" -frame docs/screenshot.png 2>/dev/null || import -window root -crop 1118x640+0+0 docs/screenshot.png
echo "docs/screenshot.png"
