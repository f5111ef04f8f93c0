#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer and runs every test (under a
# virtual display, for the window and gesture tests); checks that the lower layers include nothing
# from above them; then builds the tests with ThreadSanitizer in a folder of their own and runs the
# tests where the MIDI input thread and the message thread meet.
#
# Arguments are handed to ctest (scripts/test.sh -R ProgBar). With arguments, the ThreadSanitizer
# build and run are left out unless ZQ8_TSAN=1 is set; they then take the same arguments.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
scripts/check-layers.sh

jobs=$(nproc)
export LIBGL_ALWAYS_SOFTWARE=1

build=build/test
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZQ8_SANITIZE=ON -DZQ8_BENCH=ON -DZQ8_UNITY=ON
cmake --build "$build" --parallel "$jobs"

# Every test program gets a virtual display of its own while it runs (ctest hands them out as
# resources): test programs that share one display take the input focus from each other, and an
# open menu closes when its program loses the focus. The display xvfb-run makes below serves ctest's
# own listing of the tests.
display_pids=()
stop_displays() { for pid in "${display_pids[@]}"; do kill "$pid" 2>/dev/null || true; done; }
trap stop_displays EXIT
displays=$PWD/$build/displays.json
entries=""
for ((i = 0; i < jobs; ++i)); do
    number_file=$(mktemp)
    Xvfb -displayfd 3 -screen 0 1920x1200x24 -nolisten tcp 3>"$number_file" >/dev/null 2>&1 &
    display_pids+=($!)
    for _ in $(seq 100); do [ -s "$number_file" ] && break; sleep 0.1; done
    number=$(tr -dc 0-9 <"$number_file")
    rm -f "$number_file"
    [ -n "$number" ] || { echo "a virtual display did not start" >&2; exit 1; }
    entries+="${entries:+,}{\"id\":\"d$number\",\"slots\":1}"
done
printf '{"version":{"major":1,"minor":0},"local":[{"display":[%s]}]}\n' "$entries" >"$displays"

export ASAN_OPTIONS="detect_leaks=0:abort_on_error=1:${ASAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"

xvfb-run -a -s "-screen 0 1920x1200x24" \
    ctest --test-dir "$build" --resource-spec-file "$displays" --output-on-failure --parallel "$jobs" --timeout 600 "$@"

if [ $# -gt 0 ] && [ "${ZQ8_TSAN:-0}" != 1 ]; then
    exit 0
fi

# ThreadSanitizer: only the test program is built (no benchmarks, fuzz targets or application), and
# it holds only the tests where the MIDI input thread and the message thread meet.
tsan=build/tsan
cmake -S . -B "$tsan" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZQ8_TSAN=ON -DZQ8_BENCH=OFF -DZQ8_UNITY=ON
cmake --build "$tsan" --parallel "$jobs" --target zq8_tests

export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$PWD/scripts/tsan.supp:${TSAN_OPTIONS:-}"

xvfb-run -a -s "-screen 0 1920x1200x24" \
    ctest --test-dir "$tsan" --resource-spec-file "$displays" --output-on-failure --parallel "$jobs" --timeout 600 "$@"
