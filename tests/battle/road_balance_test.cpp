// The balance of the roads near home, on the game's own draws: seeded road
// fights of new adventurers fought out by the battle's own decisions (the
// survey, `battle_survey roads`, fights the same rows at length). A change
// of the monster or encounter tables that undoes the balance fails here
// with the row that broke.
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "game/char_enums.h"
#include "tests/battle/battle_runner.h"
#include "tests/battle/road_fights.h"

namespace {

using testing_support::FightOnRoad;
using testing_support::FightTally;
using testing_support::RoadBranch;

// A few dozen fights a row: the bounds are the targets less what so few
// fights may miss them by.
constexpr int kFights = 30;
constexpr int kLoneWinsAtDanger[2] = {70, 65};  // targets 80 % and 75 %
constexpr int kHardestBlow = 50;                // percent of a newcomer's full HP
constexpr int kPartyPaysAtDanger1 = 3;          // percent of its HP a fight (4-7 measured)

const char* const kBranchNames[] = {"beasts", "people", "sea"};

FightTally FightRow(int row, const std::vector<int>& classes, RoadBranch branch, int danger)
{
    FightTally tally;
    tally.byNewcomer = true;
    for (int n = 0; n < kFights; ++n)
        FightOnRoad(static_cast<uint32_t>(row * 1000 + n + 1), classes, branch, danger, -1, tally);
    return tally;
}

}  // namespace

// A lone newcomer of each class wins most road fights of each branch at the
// dangers of a new world, and no blow it meets takes half its hit points.
TEST(RoadBalanceTest, ALoneNewcomerOfEachClassSurvivesTheRoadsNearHome)
{
    const int classes[] = {ClassWarrior, ClassMagic, ClassPriest, ClassThief};
    int row = 0;
    for (int cls : classes) {
        for (int danger = 0; danger < 2; ++danger) {
            for (int b = 0; b < 3; ++b) {
                const FightTally t = FightRow(++row, {cls}, RoadBranch(b), danger);
                SCOPED_TRACE(testing::Message() << "class " << cls << ", danger " << danger << ", "
                                                << kBranchNames[b] << ": " << t.victories << " of " << t.fights
                                                << " won, " << t.HpLostPercent() << " % HP lost, hardest blow "
                                                << t.worstBlowPercent << " %");
                EXPECT_EQ(t.stopped, 0);
                EXPECT_GE(t.WinPercent(), kLoneWinsAtDanger[danger]);
                EXPECT_LE(t.worstBlowPercent, kHardestBlow);
            }
        }
    }
}

// Four new adventurers cross the roads of a new world at a cost (the kobold
// hexers' flame), and pay more where the world is dangerous.
TEST(RoadBalanceTest, FourNewAdventurersPayMoreWithDanger)
{
    const std::vector<int> four(4, -1);
    const FightTally near = FightRow(100, four, RoadBranch::Any, 1);
    const FightTally far = FightRow(101, four, RoadBranch::Any, 3);
    SCOPED_TRACE(testing::Message() << "danger 1: " << near.victories << " won, " << near.HpLostPercent()
                                    << " % HP lost; danger 3: " << far.victories << " won, " << far.HpLostPercent()
                                    << " % HP lost");
    EXPECT_EQ(near.victories, kFights);
    EXPECT_GE(near.HpLostPercent(), kPartyPaysAtDanger1);
    EXPECT_LE(near.HpLostPercent(), 25);
    EXPECT_LE(near.worstBlowPercent, kHardestBlow);
    EXPECT_GT(far.HpLostPercent(), near.HpLostPercent());
}

// The draws reach every branch of a day's encounter and the roads' several
// terrains, not only the first road's first points.
TEST(RoadBalanceTest, TheDrawsReachEveryBranchAndTerrain)
{
    testing_support::BattleRunner run(5);
    int branches[4] = {};
    std::set<int> terrains;
    for (int n = 0; n < 2000; ++n) {
        const testing_support::RoadDraw draw = testing_support::DrawRoadEncounter(RoadBranch::Any, 1, -1, 10);
        ++branches[int(draw.branch)];
        terrains.insert(draw.terrain);
    }
    SCOPED_TRACE(testing::Message() << branches[0] << " beasts, " << branches[1] << " people, " << branches[2]
                                    << " sea; " << terrains.size() << " battle grounds");
    EXPECT_GT(branches[int(RoadBranch::Beasts)], branches[int(RoadBranch::People)]);
    EXPECT_GT(branches[int(RoadBranch::People)], 0);
    EXPECT_GT(branches[int(RoadBranch::Sea)], 0);
    EXPECT_GE(terrains.size(), 4u);
}
