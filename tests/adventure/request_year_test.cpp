// A year of a world whose adventurers take the offered requests: requests
// are made, taken, done and ended, and the world stays whole every day.
#include <iostream>
#include <set>
#include <string>

#include "adventure/dungeon.h"
#include "adventure/town_manager.h"
#include "game/item_catalog.h"
#include "game/world.h"
#include "tests/adventure/scenario_fixture.h"

namespace {

// The engine's answer about a character, found the slow way over every record.
bool NamedByLiveRecord(const CScenarioManager& scenarios, int ch, bool clientOnly)
{
    for (const ScenarioRecord* r : scenarios.Records) {
        if (CScenarioManager::IsLive(*r) && (r->Client == ch || (!clientOnly && (r->Taker == ch || r->Target == ch))))
            return true;
    }
    return false;
}

// What no day may break; an empty text when it holds.
std::string CheckInvariants(const CScenarioManager& scenarios, const CCharRoster& roster, const CTownManager& towns,
                            const CItemCatalog& items, const CDungeon& dungeons)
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
        if (scenarios.IsCharacterInvolved(ch) != NamedByLiveRecord(scenarios, ch, false)
            || scenarios.IsClient(ch) != NamedByLiveRecord(scenarios, ch, true))
            return "the index is wrong about " + std::to_string(ch);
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
    std::set<int> captives;
    for (int d = 0; d < kDungeonCount; ++d) {
        for (const DungeonTreasureBox& box : dungeons.GetState(d).Boxes) {
            if (box.Present && box.Kind == 2 && !captives.insert(box.Content).second)
                return "captive " + std::to_string(box.Content) + " is in two boxes";
        }
    }
    return "";
}

// What became of the requests of each type over the year.
struct TypeFates {
    std::set<int> created;
    std::set<int> taken;
    std::set<int> achieved;
    std::set<int> ended;  // taken, then handed over, failed or let go
};

// Follows each record slot from day to day.
class RecordWatch {
public:
    void Look(const CScenarioManager& scenarios, TypeFates& fates)
    {
        for (int i = 0; i < 256; ++i) {
            const ScenarioRecord& r = *scenarios.Records[i];
            const bool live = CScenarioManager::IsLive(r);
            Seen& seen = m_seen[i];
            const bool same = live && seen.live && seen.id == r.ScenarioId && seen.kind == r.Kind && seen.step == r.Step;
            if (seen.live && !same && seen.taken)
                fates.ended.insert(seen.type);
            if (!same)
                seen = Seen{live, r.ScenarioId, r.Kind, r.Step, r.Type, false};
            if (!live)
                continue;
            fates.created.insert(r.Type);
            if (r.State >= ScenarioInAction && r.State <= ScenarioEnded && r.State != ScenarioWithdrawn) {
                seen.taken = true;
                fates.taken.insert(r.Type);
            }
            if (r.State == ScenarioAchieved || r.State == ScenarioEnded)
                fates.achieved.insert(r.Type);
        }
    }

private:
    struct Seen {
        bool live = false;
        int id = -1;
        int kind = -1;
        int step = -1;
        int type = -1;
        bool taken = false;
    };
    Seen m_seen[256];
};

std::string Listed(const std::set<int>& types)
{
    std::string text;
    for (int type : types)
        text += std::to_string(type) + " ";
    return text;
}

}  // namespace

using RequestYearTest = ScenarioTest;

TEST_F(RequestYearTest, RequestsAreTakenDoneAndEndedAndTheWorldStaysWhole)
{
    TypeFates fates;
    RecordWatch watch;
    for (int day = 0; day < 365; ++day) {
        // In each town an idle adventurer takes one offered request.
        for (int town = 0; town < 16; ++town) {
            const int i = scenarios.PickOfferedInTown(town);
            const int taker = roster.PickIdleAdventurer();
            if (i != -1 && taker != -1)
                roster.AcceptRequest(taker, i);
        }
        watch.Look(scenarios, fates);
        world.DayTick(0x10000);
        watch.Look(scenarios, fates);
        const std::string broken = CheckInvariants(scenarios, roster, towns, items, test.dungeon);
        ASSERT_EQ(broken, "") << "day " << day;
    }
    std::set<int> unfinished;
    for (int type : fates.created) {
        if (!fates.ended.count(type))
            unfinished.insert(type);
    }
    std::cout << "created: " << Listed(fates.created) << "\ntaken: " << Listed(fates.taken)
              << "\nachieved: " << Listed(fates.achieved) << "\nnever ended: " << Listed(unfinished) << "\n";
    // Every type of the templates is made, taken and, taken, comes to an end.
    EXPECT_EQ(Listed(fates.created), "0 1 10 11 20 30 41 42 51 60 70 80 81 100 101 110 120 130 140 ");
    EXPECT_EQ(fates.taken, fates.created);
    EXPECT_EQ(Listed(unfinished), "");
}
