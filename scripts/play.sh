#!/usr/bin/env bash
# Installs what is missing, builds the game (and nothing else) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
# Asked first: without a display there is no point in installing or building anything.
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Kullerzahl needs a graphical desktop, and this session has no display (DISPLAY and WAYLAND_DISPLAY are unset)." >&2
    exit 1
fi
scripts/install-deps.sh
if [ ! -x build/app/kullerzahl ]; then
    echo "Building Kullerzahl. The first start takes a few minutes on a small machine; later starts are immediate."
fi
# The game alone: the tests need packages that only the test command installs. A newer compiler's
# or Qt's warning must not keep a player from the game: warnings are errors only in the tests' builds.
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKUZ_WERROR=OFF -DBUILD_TESTING=OFF >/dev/null
cmake --build build -j"$(nproc)" --target kullerzahl
exec build/app/kullerzahl
