// The request engine in a created and peopled world with a player, and
// hand-made step records.
#pragma once

#include <cstring>

#include "adventure/scenario_manager.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "tests/adventure/town_fixture.h"
#include "tests/support/step_record.h"

class ScenarioTest : public TownTest {
protected:
    ScenarioTest() { MakePlayerIn(0); }

    // A live step record in the first free slot; every other field neutral.
    int AddRecord(int id, int kind, int step, int type, int state, int town = 0)
    {
        const int i = scenarios.FindFreeRecord();
        testing_support::MakeNeutralStep(*scenarios.Records[i], id, kind, step, type, state, town);
        scenarios.IndexRecord(i);
        return i;
    }

    // A record changed by hand; after its people or kind change the engine
    // must learn it again (scenarios.IndexRecord).
    ScenarioRecord& Rec(int i) { return *scenarios.Records[i]; }

    int LiveCount() const
    {
        int n = 0;
        for (const ScenarioRecord* r : scenarios.Records)
            n += CScenarioManager::IsLive(*r) ? 1 : 0;
        return n;
    }

    // A used adventurer outside the player's party.
    int Adventurer(int from = 40)
    {
        for (int i = from; i < 256; ++i) {
            const CharRecord& c = roster.Record(i);
            if ((c.Flags & CharFlagAlive) && !(c.Flags & CharFlagDead) && !roster.IsSameParty(kPlayer, i)) return i;
        }
        return -1;
    }

    CScenarioManager& scenarios = test.scenarios;
};
