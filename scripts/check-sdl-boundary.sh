#!/usr/bin/env bash
# The game never includes SDL: only the window layer in src/platform/sdl/ may.
set -euo pipefail
cd "$(dirname "$0")/.."
offenders=$(git ls-files -- 'src/*' 'tests/*' 'bench/*' 'tools/*' | grep -v '^src/platform/sdl/' |
    xargs grep -lE '#\s*include\s*[<"]SDL' || true)
if [ -n "$offenders" ]; then
    echo "SDL is included outside src/platform/sdl/:"
    echo "$offenders"
    exit 1
fi
echo "check-sdl-boundary: SDL is only in src/platform/sdl/"
