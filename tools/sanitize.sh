#!/usr/bin/env bash
# The tests and the game built with a sanitizer in a folder of their own, then run:
#   tools/sanitize.sh asan   AddressSanitizer (leak checks on) and UBSan, which stops on its first
#                            report; every test, and the story and endless scripts played on the
#                            same build's game (the PlayThrough tests), and a short soak
#   tools/sanitize.sh tsan   ThreadSanitizer over the tests whose work runs off the main thread
#                            (the fluid solver's job team and lane, the latte-art screen on it,
#                            sound, video, the window, saves on the file writer's thread and
#                            what reads them back, scene loads) and the played scripts (the
#                            story's latte-art pour runs the fluid on its workers)
# Each test case runs in a process of its own (ctest over the cases gtest_discover_tests found),
# so one failure hides no other; ctest lists every failing case at the end. Only the test binary
# and the game are built. JOBS sets the parallel jobs of the build and of the run.
#   tools/sanitize.sh flags asan|tsan   prints the compiler flags of that build and stops (make soak
#                            SANITIZE=1 builds the game with them, so it reuses make asan's build)
set -uo pipefail
kind=${1:?usage: tools/sanitize.sh asan|tsan|flags asan|tsan}
print_flags=
if [ "$kind" = flags ]; then print_flags=1; kind=${2:?usage: tools/sanitize.sh flags asan|tsan}; fi
root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
jobs=${JOBS:-4}
case "$kind" in
  asan)
    build=${ASAN_BUILD:-build-asan}
    # At -O1 the checks run many times faster than unoptimised (the suite's ten-minute soaks take
    # seconds, not past ctest's limit) and find the same faults. At -O1 with the address checks
    # GCC warns of uninitialised values inside the standard library's regex that are not there;
    # the release build keeps that warning.
    flags="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined -O1 -Wno-maybe-uninitialized"
    type=Debug
    select=()
    skip='^fluid_native_bit_identity$'
    ;;
  tsan)
    build=${TSAN_BUILD:-build-tsan}
    # At -O1 the race checks run several times faster than unoptimised, and see the same races.
    flags="-fsanitize=thread -fno-omit-frame-pointer -O1"
    type=Debug
    threaded='^(FluidCpuSolver|FluidSimScript|FluidSimConnector|FluidSimInfluenceActor|FluidEncoding|GpuFluid'
    threaded+='|LatteManager|LatteTools|LatteArtPattern|EtchHeading|SdlAudio|SdlVideoTest|VideoPlayer'
    threaded+='|SdlWindow|SdlText|SdlPad|SdlWindowEvents|NightcafeWindow|Files|Scripts/PlayThrough'
    # Saves written off the frame on the file writer's thread, from the pause menu of the story scene;
    # profiles, achievements and quick saves read back while their writes may still be on the way
    # there, scene loads with a save in flight, and the mixer's sources.
    threaded+='|FileWriterTest|SaveCoalescing|PauseScene|PersistenceTest|AchievementTest|QuickSave'
    threaded+='|SceneChangeTest|AudioTest)\.'
    select=(-R "$threaded")
    # The order played by mouse in a full-HD window, drawn by SDL's software renderer, runs past
    # its five minutes under TSan; the other window tests run the same window and sound threads.
    skip='^(fluid_native_bit_identity|NightcafeWindow\.TheSecondOrdersStationShowsNothingOfTheFirstDrink)$'
    ;;
  *) echo "usage: tools/sanitize.sh asan|tsan|flags asan|tsan" >&2; exit 2 ;;
esac
if [ -n "$print_flags" ]; then echo "$flags"; exit 0; fi

# Reports name their source lines; leaks inside system libraries (no frame of ours) are listed,
# by library, in the suppression file.
export ASAN_OPTIONS="detect_leaks=1:halt_on_error=1:detect_stack_use_after_return=0"
export LSAN_OPTIONS="suppressions=$root/tests/fuzz/leak_suppressions.txt:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:history_size=4"

started=$(date +%s)
echo "$kind: building the tests and the game in $build"
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=$type -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" \
  ${CMAKE_FLAGS:-} >/dev/null || exit 1
cmake --build "$build" -j "$jobs" --target nightcafe_tests || exit 1
built=$(date +%s)

# The native-build bit check is a plain release build of its own (make test runs it).
ctest --test-dir "$build" -j "$jobs" --output-on-failure --timeout 600 -E "$skip" "${select[@]}" \
  2>&1 | tee "$build/$kind-tests.log"
rc=${PIPESTATUS[0]}

# A short soak of the same game: two seeds for two minutes of game time each, then the kill
# test (faults being mended are told, not failed, as in make soak).
if [ "$kind" = asan ]; then
  echo "$kind: a short soak on $build/nightcafe"
  SOAK_KNOWN=tests/app/nightcafe/soak/known-faults.txt tools/soak.sh "$build/nightcafe" "$build/soak-out" 2 2 1 2 \
    || { echo "$kind: the soak FAILED (see $build/soak-out)"; rc=1; }
fi

ran=$(grep -Eo 'tests passed, [0-9]+ tests failed out of [0-9]+' "$build/$kind-tests.log" | grep -Eo '[0-9]+$' || echo 0)
echo "$kind: $ran test cases; build $((built - started)) s, run $(($(date +%s) - built)) s"
exit "$rc"
