#!/usr/bin/env bash
# Builds the Release program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh

build=build/release
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZQ8_TESTS=OFF -DZQ8_BENCH=OFF
cmake --build "$build" --parallel "$(nproc)" --target ZQ8Editor
exec "$build/source/ZQ8Editor" "$@"
