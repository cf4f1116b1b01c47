// Ten years of a peopled world's days (3,650 day ticks, no redraw, no
// festival checks) with its towns, its requests, and the roster's own
// shopping and recruiting, so that journeys, shopping and parties take place;
// in the run folder, whose town plans it reads. Each year is advanced on its
// own.
#include <benchmark/benchmark.h>

#include <memory>

#include "tests/game/game_fixture.h"
#include "tests/support/run_data.h"

namespace {

void BM_AdvanceTenYearsOfTheLivingWorld(benchmark::State& state)
{
    const testing_support::InRunFolder run;
    for (auto _ : state) {
        state.PauseTiming();
        auto test = std::make_unique<testing_support::TestGame>();
        state.ResumeTiming();
        for (int year = 0; year < 10; ++year) test->AdvanceDays(365, 0x1FFFF);
        benchmark::DoNotOptimize(test->world->Date);
        state.PauseTiming();
        test.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 3650);
}

}  // namespace

BENCHMARK(BM_AdvanceTenYearsOfTheLivingWorld)->Unit(benchmark::kMillisecond);
