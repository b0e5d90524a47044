#!/usr/bin/env bash
# Configures and builds the game, its tests and its benchmarks (built so that they cannot rot
# unnoticed; bench/run.sh runs them) into build/.
set -euo pipefail
cd "$(dirname "$0")/.."
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKUZ_WERROR=ON -DKUZ_BENCHMARKS=ON -DBUILD_TESTING=ON >/dev/null
cmake --build build -j"$(nproc)"
