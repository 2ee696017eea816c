#!/usr/bin/env bash
# Runs every benchmark of a build folder and prints the figures side by side.
set -euo pipefail
build=${1:-build}
"$build/bench/machine_bench" --benchmark_min_time=0.2
