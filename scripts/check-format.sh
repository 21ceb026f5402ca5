#!/usr/bin/env bash
# Fails when a source file differs from .clang-format's style.
set -euo pipefail
cd "$(dirname "$0")/.."
FORMAT=$(command -v clang-format-14 || command -v clang-format)
mapfile -t files < <(git ls-files -- 'src/*.h' 'src/*.cpp' 'tests/*.h' 'tests/*.cpp' 'bench/*.h' 'bench/*.cpp' 'tools/*.h' 'tools/*.cpp')
"$FORMAT" --dry-run --Werror "${files[@]}"
echo "check-format: ${#files[@]} files follow the style"
