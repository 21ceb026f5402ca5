#!/usr/bin/env bash
# Builds and runs every check: code style, the SDL boundary, the sanitizer build with every test,
# the game-data validation and a short run of each fuzz target.
set -euo pipefail
cd "$(dirname "$0")/.."
JOBS=$(nproc)

bash scripts/install-deps.sh

echo "== code style"
bash scripts/check-format.sh

echo "== SDL stays inside src/platform/sdl"
bash scripts/check-sdl-boundary.sh

echo "== sanitizer build and tests"
cmake --preset asan
cmake --build --preset asan -j "$JOBS"
ctest --preset asan -j "$JOBS"

echo "== game data"
./build/asan/wyrmforge --validate-data

echo "== fuzzing (short runs)"
cmake --preset fuzz
cmake --build --preset fuzz -j "$JOBS"
bash scripts/run-fuzzers.sh build/fuzz 20
