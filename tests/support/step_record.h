// A request step record made by hand for a test: live, every field neutral
// (no people, item or place, ten days, outcomes enabled and empty).
#pragma once

#include <cstring>

#include "adventure/scenario_records.h"

namespace testing_support {

inline void MakeNeutralStep(ScenarioRecord& r, int id, int kind, int step, int type, int state, int town)
{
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
        for (int k = 0; k < kScenarioOutcomeSteps; ++k) {
            o.StartSteps[k] = o.EndSteps[k] = -1;
            o.StartBits[k] = 0xFF;
        }
        o.OrderTarget = o.GoodTarget = o.Spare = -1;
    }
}

}  // namespace testing_support
