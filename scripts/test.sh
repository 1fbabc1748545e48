#!/usr/bin/env bash
# Builds everything and runs every test: once as built for use, and once more under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/deps.sh"
jobs=$(nproc)
# Line tables are all the debug information a test failure or a sanitizer's report needs,
# and they build faster than the full; ccache, where it is installed, keeps what was built.
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)

# The benchmarks are built too, so that a change that breaks them is found here; said
# outright, since scripts/run.sh may have left them out of the same build folder.
cmake -S "$top" -B "$top/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DPLENK_BENCH=ON -DBUILD_TESTING=ON "${launcher[@]}" >/dev/null
cmake --build "$top/build" -j"$jobs"
(cd "$top/build" && ctest --output-on-failure -j"$jobs")

cmake -S "$top" -B "$top/build-asan" -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS_DEBUG="-g1" -DPLENK_SANITIZE=ON -DPLENK_BENCH=OFF -DBUILD_TESTING=ON "${launcher[@]}" >/dev/null
cmake --build "$top/build-asan" -j"$jobs"
(cd "$top/build-asan" && ctest --output-on-failure -j"$jobs")
