// One information broker's search over a ten-year-old world (the living
// world benchmark's ten years, with the roster's own shopping and recruiting
// and the run folder's town plans, made once outside the timing): the item
// search, which walks every shop, dungeon box and bag, and the person
// search, with the answer composed.
#include <benchmark/benchmark.h>

#include <memory>

#include "adventure/broker_search.h"
#include "tests/game/game_fixture.h"
#include "tests/support/run_data.h"

namespace {

testing_support::TestGame& TenYearOldWorld()
{
    static std::unique_ptr<testing_support::TestGame> test;
    if (!test) {
        test = std::make_unique<testing_support::TestGame>();
        for (int year = 0; year < 10; ++year) test->AdvanceDays(365, 0x1FFFF);
        test->MakePlayer(20);
    }
    return *test;
}

void Run(benchmark::State& state, int kind, const char* text)
{
    const testing_support::InRunFolder run;
    TenYearOldWorld();
    CBrokerSearch search;
    search.m_nSearchKind = kind;
    search.SetText(text);
    for (auto _ : state) {
        search.Search();
        benchmark::DoNotOptimize(search.ComposeAnswer());
    }
}

void BM_BrokerItemSearch(benchmark::State& state) { Run(state, BrokerSearchItem, "短劍"); }
void BM_BrokerPersonSearch(benchmark::State& state) { Run(state, BrokerSearchPerson, "亞"); }

}  // namespace

BENCHMARK(BM_BrokerItemSearch)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BrokerPersonSearch)->Unit(benchmark::kMillisecond);
