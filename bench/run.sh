#!/usr/bin/env bash
# Builds what the benchmarks need and prints one table of start-up, memory and dice timings.
#   bench/run.sh               the whole table
#   bench/run.sh --startup     start-up against a bare Qt window only
#   bench/run.sh --breakdown   where the game's start-up goes
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh xvfb python3 libxcb1-dev pkgconf
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DKUZ_BENCHMARKS=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build build-bench -j"$(nproc)" >/dev/null
exec python3 bench/report.py build-bench "$@"
