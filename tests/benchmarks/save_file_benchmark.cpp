// Saving a full, peopled world into a file of the temporary folder, and
// loading it back (the whole file read and checked, every block taken). The
// save includes flushing the file to the disk.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "tests/game/game_fixture.h"
#include "tests/support/run_data.h"

namespace {

struct SavedWorld {
    SavedWorld() : test(std::make_unique<testing_support::TestGame>())
    {
        test->MakePlayer(20);
        test->AdvanceDays(30);
    }
    ~SavedWorld() { std::remove(path.c_str()); }

    testing_support::InRunFolder folder;
    std::unique_ptr<testing_support::TestGame> test;
    std::string path =
        (std::filesystem::temp_directory_path() / ("vg95_save_benchmark_" + std::to_string(::getpid()) + ".VGP"))
            .string();
};

void BM_SaveGame(benchmark::State& state)
{
    SavedWorld world;
    for (auto _ : state) {
        if (!world.test->game.SaveGame(world.path.c_str())) state.SkipWithError("the save failed");
    }
}

void BM_LoadGame(benchmark::State& state)
{
    SavedWorld world;
    if (!world.test->game.SaveGame(world.path.c_str())) state.SkipWithError("the save failed");
    for (auto _ : state) {
        if (!world.test->game.LoadGame(world.path.c_str())) state.SkipWithError("the load failed");
    }
}

}  // namespace

BENCHMARK(BM_SaveGame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadGame)->Unit(benchmark::kMillisecond);
