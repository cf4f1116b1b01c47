// The town picture of a created world: composed from a cold cache (the
// background, up to 900 sheet frames, the overlay and the frame, with the
// sheets loaded), composed again with the sheets kept (as at the next
// arrival in a town), and shown again from the kept picture (one 624 x 336
// copy).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

#include "adventure/town_manager.h"
#include "base/dib_surface.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "tests/game/game_fixture.h"
#include "tests/support/run_data.h"

namespace {

struct TownScene {
    TownScene()
    {
        testing_support::RequireRunFiles();
        std::filesystem::current_path(testing_support::RunFolder());
        test = std::make_unique<testing_support::TestGame>();
        test->MakePlayer(20);
        CharRecord& player = test->roster->Record(20);
        player.CurrentTown = 0;
        player.Whereabouts = WhereaboutsTown;
        test->game.m_pVisualSurface = &surface;
        test->towns.TownViewOn = 1;
        test->towns.CurrentFacility = FACILITY_NONE;
    }
    ~TownScene() { test->game.m_pVisualSurface = nullptr; }
    CDibSurface surface{624, 336, nullptr, nullptr};
    std::unique_ptr<testing_support::TestGame> test;
};

void BM_ComposeTownCold(benchmark::State& state)
{
    TownScene scene;
    for (auto _ : state) {
        scene.test->towns.FreeTownImages();
        scene.test->towns.DropTownPicture();
        scene.test->towns.RedrawTownView(0);
        benchmark::DoNotOptimize(scene.surface.Row(168)[312]);
    }
}
BENCHMARK(BM_ComposeTownCold)->Unit(benchmark::kMillisecond);

void BM_ComposeTown(benchmark::State& state)
{
    TownScene scene;
    for (auto _ : state) {
        scene.test->towns.DropTownPicture();
        scene.test->towns.RedrawTownView(0);
        benchmark::DoNotOptimize(scene.surface.Row(168)[312]);
    }
}
BENCHMARK(BM_ComposeTown)->Unit(benchmark::kMillisecond);

void BM_RedrawFromCache(benchmark::State& state)
{
    TownScene scene;
    scene.test->towns.RedrawTownView(0);
    for (auto _ : state) {
        scene.test->towns.RedrawTownView(0);
        benchmark::DoNotOptimize(scene.surface.Row(168)[312]);
    }
}
BENCHMARK(BM_RedrawFromCache)->Unit(benchmark::kMicrosecond);

}  // namespace
