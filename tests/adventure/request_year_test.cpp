// A year of a world whose adventurers take the offered requests: requests
// are made, taken, done and ended, and the world stays whole every day.
#include <gtest/gtest.h>

#include <iostream>
#include <set>
#include <string>

#include "adventure/dungeon.h"
#include "adventure/scenario_manager.h"
#include "adventure/scenario_records.h"
#include "adventure/town_manager.h"
#include "game/item_catalog.h"
#include "game/world.h"
#include "tests/adventure/request_invariants.h"
#include "tests/adventure/scenario_fixture.h"

namespace {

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
        const std::string broken = testing_support::BrokenRequestInvariant(scenarios, roster, towns, items, test.dungeon);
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
