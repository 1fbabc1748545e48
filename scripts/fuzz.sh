#!/usr/bin/env bash
# Builds the libFuzzer targets of the file readers with clang (in build-fuzz/) and runs each
# for SECONDS (60 unless given), starting from the sample puzzles, a crossword with all
# that today's crosswords hold (tests/fuzz/seeds), the settings file and the bylines file. The corpus each target grows is kept in build-fuzz/fuzz/corpus/<target>, so
# later runs go on from it; a failing input is saved in build-fuzz/fuzz/ as crash-* or
# leak-*. Prints the executions of each target; fails when any target found a fault.
#
#   scripts/fuzz.sh [SECONDS]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-60}
"$top/scripts/deps.sh" clang libclang-rt-dev
build="$top/build-fuzz"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)

CC=clang CXX=clang++ cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPLENK_FUZZ=ON -DPLENK_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" -j"$(nproc)" --target fuzz_targets samples plenkconv

# Seeds: the samples in every format, today's crossword in every format, the .plz files
# made from .puz and .ipuz (with a trailer), the settings file, the bylines file after a
# puzzle's name.
seeds="$build/fuzz/seeds"
rm -rf "$seeds"
mkdir -p "$seeds"/{plz,trailer,puz,ipuz,profile,bylines}
convert() { ASAN_OPTIONS=detect_leaks=0 "$build/bin/plenkconv" "$1" "$2" >/dev/null; }
for plz in "$build"/bin/puzzles/*.plz; do
  name=$(basename "$plz" .plz)
  cp "$plz" "$seeds/plz/"
  convert "$plz" "$seeds/puz/$name.puz"
  convert "$plz" "$seeds/ipuz/$name.ipuz"
  convert "$seeds/puz/$name.puz" "$seeds/trailer/$name.plz"
done
cp "$top/tests/fuzz/seeds/today.ipuz" "$seeds/ipuz/"
convert "$seeds/ipuz/today.ipuz" "$seeds/trailer/today.plz"
convert "$seeds/trailer/today.plz" "$seeds/puz/today.puz"
cp "$seeds/trailer/today.plz" "$seeds/plz/"
cp "$top/puzzles/plenkapp.ini" "$seeds/profile/"
{ echo MEADOW; cat "$build/bin/puzzles/plenk.bys"; } > "$seeds/bylines/plenk.bys"

# The settings, bylines and .plz targets go through files: keep them in memory when we can,
# each target in a folder of its own, taken away after it (the targets take away their own
# folders when they end, but not when they stop on a fault).
scratch_root=${TMPDIR:-/tmp}
[ -d /dev/shm ] && [ -w /dev/shm ] && scratch_root=/dev/shm
scratch=
trap '[ -n "$scratch" ] && rm -rf "$scratch"' EXIT
declare -A seed_of=([fuzz_plz]=plz [fuzz_trailer]=trailer [fuzz_puz]=puz [fuzz_ipuz]=ipuz [fuzz_profile]=profile
                   [fuzz_bylines]=bylines)
failed=0
summary=()
for target in fuzz_plz fuzz_trailer fuzz_profile fuzz_bylines fuzz_puz fuzz_ipuz; do
  corpus="$build/fuzz/corpus/$target"
  mkdir -p "$corpus"
  echo "== $target for $seconds s"
  log="$build/fuzz/$target.log"
  scratch=$(mktemp -d "$scratch_root/plenk-fuzz.XXXXXX")
  if (cd "$build/fuzz" && TMPDIR="$scratch" ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen \
        "./$target" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=4096 \
        "$corpus" "$seeds/${seed_of[$target]}" >"$log" 2>&1); then
    result=ok
  else
    result=FAILED
    failed=1
    tail -n 40 "$log"
  fi
  rm -rf "$scratch"
  scratch=
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
  summary+=("$target: $runs executions, $result")
done
printf '%s\n' "${summary[@]}"
exit $failed
