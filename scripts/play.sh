#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh >/dev/null
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Kullerzahl needs a graphical desktop, and this session has no display (DISPLAY and WAYLAND_DISPLAY are unset)." >&2
    exit 1
fi
# The dice pictures are read from ./dices, so the game runs from the project's folder.
exec build/app/kullerzahl
