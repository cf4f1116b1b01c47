#!/bin/sh
# Runs the whole suite with twice as many tests at once as there are cores
# while a busy loop keeps every core at work, several times in a row (5 by
# default). A test that waits for a timer instead of its window fails here.
# On a machine others share, fewer tests at once and fewer busy loops leave
# them room while the load stays real.
#   tests/under_load.sh [BUILD_FOLDER [RUNS [TESTS_AT_ONCE [BUSY_LOOPS]]]]
set -u
build=${1:-build}
runs=${2:-5}
cores=$(nproc)
jobs=${3:-$((2 * cores))}
loops=${4:-$cores}
pids=""
for _ in $(seq "$loops"); do
    sh -c 'while :; do :; done' &
    pids="$pids $!"
done
trap 'kill $pids 2>/dev/null' EXIT INT TERM
failed=0
for run in $(seq "$runs"); do
    if QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" -j "$jobs" --output-on-failure >"$build/under_load_$run.log" 2>&1; then
        echo "run $run: passed"
    else
        echo "run $run: FAILED (see $build/under_load_$run.log)"
        failed=1
    fi
done
exit $failed
