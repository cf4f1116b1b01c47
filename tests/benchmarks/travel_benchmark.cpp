// The world map as the generator draws it (every build runs it), and the
// travel figure walking road 0 on the generated map: a day's segment is
// drawn pixel by pixel, here with waits that return at once.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "adventure/ui/travel_figure.h"
#include "base/dib_surface.h"
#include "resources/vg95_strings.h"
#include "tests/support/counting_wait.h"
#include "tests/support/recording_screen.h"
#include "tests/support/run_data.h"
#include "tools/datagen/indexed_image.h"
#include "tools/datagen/world_map.h"

namespace {

void BM_WorldMap(benchmark::State& state)
{
    for (auto _ : state) {
        const datagen::IndexedImage map = datagen::WorldMap();
        benchmark::DoNotOptimize(map.pixels.data());
    }
}
BENCHMARK(BM_WorldMap)->Unit(benchmark::kMillisecond);

void BM_WalkRoad(benchmark::State& state)
{
    testing_support::RequireRunFiles();
    std::filesystem::current_path(testing_support::RunFolder());
    resources::InstallVg95StringTable();
    testing_support::RecordingScreen screen;
    testing_support::CountingWait waits;
    CDibSurface map(624, 336, nullptr, nullptr);
    map.LoadBitmap(206, true);
    CTravelFigure figure(&map, nullptr);
    figure.m_nDeparture = 0;
    figure.m_nDestination = 1;
    for (auto _ : state) {
        figure.MoveAlongRoad(0, CTravelFigure::MOVE_START);
        for (int step = 1; step < 8; ++step) figure.MoveAlongRoad(step, CTravelFigure::MOVE_WALK);
        waits.durations.clear();
        screen.effects.clear();
    }
}
BENCHMARK(BM_WalkRoad)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
