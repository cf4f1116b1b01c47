// Ten years of a world's days (3,650 day ticks, no redraw, no festival
// checks) in a freshly created world, in the run folder whatever the folder
// it is started from (the towns' plans are read there). It measures the
// calendar and whatever the managers it drives do each day.
#include <benchmark/benchmark.h>

#include <memory>

#include "tests/game/game_fixture.h"
#include "tests/support/run_data.h"

namespace {

void BM_AdvanceTenYears(benchmark::State& state)
{
    const testing_support::InRunFolder run;
    for (auto _ : state) {
        state.PauseTiming();
        auto test = std::make_unique<testing_support::TestGame>();
        state.ResumeTiming();
        test->AdvanceDays(3650, 0x1FFFF);
        benchmark::DoNotOptimize(test->world->Date);
        state.PauseTiming();
        test.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 3650);
}

}  // namespace

BENCHMARK(BM_AdvanceTenYears)->Unit(benchmark::kMillisecond);
