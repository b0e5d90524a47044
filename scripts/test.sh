#!/usr/bin/env bash
# Installs what is missing, builds, and runs all tests (on Qt's offscreen platform: no display needed).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/build.sh
ctest --test-dir build --output-on-failure
