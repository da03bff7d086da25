#!/usr/bin/env bash
# Builds every libFuzzer target tests/fuzz/*_fuzz.cpp (clang, address and undefined-behaviour
# sanitizers) and runs each for FUZZ_SECONDS (default 5; `make fuzz` gives 300). Crashes land in
# <build>/fuzz/ beside each target's log; a run that finds one fails.
set -uo pipefail
build=${1:-build}
secs=${FUZZ_SECONDS:-5}
jobs=${FUZZ_JOBS:-4}
shopt -s nullglob
targets=(tests/fuzz/*_fuzz.cpp)
[ ${#targets[@]} -eq 0 ] && exit 0
if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ not found, fuzz targets skipped"; exit 0
fi
echo "fuzz: building ${#targets[@]} targets with clang, ASan and UBSan in $build/fuzz"
cmake -S tests/fuzz -B "$build/fuzz" -DCMAKE_CXX_COMPILER=clang++ -DNC_ROOT="$PWD" >/dev/null || exit 1
cmake --build "$build/fuzz" -j "$jobs" > "$build/fuzz/build.log" 2>&1 \
  || { echo "fuzz: build failed"; tail -n 30 "$build/fuzz/build.log"; exit 1; }
rc=0
for t in "${targets[@]}"; do
  name=$(basename "$t" .cpp)
  corpus="$build/fuzz/corpus-$name"; mkdir -p "$corpus"
  echo "fuzz: $name for ${secs}s"
  "$build/fuzz/$name" -max_total_time="$secs" -print_final_stats=0 -artifact_prefix="$build/fuzz/$name-" \
      "$corpus" > "$build/fuzz/$name.log" 2>&1 \
    || { echo "fuzz: $name FAILED (see $build/fuzz/$name.log)"; tail -n 30 "$build/fuzz/$name.log"; rc=1; }
done
exit $rc
