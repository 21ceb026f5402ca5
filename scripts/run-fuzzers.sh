#!/usr/bin/env bash
# Runs every fuzz target in BUILD_DIR for SECONDS each, starting from its seed corpus in
# tests/fuzz/corpus/<Target>/. A finding fails the run and its input is kept in build/fuzz-findings.
set -euo pipefail
cd "$(dirname "$0")/.."
BUILD_DIR=${1:-build/fuzz}
SECONDS_EACH=${2:-20}
FINDINGS=build/fuzz-findings
mkdir -p "$FINDINGS"
found=0
for target in "$BUILD_DIR"/tests/fuzz/*Fuzz; do
    [ -x "$target" ] || continue
    found=1
    name=$(basename "$target")
    corpus="tests/fuzz/corpus/${name%Fuzz}"
    work=$(mktemp -d)
    [ -d "$corpus" ] && cp -r "$corpus"/. "$work"/
    echo "fuzz: $name for ${SECONDS_EACH}s"
    if ! "$target" -max_total_time="$SECONDS_EACH" -max_len=65536 -print_final_stats=1 \
        -artifact_prefix="$FINDINGS/$name-" "$work" > "$work.log" 2>&1; then
        tail -n 60 "$work.log"
        echo "fuzz: $name found a fault; the input is in $FINDINGS"
        exit 1
    fi
    grep -E "stat::number_of_executed_units|stat::new_units_added" "$work.log" || true
    rm -rf "$work" "$work.log"
done
[ "$found" -eq 1 ] || { echo "no fuzz targets were built"; exit 1; }
