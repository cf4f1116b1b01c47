// The world's creation, its forces and trends, its initial state and names.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/item_record.h"
#include "game/world.h"
#include "platform/cstring.h"
#include "tests/game/game_test.h"
#include "tests/support/call_log.h"

using testing_support::CallLog;

namespace {

// Checks how a world is created or restored, how its three pairs of forces react to sliders and
// yearly trends, and what a bare world object holds. This helper lists the town calls that
// creation and restoring share: three general ones, then a price and a stock call for each of 17
// towns, 37 in all. The tests compare it with the whole call log, so an extra, missing or
// reordered call fails. Random results are checked by range, or with inputs that no draw can tip
// the other way.
std::vector<std::string> TownSetUp(int orderPosition, int goodPosition)
{
    std::vector<std::string> calls = {
        "CTownManager::SetupTowns(" + std::to_string(orderPosition) + "," + std::to_string(goodPosition) + ")",
        "CTownManager::DriftInfluence", "CTownManager::DistributeDungeons"};
    for (int town = 0; town < 17; ++town) {
        calls.push_back("CTownManager::UpdatePriceRate(" + std::to_string(town) + ")");
        calls.push_back("CTownManager::RebuildShopStock(" + std::to_string(town) + ")");
    }
    return calls;
}

// Opposed forces are stored separately, so code that changes one must change its partner by the
// same amount.
void ExpectPairsSumTo1000(const CWorld& world)
{
    EXPECT_EQ(world.Forces[ForceOrder] + world.Forces[ForceChaos], 1000);
    EXPECT_EQ(world.Forces[ForceGood] + world.Forces[ForceEvil], 1000);
    EXPECT_EQ(world.Forces[ForceWeapon] + world.Forces[ForceMagic], 1000);
}

TEST_F(GameTest, CreateWorldSetsUpTownsAndTheFirstAdventurers)
{
    // The flag, a used pool slot and a present item are planted first, to show that creation
    // resets them and does not merely find them unset.
    world.FreshWorld = 0;
    world.WonItemsPool[7].Id = 100;
    items.SetItemPresent(425, 1);
    world.CreateWorld(2, 5, 3);

    EXPECT_EQ(items.IsItemPresent(425), 0);
    std::vector<std::string> expected;
    for (const std::string& call : TownSetUp(2, 5))
        expected.push_back(call);
    // The 246 characters come after the towns are complete; with the 37 town calls the log holds
    // 283 entries.
    for (int slot = 0; slot < 246; ++slot)
        expected.push_back("CCharRoster::CreateCharacter(" + std::to_string(slot) + ")");
    EXPECT_EQ(CallLog(), expected);
    EXPECT_EQ(world.FreshWorld, 1);
    EXPECT_EQ(world.WonItemsPool[7].Id, -1);
    // An empty pool slot carries both marks, Id -1 and category 200.
    EXPECT_EQ(world.WonItemsPool[7].Category, 200);
    ExpectPairsSumTo1000(world);
}

TEST_F(GameTest, SlidersSetTheForcesAndRandomTrends)
{
    // The first force of a pair is 142 * (7 - position): position 0 gives 994, 3 gives 568 and 6
    // gives 142. A higher position therefore favours the second force.
    struct Case {
        int positions[3];
        int order, good, weapon;
    } cases[] = {{{0, 6, 3}, 994, 142, 568}, {{6, 0, 0}, 142, 994, 994}, {{3, 3, 6}, 568, 568, 142}};
    for (const Case& c : cases) {
        world.SetupForces(c.positions[0], c.positions[1], c.positions[2]);
        EXPECT_EQ(world.Forces[ForceOrder], c.order);
        EXPECT_EQ(world.Forces[ForceGood], c.good);
        EXPECT_EQ(world.Forces[ForceWeapon], c.weapon);
        ExpectPairsSumTo1000(world);
        // The trends are drawn at random, so only their limits can be checked.
        for (int trend : {world.OrderTrend, world.GoodTrend, world.WeaponTrend}) {
            EXPECT_GE(trend, -1000);
            EXPECT_LE(trend, 1000);
        }
    }
}

TEST_F(GameTest, RestoreForcesTakesTheOlderGamesValuesAndMakesNoAdventurers)
{
    items.SetItemPresent(425, 1);
    world.RestoreForces(500, 500, 300, 700, 1000, 0, 200, -1000, 0);
    EXPECT_EQ(items.IsItemPresent(425), 0);
    std::vector<std::string> expected;
    // The expected list ends with the towns; a single CreateCharacter call in the log would fail
    // the comparison.
    for (const std::string& call : TownSetUp(6, 0))
        expected.push_back(call);
    EXPECT_EQ(CallLog(), expected);
    // One yearly step: order moves by (200 +- 100) / 10.
    EXPECT_GE(world.Forces[ForceOrder], 510);
    EXPECT_LE(world.Forces[ForceOrder], 530);
    ExpectPairsSumTo1000(world);
}

TEST_F(GameTest, RestoreForcesKeepsFileValuesInRange)
{
    // Two forces and both large trends lie outside their ranges, as a damaged file might give
    // them; they must be limited before the town set-up uses them.
    world.RestoreForces(5000, -20, 300, 700, 500, 500, 900000, -900000, 0);
    EXPECT_EQ(CallLog()[0], "CTownManager::SetupTowns(10,0)");
    for (int f = 0; f < 6; ++f) {
        EXPECT_GE(world.Forces[f], 0);
        EXPECT_LE(world.Forces[f], 1000);
    }
    // Each trend is checked on the side its input overran, 900000 above and -900000 below.
    EXPECT_LE(world.OrderTrend, 1000);
    EXPECT_GE(world.GoodTrend, -1000);
}

TEST_F(GameTest, YearlyTrendsPinAPairThatLeavesItsRange)
{
    // A pair that would pass its end stops there, and its trend turns to 500 the other way. The
    // values leave no room for chance: order 990 with trend 300 moves by 20 to 40 and so reaches
    // at least 1010.
    struct Case {
        const char* what;
        int force;  // the first of the pair
        int first;
        int32_t CWorld::*trend;
        int trendValue;
        int pinnedFirst;
        int pinnedTrend;
    } cases[] = {
        {"order above 1000", ForceOrder, 990, &CWorld::OrderTrend, 300, 1000, -500},
        {"order below 0", ForceOrder, 10, &CWorld::OrderTrend, -300, 0, 500},
        {"good above 1000", ForceGood, 985, &CWorld::GoodTrend, 400, 1000, -500},
        {"weapon below 0", ForceWeapon, 5, &CWorld::WeaponTrend, -400, 0, 500},
    };
    for (const Case& c : cases) {
        world.SetupForces(3, 3, 3);
        // SetupForces draws random trends, so they are zeroed after it; otherwise another pair
        // could drift to its limit as well.
        world.OrderTrend = world.GoodTrend = world.WeaponTrend = 0;
        world.Forces[c.force] = c.first;
        world.Forces[c.force + 1] = 1000 - c.first;
        // A pointer to member selects the trend, so one loop serves all three pairs.
        world.*c.trend = c.trendValue;
        world.ApplyYearlyTrends();
        EXPECT_EQ(world.Forces[c.force], c.pinnedFirst) << c.what;
        EXPECT_EQ(world.Forces[c.force + 1], 1000 - c.pinnedFirst) << c.what;
        EXPECT_EQ(world.*c.trend, c.pinnedTrend) << c.what;
    }
    // Chaos reaches 1000 in the second case, but without evil at its peak too the world destroyer
    // is not called.
    EXPECT_EQ(world.WorldDestroyerDays, -1);
    EXPECT_TRUE(CallLog().empty());
}

TEST_F(GameTest, ChaosAndEvilAtTheirPeakCallTheWorldDestroyer)
{
    world.Forces[ForceOrder] = world.Forces[ForceGood] = 0;
    world.Forces[ForceChaos] = world.Forces[ForceEvil] = 1000;
    // Trends at their lowest keep both pairs pressed against the end, so the yearly step cannot
    // lift order or good off 0.
    world.OrderTrend = world.GoodTrend = -1000;
    world.ApplyYearlyTrends();
    EXPECT_EQ(world.WorldDestroyerDays, 30);
    EXPECT_EQ(CallLog(), (std::vector<std::string>{"CTownManager::UpdateSpecialDungeons"}));
}

TEST_F(GameTest, TrendsStayWithinTheirRange)
{
    world.OrderTrend = 900;
    world.AddOrderTrend(500);
    EXPECT_EQ(world.OrderTrend, 1000);
    world.GoodTrend = -900;
    world.AddGoodTrend(-500);
    EXPECT_EQ(world.GoodTrend, -1000);
    world.WeaponTrend = 10;
    world.AddWeaponTrend(-30);
    EXPECT_EQ(world.WeaponTrend, -20);
    // -20 plus the largest 32-bit value is 2147483627, which still fits in 32 bits and is then
    // held to 1000.
    world.AddWeaponTrend(2147483647);
    EXPECT_EQ(world.WeaponTrend, 1000);
}

TEST(WorldNames, NationsAndTheFairyLand)
{
    const char* names[] = {"蓮席亞", "伊兒陶爾", "龍江", "日紫", "妖精的", ""};
    for (int nation = 0; nation < 6; ++nation) {
        // The old text shows that the call replaces the name; a call that left it alone would
        // fail.
        CString name("old");
        CWorld::GetNationName(name, nation);
        EXPECT_STREQ(name, names[nation]) << nation;
    }
}

TEST_F(GameTest, WorldNameKeepsAtMost32Bytes)
{
    CString name;
    world.SetWorldName("0123456789012345678901234567890123456789");
    world.GetWorldName(name);
    EXPECT_STREQ(name, "01234567890123456789012345678901");
    // Sixteen double-byte characters fill the field; a seventeenth is cut
    // whole, and so is one that would straddle the end.
    world.SetWorldName("一二三四五六七八九十一二三四五六七");
    world.GetWorldName(name);
    EXPECT_STREQ(name, "一二三四五六七八九十一二三四五六");
    // The letter and fifteen double-byte characters take 31 bytes. The next character would need
    // bytes 32 and 33, so the last byte goes unused.
    world.SetWorldName("a一二三四五六七八九十一二三四五六");
    world.GetWorldName(name);
    EXPECT_STREQ(name, "a一二三四五六七八九十一二三四五");
}

TEST_F(GameTest, NewWorldObjectHasTheInitialHistory)
{
    const CWorld fresh;
    // -1 means none or not running, while 0 is a real value for clocks and flags. 29565 is 6935
    // days short of the 36500 at which a demon revives.
    for (int k = 0; k < 5; ++k) {
        EXPECT_EQ(fresh.DemonRevived[k], 0);
        EXPECT_EQ(fresh.DemonClock[k], 29565);
        EXPECT_EQ(fresh.SpiritTown[k], -1);
        EXPECT_EQ(fresh.TrackedState[k], -1);
        EXPECT_EQ(fresh.TrackedTimer[k], 0);
    }
    for (int m = 0; m < 4; ++m) {
        EXPECT_GE(fresh.MonsterClock[m], 0);
        // 10950 is thirty years of 365 days, so at least 3650 days pass before a monster reaches
        // its return at 14600.
        EXPECT_LE(fresh.MonsterClock[m], 10950);
        // The ranges are staggered by a year: spirit 0 starts at 2190 to 2555 days, spirit 3 at
        // 3285 to 3650.
        EXPECT_GE(fresh.SpiritClock[m], 1825 + 365 * m + 365);
        EXPECT_LE(fresh.SpiritClock[m], 1825 + 365 * m + 730);
        EXPECT_EQ(fresh.HeirTrialDays[m], -1);
        EXPECT_EQ(fresh.Passes[m], 0);
    }
    EXPECT_GE(fresh.SpiritClock[4], 1095);
    EXPECT_LE(fresh.SpiritClock[4], 2190);
    for (const ItemRecord& item : fresh.WonItemsPool) {
        EXPECT_EQ(item.Id, -1);
        EXPECT_EQ(item.Category, 200);
    }
    for (const FallenAdventurerEntry& entry : fresh.FallenAdventurers) {
        EXPECT_EQ(entry.Name[0], 0);
        EXPECT_EQ(entry.ItemId, -1);
    }
    EXPECT_EQ(fresh.FallenIndex, 0);
    EXPECT_EQ(fresh.CurrentTrial, -1);
    EXPECT_EQ(fresh.TrialState[2], -1);
    EXPECT_EQ(fresh.TrialDungeonOpen[0], 0);
    EXPECT_EQ(fresh.WorldDestroyerDays, -1);
    EXPECT_EQ(fresh.PreviousPlayer, -1);
    EXPECT_EQ(fresh.EndingShown, 0);
    EXPECT_EQ(fresh.EndingKind, -1);
    EXPECT_EQ(fresh.EndPending, 0);
}

TEST_F(GameTest, DeletingTheWorldClearsTheGamesPointer)
{
    EXPECT_EQ(test.game.m_pWorld, &world);
    // The reset destroys the object that world refers to, so afterwards only the game's pointer
    // may be read.
    test.world.reset();
    EXPECT_EQ(test.game.m_pWorld, nullptr);
}

}  // namespace
