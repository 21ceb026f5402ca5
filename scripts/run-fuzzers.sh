#!/usr/bin/env bash
# Runs every fuzz target in BUILD_DIR for SECONDS each, on its seed corpus.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build/fuzz}
SECONDS_EACH=${2:-20}
found=0
for target in "$BUILD_DIR"/tests/fuzz/*Fuzz; do
    [ -x "$target" ] || continue
    found=1
    name=$(basename "$target")
    corpus="tests/fuzz/corpus/${name%Fuzz}"
    work=$(mktemp -d)
    [ -d "$corpus" ] && cp -r "$corpus"/. "$work"/
    echo "fuzz: $name for ${SECONDS_EACH}s"
    "$target" -max_total_time="$SECONDS_EACH" -max_len=65536 -print_final_stats=1 "$work" 2>&1 | tail -n 3
    rm -rf "$work"
done
[ "$found" -eq 1 ] || { echo "no fuzz targets were built"; exit 1; }
