// The request engine in a created and peopled world with a player, and
// hand-made step records.
#pragma once

#include <cstring>

#include "adventure/scenario_manager.h"
#include "tests/adventure/town_fixture.h"

class ScenarioTest : public TownTest {
protected:
    ScenarioTest() { MakePlayerIn(0); }

    // A live step record in the first free slot; every other field neutral.
    int AddRecord(int id, int kind, int step, int type, int state, int town = 0)
    {
        const int i = scenarios.FindFreeRecord();
        ScenarioRecord& r = *scenarios.Records[i];
        std::memset(&r, 0, sizeof r);
        r.ScenarioId = id;
        r.Kind = kind;
        r.Step = step;
        r.Type = type;
        r.State = state;
        r.Town = town;
        r.Prerequisites = 0xFF;
        r.Client = r.Taker = r.Target = r.Item = r.Destination = r.Opponent = -1;
        r.DaysLeft = r.OfferDays = 10;
        r.OutcomesEnabled = 1;
        for (ScenarioOutcome& o : r.Outcomes) {
            for (int k = 0; k < 5; ++k) {
                o.StartSteps[k] = o.EndSteps[k] = -1;
                o.StartBits[k] = 0xFF;
            }
            o.OrderTarget = o.GoodTarget = o.Spare = -1;
        }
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
