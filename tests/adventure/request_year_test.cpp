// A year of a world whose adventurers take the offered requests: requests
// are made, taken, done and ended, and the world stays whole every day.
#include <set>
#include <string>

#include "adventure/town_manager.h"
#include "game/item_catalog.h"
#include "game/world.h"
#include "tests/adventure/scenario_fixture.h"

namespace {

// What no day may break; an empty text when it holds.
std::string CheckInvariants(const CScenarioManager& scenarios, const CCharRoster& roster, const CTownManager& towns,
                            const CItemCatalog& items)
{
    for (int i = 0; i < 256; ++i) {
        const ScenarioRecord& r = *scenarios.Records[i];
        if (!CScenarioManager::IsLive(r))
            continue;
        for (int who : {r.Client, r.Taker, r.Target}) {
            if (who >= 0 && who < 256 && !roster.IsUsed(who))
                return "record " + std::to_string(i) + " names the empty slot " + std::to_string(who);
        }
    }
    for (int ch = 0; ch < 256; ++ch) {
        if (!roster.IsUsed(ch))
            continue;
        for (const ItemRecord& item : roster.Record(ch).Items) {
            if (item.Id == -1 || !items.IsUniqueItem(item.Id))
                continue;
            for (int town = 0; town < 17; ++town) {
                if (towns.IsItemInTownShops(town, item.Id))
                    return "unique item " + std::to_string(item.Id) + " is carried and on sale";
            }
        }
    }
    return "";
}

}  // namespace

using RequestYearTest = ScenarioTest;

TEST_F(RequestYearTest, RequestsAreTakenDoneAndEndedAndTheWorldStaysWhole)
{
    std::set<int> created;
    std::set<int> taken;
    std::set<int> ended;
    for (int day = 0; day < 365; ++day) {
        // In each town an idle adventurer takes one offered request.
        for (int town = 0; town < 16; ++town) {
            const int i = scenarios.PickOfferedInTown(town);
            const int taker = roster.PickIdleAdventurer();
            if (i != -1 && taker != -1)
                roster.AcceptRequest(taker, i);
        }
        world.DayTick(0x10000);
        for (const ScenarioRecord* r : scenarios.Records) {
            if (!CScenarioManager::IsLive(*r))
                continue;
            created.insert(r->Type);
            if (r->State == ScenarioInAction)
                taken.insert(r->Type);
            if (r->State == ScenarioEnded)
                ended.insert(r->Type);
        }
        const std::string broken = CheckInvariants(scenarios, roster, towns, items);
        ASSERT_EQ(broken, "") << "day " << day;
    }
    EXPECT_GE(created.size(), size_t{12});
    EXPECT_GE(taken.size(), size_t{10});
    EXPECT_GE(ended.size(), size_t{8});
}
