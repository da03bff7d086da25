#!/usr/bin/env bash
# Builds every libFuzzer target tests/fuzz/*_fuzz.cpp (clang, address and undefined-behaviour
# sanitizers) and runs each for FUZZ_SECONDS (default 5; `make fuzz` gives 300), FUZZ_PARALLEL at
# once (default 1; `make fuzz` runs 3). Crashes land in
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
# FUZZ_PARALLEL targets run at once (make fuzz: 3); each one's executions and coverage are told
# when it ends, from libFuzzer's final statistics.
parallel=${FUZZ_PARALLEL:-1}
run_one() {
  local name=$1 corpus="$build/fuzz/corpus-$1" log="$build/fuzz/$1.log" rc=0
  mkdir -p "$corpus"
  "$build/fuzz/$name" -max_total_time="$secs" -print_final_stats=1 -artifact_prefix="$build/fuzz/$name-" \
      "$corpus" > "$log" 2>&1 || rc=$?
  local runs cov ft
  runs=$(grep -Eo 'stat::number_of_executed_units: [0-9]+' "$log" | grep -Eo '[0-9]+$' || echo "?")
  cov=$(grep -Eo 'cov: [0-9]+' "$log" | tail -n 1 | grep -Eo '[0-9]+$' || echo "?")
  ft=$(grep -Eo 'ft: [0-9]+' "$log" | tail -n 1 | grep -Eo '[0-9]+$' || echo "?")
  if [ "$rc" -ne 0 ]; then
    echo "fuzz: $name FAILED after ${secs}s (see $log)"; tail -n 30 "$log"; return 1
  fi
  echo "fuzz: $name ${secs}s: $runs executions, coverage $cov edges, $ft features, corpus $(ls "$corpus" | wc -l) inputs"
}
rc=0
pids=()
for t in "${targets[@]}"; do
  name=$(basename "$t" .cpp)
  echo "fuzz: $name for ${secs}s"
  run_one "$name" &
  pids+=($!)
  if [ ${#pids[@]} -ge "$parallel" ]; then
    wait "${pids[0]}" || rc=1
    pids=("${pids[@]:1}")
  fi
done
for p in "${pids[@]}"; do wait "$p" || rc=1; done
exit $rc
