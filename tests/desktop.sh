#!/usr/bin/env bash
# Runs a command on a real X desktop of its own: a virtual screen (Xvfb) with a window manager
# (openbox), so that minimising, stacking, frames and focus behave as they do for a player.
# Usage: desktop.sh COMMAND [ARGS...]   (DISPLAY is set for the command)
# KUZ_SCREEN sets the screen's size and depth (1400x900x24 unless given).
set -euo pipefail
workdir=$(mktemp -d)
xvfb=; wm=
cleanup() {
    [ -n "$wm" ] && kill "$wm" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
    wait 2>/dev/null || true
    rm -rf "$workdir"
}
trap cleanup EXIT

# Xvfb picks a free display and writes its number to the pipe.
mkfifo "$workdir/display"
Xvfb -displayfd 5 -screen 0 "${KUZ_SCREEN:-1400x900x24}" -nolisten tcp 5>"$workdir/display" >/dev/null 2>&1 &
xvfb=$!
read -r -t 20 number <"$workdir/display" || { echo "desktop.sh: Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$number

# The window manager may take long to come up on a busy machine: it is waited for as long as it
# needs (within a minute), and it must be the one started here, on this server.
openbox --sm-disable >"$workdir/openbox.log" 2>&1 &
wm=$!
ours() { xprop -root _OPENBOX_PID 2>/dev/null | grep -q "= $wm\$"; }
for _ in $(seq 600); do
    ours && break
    if ! kill -0 "$wm" 2>/dev/null; then
        echo "desktop.sh: openbox exited before it managed display $DISPLAY:" >&2
        cat "$workdir/openbox.log" >&2
        exit 1
    fi
    sleep 0.1
done
if ! ours; then
    echo "desktop.sh: openbox (pid $wm) runs but has not taken display $DISPLAY within 60 s" \
         "(_OPENBOX_PID: $(xprop -root _OPENBOX_PID 2>&1))" >&2
    exit 1
fi

"$@"
