// The dungeon view drawn whole from the generated data (27 x 27 cells, the
// objects and the cells in front of them), as the walk draws it every step.
#include <benchmark/benchmark.h>

#include "tests/adventure/dungeon_scene.h"

namespace {

void BM_DrawView(benchmark::State& state)
{
    testing_support::DungeonScene scene(static_cast<int>(state.range(0)), 0, 0);
    for (auto _ : state) {
        scene.Dungeon().DrawView(0);
        benchmark::DoNotOptimize(scene.Surface().Row(168)[312]);
    }
}
BENCHMARK(BM_DrawView)->Arg(0)->Arg(52)->Unit(benchmark::kMicrosecond);

}  // namespace
