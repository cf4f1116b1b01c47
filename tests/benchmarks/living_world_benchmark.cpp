// Ten years of a peopled world's days (3,650 day ticks, no redraw, no
// festival checks) with its towns, its requests and the living world tests' scripted shop
// counter and recruiting in place of the neighbours not built yet, so that
// journeys, shopping and parties take place. The call log of the doubles is emptied
// every year outside the timing.
#include <benchmark/benchmark.h>

#include <memory>

#include "tests/game/game_fixture.h"
#include "tests/game/life/counter_script.h"
#include "tests/support/call_log.h"

namespace {

void BM_AdvanceTenYearsOfTheLivingWorld(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        testing_support::Counter().Reset();
        auto test = std::make_unique<testing_support::TestGame>();
        state.ResumeTiming();
        for (int year = 0; year < 10; ++year) {
            test->AdvanceDays(365, 0x1FFFF);
            state.PauseTiming();
            testing_support::CallLog().clear();
            state.ResumeTiming();
        }
        benchmark::DoNotOptimize(test->world->Date);
        state.PauseTiming();
        test.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 3650);
}

}  // namespace

BENCHMARK(BM_AdvanceTenYearsOfTheLivingWorld)->Unit(benchmark::kMillisecond);
