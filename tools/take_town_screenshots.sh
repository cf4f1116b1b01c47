#!/bin/sh
# Renders the town view of each of the 17 towns (the composed 624 x 336
# picture of a fixed world, seed 1) into PNG files town_00.png ..
# town_16.png in a folder, default build/screenshots/towns. Headless; run
# after a build.
set -e
here=$(cd "$(dirname "$0")/.." && pwd)
out=${1:-$here/build/screenshots/towns}
mkdir -p "$out"
cd "$here/build/tests/adventure"
VG95_SCREENSHOTS=$out QT_QPA_PLATFORM=offscreen \
    ./adventure_tests --gtest_filter='TownSceneTest.TheComposedTownKeepsItsPixels'
ls "$out"
