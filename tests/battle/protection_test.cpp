// An ally covering an attacked fighter: the call for help, taking or
// blocking the blow, what the protector says and what the protected hears.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "base/random.h"
#include "battle/battle_types.h"
#include "game/battle_fighter_state.h"
#include "tests/battle/battle_test.h"

// Queues the scripts of an attacked fighter and its protector by hand and reads the events they
// leave behind. Fighter 0 is the one attacked, companion 1 the protector, and a single monster the
// usual attacker. Dialogue is switched on because several checks count spoken lines. TakeBlow
// clears the queues before it starts, so what Events and Lines return belongs to the latest blow
// alone.
class ProtectionTest : public FightTest {
protected:
    ProtectionTest()
    {
        const int monsters[9] = {1013, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone};
        Stand(monsters);
        monster = Cell(0);
        battle.SetDialogueOn(1);
    }
    // The protector (1) takes the attacker's blow meant for the player (0).
    void TakeBlow(int attacker, int type = 72, int step = 8)
    {
        Clear();
        battle.QueueAction(1, attacker, kSerial, type, 0, step);
        Finish(1);
    }
    // The lines the protector queued for itself.
    std::vector<int> Lines() const
    {
        std::vector<int> lines;
        // Event 6 is a spoken line and its fourth value the line's number.
        for (const auto& e : Events(1))
            if (e[0] == 6) lines.push_back(e[3]);
        return lines;
    }
    int monster = -1;
};

TEST_F(ProtectionTest, AProtectorThatFallsFromTheBlowAlwaysTellsTheOneItProtected)
{
    for (uint32_t seed = 1; seed <= 6; ++seed) {
        SeedRandom(seed);
        // An earlier round's fall may leave the out flag set; clearing it puts the protector back
        // in the battle before its HP is set to 0.
        roster.Record(1).Flags &= ~kFlagOut;
        roster.Record(1).HP = 0;
        TakeBlow(monster);
        const Entries events = Events(0), told = Events(monster);
        EXPECT_EQ(std::count(events.begin(), events.end(), std::vector<int>{98, 1, kSerial, 0, 0}), 1) << seed;
        EXPECT_EQ(std::count(told.begin(), told.end(), std::vector<int>{0, 1, kSerial, 0, 0}), 1) << seed;
    }
}

TEST_F(ProtectionTest, AProtectorSpeaksToItsFatherAndOnlyByChanceToAMonster)
{
    run.AddCharacter(2);
    roster.Record(1).Father = 2;
    for (int type : {72, 73}) {
        // Types 72 and 73 begin at different steps, 8 and 6.
        TakeBlow(2, type, type == 72 ? 8 : 6);
        const std::vector<int> lines = Lines();
        ASSERT_EQ(lines.size(), 1u) << type;
        EXPECT_GE(lines[0], 10300) << type;
        EXPECT_LT(lines[0], 10350) << type;
    }

    int spoken = 0;
    for (uint32_t seed = 1; seed <= 30; ++seed) {
        SeedRandom(seed);
        TakeBlow(monster);
        for (int line : Lines()) {
            EXPECT_GE(line, 600);
            EXPECT_LT(line, 650);
            ++spoken;
        }
    }
    EXPECT_GT(spoken, 0);
    // Thirty blows must give some lines but fewer than twenty, which rules out both silence and a
    // line at every blow.
    EXPECT_LT(spoken, 20);
}

TEST_F(ProtectionTest, TheCallForHelpReachesOnlyAProtectorStillInTheBattle)
{
    // The value 1 names the protector, who then receives event 97 with the attacker as its sender.
    battle.QueueAction(0, monster, kSerial, 71, 1, -1);
    battle.StepActions(0);
    EXPECT_TRUE(battle.TestBattleFlags(0, BattleFlagOverlay));
    EXPECT_EQ(battle.SpriteOf(0)->OverlaySheet, 439);
    Finish(0);
    EXPECT_FALSE(battle.TestBattleFlags(0, BattleFlagOverlay));
    EXPECT_EQ(Events(1), (Entries{{97, monster, kSerial, -1, 0}}));

    Clear();
    roster.Record(1).Flags |= kFlagOut;
    const int hp = roster.Record(0).HP;
    battle.QueueAction(0, monster, kSerial, 71, 1, -1);
    Settle();
    EXPECT_TRUE(Events(1).empty());
    EXPECT_EQ(roster.Record(0).HP, hp);
}
