// A whole fight against the leaping lord through the battle's own loop: a
// seeded party of four deciding for itself, the scene composed every step
// from the generated art of the run folder, until the battle hands back.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <set>

#include "base/dib_surface.h"
#include "battle/battle.h"
#include "battle/battle_types.h"
#include "game/char_record.h"
#include "tests/battle/battle_runner.h"
#include "tests/battle/battle_test.h"
#include "tests/support/run_data.h"

using testing_support::RunEnd;

TEST_F(BattleTest, APartyFightsTheLeapingLordToItsEnd)
{
    const testing_support::InRunFolder runFolder;
    for (uint32_t seed : {3u, 8u}) {
        testing_support::BattleRunner r(seed);
        for (int i = 0; i < 4; ++i) {
            CharRecord& c = r.AddCharacter(i, i % 4, i % 2, 400);
            c.AttackPower = 200;
            c.DefencePower = 150;
        }
        r.MakeParty({0, 1, 2, 3});
        r.battle->SetInputTime(10);
        r.keepTrace = false;
        CDibSurface picture;
        picture.Create(kBattleWidth, kBattleHeight);
        r.game.m_pVisualSurface = &picture;
        r.StartEncounter(193, 0, 0, BattleKindBoss);
        CBattle& battle = *r.battle;
        ASSERT_EQ(battle.GetTypeId(battle.Formation[1][4]), 1114);
        // The lord's leap and its landing pass through the painter's
        // numbers while the scene is drawn.
        std::set<int> numbers;
        int ticks = 0;
        while (battle.IsRunning && ticks < 20000) {
            r.Step();
            numbers.insert(battle.SpecialSceneNumber);
            ++ticks;
        }
        ASSERT_FALSE(battle.IsRunning) << "seed " << seed;
        EXPECT_NE(r.world.LastBattleResult, BattleResultNone) << "seed " << seed;
        EXPECT_TRUE(numbers.count(12) && numbers.count(6) && numbers.count(1)) << "seed " << seed;
        for (int i = 0; i < 4; ++i) {
            const CharRecord& c = r.roster.Record(i);
            EXPECT_TRUE(c.HP >= 0 && c.HP <= c.MaxHP) << "seed " << seed;
        }
        r.game.m_pVisualSurface = nullptr;
    }
}
