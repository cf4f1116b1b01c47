// The dungeon walk's step in a stocked dungeon of the generated data: the
// party turns every step, so every step acts (the groups move, the light
// burns, the view is drawn, the world's clock runs); and a dungeon's
// repopulation.
#include <benchmark/benchmark.h>

#include "adventure/dungeon.h"
#include "base/dib_surface.h"
#include "game/char_enums.h"
#include "game/screen.h"
#include "tests/game/game_fixture.h"
#include "tests/support/run_data.h"

namespace {

constexpr int kDungeon = 2;

void BM_ActingStep(benchmark::State& state)
{
    testing_support::InRunFolder run;
    testing_support::TestGame test({}, 1);
    test.MakePlayer(20);
    test.roster->Record(20).Whereabouts = WhereaboutsTown;
    CDibSurface picture(624, 336, nullptr, nullptr);
    test.game.m_pVisualSurface = &picture;
    test.dungeon.Repopulate(kDungeon);
    test.screen.mode = ModeDungeon;
    test.dungeon.Enter(kDungeon);
    int facing = 0;
    for (auto _ : state) {
        test.dungeon.SetCommand(CommandFaceNorth + (facing = (facing + 1) % 4));
        test.dungeon.Step();
        test.dungeon.m_nLight = CDungeon::kFullLight;
    }
    test.dungeon.Leave();
    test.game.m_pVisualSurface = nullptr;
    test.screen.mode = ModeTown;
}
BENCHMARK(BM_ActingStep)->Unit(benchmark::kMicrosecond);

void BM_Repopulate(benchmark::State& state)
{
    testing_support::InRunFolder run;
    testing_support::TestGame test({}, 1);
    for (auto _ : state)
        test.dungeon.Repopulate(kDungeon);
}
BENCHMARK(BM_Repopulate)->Unit(benchmark::kMicrosecond);

}  // namespace
