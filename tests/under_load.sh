#!/bin/sh
# Runs the whole suite with twice as many tests at once as there are cores
# while a busy loop keeps every core at work, several times in a row (5 by
# default). A test that waits for a timer instead of its window fails here,
# and so does a seeded play whose digest differs between the runs (the plays
# append their digests to the file VG95_PLAY_DIGESTS names). Each run's time
# is printed, and the ten slowest tests of the last run.
# On a machine others share, fewer tests at once and fewer busy loops leave
# them room while the load stays real.
#   tests/under_load.sh [BUILD_FOLDER [RUNS [TESTS_AT_ONCE [BUSY_LOOPS]]]]
set -u
build=${1:-build}
runs=${2:-5}
cores=$(nproc)
jobs=${3:-$((2 * cores))}
loops=${4:-$cores}
digests="$build/play_digests.txt"
rm -f "$digests"
export VG95_PLAY_DIGESTS="$PWD/$digests"
case "$build" in /*) VG95_PLAY_DIGESTS="$digests" ;; esac
pids=""
for _ in $(seq "$loops"); do
    sh -c 'while :; do :; done' &
    pids="$pids $!"
done
trap 'kill $pids 2>/dev/null' EXIT INT TERM
failed=0
for run in $(seq "$runs"); do
    log="$build/under_load_$run.log"
    start=$(date +%s)
    if QT_QPA_PLATFORM=offscreen ctest --test-dir "$build" -j "$jobs" --output-on-failure >"$log" 2>&1; then
        echo "run $run: passed in $(($(date +%s) - start)) s"
    else
        echo "run $run: FAILED in $(($(date +%s) - start)) s (see $log)"
        failed=1
    fi
done
echo "slowest tests of the last run:"
grep -E 'Test +#[0-9]+: .* sec$' "$log" | sed -E 's/.*Test +#[0-9]+: (.*[^ .]) \.+ *\**[A-Za-z]* +([0-9.]+) sec$/\2 \1/' |
    sort -rn | head -10 | sed 's/^/  /'
if [ -f "$digests" ]; then
    for play in $(cut -d' ' -f1 "$digests" | sort -u); do
        count=$(grep -c "^$play " "$digests")
        different=$(grep "^$play " "$digests" | cut -d' ' -f2 | sort -u | wc -l)
        if [ "$different" -eq 1 ]; then
            echo "$play: the same digest in all $count runs ($(grep -m1 "^$play " "$digests" | cut -d' ' -f2))"
        else
            echo "$play: $different different digests in $count runs (see $digests)"
            failed=1
        fi
    done
fi
exit $failed
