#!/usr/bin/env bash
# Installs what is missing, builds, and runs all tests (on Qt's offscreen platform: no display
# needed); checks the Debian package; then builds the same tests with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs them again, where any finding fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
# The desktop tests run on a virtual X screen with a window manager; the benchmarks' first-frame
# waiter speaks to X itself; the looks are tested under the Adwaita styles too; the screen-reader
# tests switch Qt's accessibility on through its private API.
scripts/install-deps.sh desktop-file-utils appstream xvfb openbox xdotool wmctrl x11-utils libxcb1-dev pkgconf adwaita-qt6 qt6-base-private-dev libxkbcommon-dev
# The program itself keeps to Qt's public API (only tests reach into Qt's private parts).
if grep -rnE '#include <(qpa/|.*_p\.h>)|GuiPrivate' app table dice help widgets words access desktop rules; then
    echo "FAIL: the program uses Qt's private API, which ties it to one Qt release" >&2
    exit 1
fi
scripts/build.sh
ctest --test-dir build --output-on-failure

# The Debian package, unpacked and checked.
scripts/package.sh

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DKUZ_SANITIZE=ON -DKUZ_WERROR=ON >/dev/null
cmake --build build-asan -j"$(nproc)" >/dev/null
# The leak checker's tracking of plugins' thread-local blocks guesses glibc's layout from an
# address' alignment; where the guess is wrong (it depends on where the build's code lands), it
# reads a bogus range and crashes after all tests of a suite have passed. Plugins' thread-local
# blocks are left unscanned instead; static thread-local storage and stacks still are.
ASAN_OPTIONS=detect_leaks=1:halt_on_error=1:intercept_tls_get_addr=0 LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan --output-on-failure --exclude-regex '^orca_' # Orca's rounds ran above
