#!/bin/sh
# Takes offscreen pictures of the game's windows (a yes/no question, a
# message popup, a framed sheet with two pages) into a folder, default
# build/screenshots. Run after a build.
set -e
here=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$here/build/screenshots}
mkdir -p "$out"
VG95_SCREENSHOTS=$out QT_QPA_PLATFORM=offscreen \
    "$here/build/tests/shell/windows/windows_tests" --gtest_filter='Screenshots.*'
ls "$out"
