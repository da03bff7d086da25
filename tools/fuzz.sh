#!/usr/bin/env bash
# Builds and runs each libFuzzer target under tests/fuzz for a short time (clang only).
set -uo pipefail
build=${1:-build}
secs=${FUZZ_SECONDS:-20}
shopt -s nullglob
targets=(tests/fuzz/*_fuzz.cpp)
[ ${#targets[@]} -eq 0 ] && exit 0
if ! command -v clang++ >/dev/null; then
  echo "fuzz: clang++ not found, fuzz targets skipped"; exit 0
fi
cmake -S tests/fuzz -B "$build/fuzz" -DCMAKE_CXX_COMPILER=clang++ -DNC_ROOT="$PWD" >/dev/null || exit 1
cmake --build "$build/fuzz" -j "$(nproc)" >/dev/null || { echo "fuzz: build failed"; exit 1; }
rc=0
for t in "${targets[@]}"; do
  name=$(basename "$t" .cpp)
  corpus="$build/fuzz/corpus-$name"; mkdir -p "$corpus"
  echo "fuzz: $name for ${secs}s"
  "$build/fuzz/$name" -max_total_time="$secs" -print_final_stats=0 "$corpus" > "$build/fuzz/$name.log" 2>&1 \
    || { echo "fuzz: $name FAILED (see $build/fuzz/$name.log)"; tail -n 30 "$build/fuzz/$name.log"; rc=1; }
done
exit $rc
