// Whole fights against every boss group, every other seed with each fighter
// deciding for itself and the rest with every fighter attacking: each ends
// with a result, by its seed alone, well within the watchdog.
#include <gtest/gtest.h>

#include <cstdint>

#include "battle/battle_types.h"
#include "game/char_record.h"
#include "tests/battle/battle_runner.h"
#include "tests/battle/battle_test.h"

using testing_support::RunEnd;

TEST_F(BattleTest, AFullPartyAgainstEveryBossEndsInEachOf1000Seeds)
{
    int victories = 0, defeats = 0;
    for (uint32_t seed = 1; seed <= 1000; ++seed) {
        testing_support::BattleRunner r(seed);
        for (int i = 0; i < 6; ++i) {
            CharRecord& c = r.AddCharacter(i, i % 4, i % 2, 300);
            c.AttackPower = 180;
            c.DefencePower = 140;
        }
        r.MakeParty({0, 1, 2, 3, 4, 5});
        r.battle->SetInputTime(10);
        r.keepTrace = false;
        r.autoAttack = seed % 2 == 0;
        // The eleven boss groups, each with its own large or special monster.
        const int group = 187 + static_cast<int>(seed % 11);
        r.StartEncounter(group, 0, 0, BattleKindBoss);
        ASSERT_GT(r.battle->Side1Count, 0) << "group " << group << " brought no monster";
        ASSERT_EQ(r.Run(20000), RunEnd::Ended) << "seed " << seed << ", group " << group
                                               << (r.autoAttack ? ", plain attacks" : ", own decisions");
        const int result = r.world.LastBattleResult;
        ASSERT_NE(result, BattleResultNone) << "seed " << seed << ", group " << group;
        if (result <= BattleResultVictoryPlayerDown) ++victories;
        if (result >= BattleResultDefeat) ++defeats;
        for (int i = 0; i < 6; ++i) {
            const CharRecord& c = r.roster.Record(i);
            ASSERT_TRUE(c.HP >= 0 && c.HP <= c.MaxHP) << "seed " << seed;
        }
    }
    EXPECT_GT(victories, 0);
    EXPECT_GT(defeats, 0);
}
