#!/bin/sh
# Sets up, builds, and runs the game or the tests. Safe to run again: it
# installs only what is missing and builds only what changed.
#   ./dev.sh run          install, build the game and its data, and start it
#   ./dev.sh porter       install, build PartyPorter, and start it
#   ./dev.sh test         install, build and run every test
#   ./dev.sh thorough     the sanitizer build with every test, and every fuzzer
#                         from its seed corpus for VG95_FUZZ_SECONDS (60) each,
#                         one a core at a time
set -eu
cd "$(dirname "$0")"

# Every package the build, the tests and the game use, each named: packages
# are installed without the ones they only recommend.
PACKAGES="g++ cmake ninja-build pkg-config python3 libgtest-dev libbenchmark-dev zlib1g-dev libssl-dev qt6-base-dev qt6-multimedia-dev fonts-arphic-uming clang libclang-rt-dev xvfb"

install_missing() {
    # One query for them all: each query reads the whole package database.
    # shellcheck disable=SC2086
    installed=$(dpkg-query -W -f='${Package} ${Status}\n' $PACKAGES 2>/dev/null || true)
    nl='
'
    missing=""
    for p in $PACKAGES; do
        case "$nl$installed$nl" in
        *"${nl}$p install ok installed$nl"*) ;;
        *) missing="$missing $p" ;;
        esac
    done
    [ -z "$missing" ] && return 0
    echo "Installing:$missing"
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO=sudo
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
}

# build FOLDER [TARGET...] [-- CMAKE_OPTION...]: configures the folder (again
# when options are given), then builds the targets (everything when none).
build() {
    dir=$1
    shift
    targets=""
    while [ $# -gt 0 ] && [ "$1" != "--" ]; do
        targets="$targets --target $1"
        shift
    done
    [ $# -gt 0 ] && shift
    if [ -f "$dir/build.ninja" ]; then
        [ $# -eq 0 ] || cmake "$dir" "$@" >/dev/null
    else
        cmake -S . -B "$dir" -G Ninja "$@"
    fi
    # shellcheck disable=SC2086
    cmake --build "$dir" $targets
}

case "${1:-}" in
run)
    install_missing
    # Only the game, its data and its sounds, not the tests and benchmarks.
    build build vg95 game_data game_sounds
    # The run folder holds the data files (res\...) and the settings file.
    mkdir -p build/run
    cd build/run && exec ../vg95
    ;;
porter)
    install_missing
    build build partyporter
    # The run folder holds the stock file VGSTOCK.DAT and the saved games in USR.
    mkdir -p build/run/USR
    cd build/run && exec ../partyporter
    ;;
test)
    install_missing
    # Warnings fail the build here, as in CI.
    build build -- -DVG95_WERROR=ON
    QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j "$(nproc)"
    ;;
thorough)
    install_missing
    # UndefinedBehaviorSanitizer stops at its first report, with a stack.
    export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
    # g++'s warnings already fail ./dev.sh test; clang's fail the fuzz build.
    # Each test program runs whole once here too, not shuffled: the sanitizer
    # build is the slower, and the shuffled orders ran in ./dev.sh test.
    build build-asan -- -DVG95_SANITIZE=ON -DVG95_BENCHMARKS=OFF "-DVG95_SHUFFLE_SEEDS="
    QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure -j "$(nproc)"
    # Only the fuzz targets: clang builds them without code page 950 literals.
    # The compilers are chosen only when the folder is made.
    if [ -f build-fuzz/build.ninja ]; then
        build build-fuzz fuzzers -- -DVG95_WERROR=ON
    else
        build build-fuzz fuzzers -- -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang -DVG95_FUZZ=ON \
            -DVG95_BENCHMARKS=OFF -DVG95_WERROR=ON
    fi
    # The fuzzers run side by side, one a core, each for its whole time; the
    # output of each goes to its log in build-fuzz/logs, shown in turn at the end.
    # New inputs go to the build's folder; the seeds in the checkout stay as they are.
    mkdir -p build-fuzz/logs
    fuzzers=""
    for f in build-fuzz/tests/fuzz/fuzz_*; do
        [ -x "$f" ] && fuzzers="$fuzzers $f"
    done
    failed=0
    # shellcheck disable=SC2016,SC2086
    printf '%s\n' $fuzzers | xargs -P "$(nproc)" -I {} sh -c '
        name=$(basename "$1")
        mkdir -p "build-fuzz/corpus/$name"
        exec "$1" -max_total_time="${VG95_FUZZ_SECONDS:-60}" -rss_limit_mb=2048 -print_final_stats=1 \
            -artifact_prefix=build-fuzz/ "build-fuzz/corpus/$name" "tests/fuzz/corpus/$name" \
            >"build-fuzz/logs/$name.log" 2>&1' sh {} || failed=1
    for f in $fuzzers; do
        cat "build-fuzz/logs/$(basename "$f").log"
    done
    [ "$failed" = 0 ] || { echo "A fuzzer failed: its log above ends with what it found." >&2; exit 1; }
    ;;
*)
    echo "usage: $0 run|porter|test|thorough" >&2
    exit 2
    ;;
esac
