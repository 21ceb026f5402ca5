#!/usr/bin/env bash
# Installs what is missing, builds the game (release) and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh
cmake --preset release
cmake --build --preset release --target wyrmforge
exec ./build/release/wyrmforge "$@"
