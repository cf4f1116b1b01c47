// Ten years of a peopled world with every real operation linked (the shop
// counter, recruiting, requests and the adventurers' part in them, the
// towns' days): the roster's, the requests' and the houses' rules hold every
// day, for several seeds, while the adventurers buy houses, form parties and
// take requests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <set>
#include <string>

#include "adventure/scenario_manager.h"
#include "adventure/scenario_records.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/house_record.h"
#include "game/world.h"
#include "tests/adventure/request_invariants.h"
#include "tests/adventure/town_fixture.h"
#include "tests/game/roster_invariants.h"
#include "tests/support/call_log.h"

namespace {

// The first house that breaks its rules, or an empty text.
std::string BrokenHouse(const CCharRoster& roster)
{
    for (int i = 0; i < kRosterSize; ++i) {
        if (!roster.IsUsed(i)) continue;
        const HouseRecord& house = roster.Record(i).House;
        const std::string where = " of the house of " + std::to_string(i);
        if (house.State != -1 && house.State != 0) return "state" + where;
        if (house.State == -1) continue;
        if (house.Town < 0 || house.Town > 16) return "town" + where;
        if (house.Size < 0 || house.Size > 2) return "size" + where;
        if (house.BankDeposit < 0 || house.BankDeposit > CCharRoster::kMaxGold) return "deposit" + where;
    }
    return "";
}

class TenYearsTest : public TownTest, public testing::WithParamInterface<uint32_t> {
protected:
    TenYearsTest() : TownTest({}, GetParam()) {}
};

}  // namespace

TEST_P(TenYearsTest, EveryDayKeepsTheRosterTheRequestsAndTheHousesWhole)
{
    MakePlayerIn(1);
    std::set<int> takers, owners, leaders;
    for (int day = 0; day < 3650; ++day) {
        world.DayTick(0x10000);
        testing_support::CallLog().clear();
        ASSERT_EQ(testing_support::BrokenRosterInvariant(roster), "") << "day " << day;
        ASSERT_EQ(testing_support::BrokenRequestInvariant(test.scenarios, roster, towns, items, test.dungeon), "")
            << "day " << day;
        ASSERT_EQ(BrokenHouse(roster), "") << "day " << day;
        for (const ScenarioRecord* r : test.scenarios.Records) {
            if (CScenarioManager::IsLive(*r) && r->Taker >= 0 && r->Taker != kPlayer) takers.insert(r->Taker);
        }
        for (int i = 0; i < kRosterSize; ++i) {
            if (!roster.IsUsed(i) || i == kPlayer) continue;
            if (roster.Record(i).House.State == 0) owners.insert(i);
            if (roster.Record(i).PartyLink == kPartyLeader) leaders.insert(i);
        }
    }
    EXPECT_EQ(world.GetYear(), 981);
    // The real operations were at work.
    EXPECT_GT(takers.size(), 10u);
    EXPECT_GT(owners.size(), 0u);
    EXPECT_GT(leaders.size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Seeds, TenYearsTest, testing::Values(1u, 2u, 3u));
