#!/bin/sh
# Sets up, builds, and runs the game or the tests. Safe to run again: it
# installs only what is missing and builds only what changed.
#   ./dev.sh run          install, build and start the game
#   ./dev.sh test         install, build and run every test
#   ./dev.sh thorough     also the sanitizer build and a bounded fuzzing run
set -eu
cd "$(dirname "$0")"

PACKAGES="g++ cmake ninja-build pkg-config libgtest-dev libbenchmark-dev zlib1g-dev qt6-base-dev qt6-multimedia-dev fonts-arphic-uming clang xvfb"

install_missing() {
    missing=""
    for p in $PACKAGES; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
    done
    [ -z "$missing" ] && return 0
    echo "Installing:$missing"
    SUDO=""
    [ "$(id -u)" -ne 0 ] && SUDO=sudo
    $SUDO apt-get update -qq
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends $missing
}

build() {
    dir=$1
    shift
    if [ -f "$dir/build.ninja" ]; then
        [ $# -eq 0 ] || cmake "$dir" "$@" >/dev/null
    else
        cmake -S . -B "$dir" -G Ninja "$@"
    fi
    cmake --build "$dir"
}

case "${1:-}" in
run)
    install_missing
    build build
    # The run folder holds the data files (res\...) and the settings file.
    mkdir -p build/run
    cd build/run && exec ../vg95
    ;;
test)
    install_missing
    # Warnings fail the build here, as in CI.
    build build -DVG95_WERROR=ON
    QT_QPA_PLATFORM=offscreen ctest --test-dir build --output-on-failure -j "$(nproc)"
    ;;
thorough)
    install_missing
    build build-asan -DVG95_SANITIZE=ON
    QT_QPA_PLATFORM=offscreen ctest --test-dir build-asan --output-on-failure -j "$(nproc)"
    # Only the fuzz targets: clang builds them without code page 950 literals.
    [ -f build-fuzz/build.ninja ] || cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
        -DCMAKE_C_COMPILER=clang -DVG95_FUZZ=ON -DVG95_BENCHMARKS=OFF
    cmake --build build-fuzz --target fuzzers
    for f in build-fuzz/tests/fuzz/fuzz_*; do
        [ -x "$f" ] && "$f" -max_total_time=60 -rss_limit_mb=2048 -artifact_prefix=build-fuzz/
    done
    ;;
*)
    echo "usage: $0 run|test|thorough" >&2
    exit 2
    ;;
esac
