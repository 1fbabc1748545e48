#!/usr/bin/env bash
# Builds Plenwick and starts it, with the sample puzzles in reach of its Solve dialog.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh"
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$top/build" -j"$(nproc)"
cd "$top/build/bin/puzzles" 2>/dev/null || cd "$top/build/bin"
exec "$top/build/bin/plenkapp" "$@"
