#!/usr/bin/env bash
# Installs what is missing, builds, and runs all tests (on Qt's offscreen platform: no display
# needed); checks the Debian package; then builds the same tests with AddressSanitizer and
# UndefinedBehaviorSanitizer and runs them again, where any finding fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
# The desktop tests run on a virtual X screen with a window manager; the benchmarks' first-frame
# waiter speaks to X itself; the looks are tested under the Adwaita styles too; the screen-reader
# tests switch Qt's accessibility on through its private API.
scripts/install-deps.sh desktop-file-utils appstream xvfb openbox xdotool x11-utils libxcb1-dev pkgconf adwaita-qt6 qt6-base-private-dev libxkbcommon-dev
scripts/build.sh
ctest --test-dir build --output-on-failure

# The Debian package, unpacked and checked.
scripts/package.sh

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DKUZ_SANITIZE=ON -DKUZ_WERROR=ON >/dev/null
cmake --build build-asan -j"$(nproc)" >/dev/null
ASAN_OPTIONS=detect_leaks=1:halt_on_error=1 LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
    ctest --test-dir build-asan --output-on-failure
