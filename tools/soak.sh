#!/usr/bin/env bash
# Plays the soak on each seed in its own fresh data folder, a few at once, then kills three soaks
# on one folder, each at a moment drawn from the seeds (kill -9), and restarts one on that folder. Prints each seed's result and
# coverage, and the failures with their reports; exits non-zero when any seed failed. With
# SOAK_KNOWN set to a list of known faults, those are told and the soak plays on. With SOAK_ERRAND
# set (quit-game, continue, ...), every errand the seeds' players set out on heads for that one.
#   tools/soak.sh BINARY OUT_DIR MINUTES JOBS SEED...
set -uo pipefail
bin=$1 out=$2 minutes=$3 jobs=$4
shift 4
mkdir -p "$out"
out=$(cd "$out" && pwd)
known=()
[ -n "${SOAK_KNOWN:-}" ] && known=(--soak-known "$(cd "$(dirname "$SOAK_KNOWN")" && pwd)/$(basename "$SOAK_KNOWN")")
export SOAK_KNOWN_ARGS="${known[*]}"
export SOAK_ERRAND_ARGS=${SOAK_ERRAND:+--soak-errand $SOAK_ERRAND}
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
run_seed() {
    local seed=$1 data
    data=$(mktemp -d "$out/data-$seed-XXXXXX")
    "$bin" --soak "$seed" --soak-minutes "$minutes" $SOAK_KNOWN_ARGS $SOAK_ERRAND_ARGS --data-dir "$data" --soak-out "$out" >"$out/seed-$seed.log" 2>&1
    local rc=$?
    # A sanitizer's report is a failure whatever the exit code.
    if grep -qE "ERROR: (Address|Leak)Sanitizer|runtime error:" "$out/seed-$seed.log"; then rc=5; fi
    echo "$rc" >"$out/seed-$seed.rc"
}
export -f run_seed
export bin out minutes
echo "soak: $bin, $minutes min of game time for each of seeds $*, $jobs at once${SOAK_ERRAND:+, every errand towards $SOAK_ERRAND}; output in $out"
start=$(date +%s)
printf '%s\n' "$@" | xargs -P "$jobs" -I{} bash -c 'run_seed {}'
failed=0
for seed in "$@"; do
    rc=$(cat "$out/seed-$seed.rc" 2>/dev/null || echo 1)
    grep -E "^soak( coverage| time| data)?:" "$out/seed-$seed.log" | grep -v "^soak: saved\|^soak: gone\|^soak: writes on their way" | sed "s/^/  [$seed] /"
    if [ "$rc" != 0 ]; then
        failed=$((failed + 1))
        echo "  [$seed] FAILED (exit $rc); log $out/seed-$seed.log"
        grep -E "^(soak: seed .*frame|soak: the game crashed|SUMMARY:|.*runtime error:)" "$out/seed-$seed.log" | head -5 | sed "s/^/  [$seed]   /"
    fi
done
# The kill test: a soak killed from outside at a random moment, then restarted on its folder.
# timeout waits for the game it killed (--foreground): killed with its process group instead, it
# left the game to be reaped later by whoever adopted it, and a restart in that moment found the
# dead writer's process still there and rightly kept its fresh temporary file.
# The killed runs' seeds and moments come from this soak's seeds, so that each soak kills runs of
# its own and the same command line kills the same runs at the same moments again: round r plays
# the r-th seed (round the list again when there are fewer) moved up by r million, and the restart
# the first seed moved up by four million (a seed wraps at 2^32).
seeds=("$@")
[ ${#seeds[@]} -gt 0 ] || seeds=(0)
RANDOM=${seeds[0]}
kill_seeds=() kill_after=()
for round in 1 2 3; do
    kill_seeds+=("$(( (seeds[(round - 1) % ${#seeds[@]}] + round * 1000000) % 4294967296 ))")
    kill_after+=("$((RANDOM % 20 + 5))")
done
restart_seed=$(( (seeds[0] + 4000000) % 4294967296 ))
data=$(mktemp -d "$out/data-kill-XXXXXX")
for round in 1 2 3; do
    echo "kill round $round: seed ${kill_seeds[round - 1]}, killed with kill -9 after ${kill_after[round - 1]} s" >"$out/kill-$round.log"
    timeout --foreground -s KILL "${kill_after[round - 1]}" "$bin" --soak "${kill_seeds[round - 1]}" --soak-minutes "$minutes" $SOAK_KNOWN_ARGS $SOAK_ERRAND_ARGS \
        --data-dir "$data" --soak-out "$out" >>"$out/kill-$round.log" 2>&1
done
kills="seeds ${kill_seeds[*]} killed with kill -9 after ${kill_after[*]} s and a restart on seed $restart_seed"
if ! "$bin" --soak "$restart_seed" --soak-minutes 1 $SOAK_KNOWN_ARGS $SOAK_ERRAND_ARGS --data-dir "$data" --soak-out "$out" >"$out/kill-restart.log" 2>&1; then
    failed=$((failed + 1))
    echo "  [kill] FAILED ($kills on the same folder): the restart after kill -9 found a fault; log $out/kill-restart.log"
    grep -E "^soak: seed .*frame" "$out/kill-restart.log" | head -3 | sed "s/^/  [kill]   /"
else
    echo "  [kill] $kills on the same folder: no failure"
fi
# The replays of faults not mended yet: one that now runs clean is ready to move up.
for script in tests/app/nightcafe/soak/expected/*.input; do
    [ -e "$script" ] || continue
    name=$(basename "$script" .input)
    if "$bin" --headless --soak-check --input "$script" --data-dir "$(mktemp -d "$out/data-replay-XXXXXX")" \
        >"$out/replay-$name.log" 2>&1; then
        echo "  [replay] $name now runs clean: move it up to tests/app/nightcafe/soak/ and drop its known fault"
    else
        echo "  [replay] $name: still fails at $(grep -m1 -oE 'frame [0-9]+: (soft-lock|consistency|data|an error).{0,80}' "$out/replay-$name.log")"
    fi
done
echo "soak took $(( $(date +%s) - start )) s"
echo "soak: $(($# + 1 - failed)) passed, $failed failed"
[ "$failed" = 0 ]
