// Ending step records and applying the outcome blocks that tie the steps of
// a scenario together.
#include "adventure/scenario_manager.h"
#include "adventure/scenario_records.h"
#include "game/char_roster.h"
#include "game/game.h"

// Ends step records and links the steps of a scenario. ApplyOutcome first ends the steps its block
// lists, using EndRecord, which either fails a record or only disables its outcomes, depending on
// the state. It then finds or creates the steps to start, adds their prerequisite bits and shifts
// the taker's alignment.
bool CScenarioManager::EndRecord(int i)
{
    ScenarioRecord& r = *Records[i];
    switch (r.State) {
    case ScenarioScheduled:
        if (r.WaitDays == -2 || r.Prerequisites != 0xFF) {
            r.State = ScenarioFailed;
            return true;
        }
        r.OutcomesEnabled = 0;
        return false;
    case ScenarioOffered:
    case ScenarioEnded:
        r.State = ScenarioFailed;
        return true;
    case ScenarioInAction:
    case ScenarioAchieved:
        r.OutcomesEnabled = 0;
        return false;
    default:
        return false;
    }
}

int CScenarioManager::ApplyOutcome(int i, int outcome)
{
    if (outcome < 0 || outcome >= kScenarioOutcomes) return 0;
    // The block is copied: starting a step may create records, and the
    // record itself may be ended on the way.
    const ScenarioOutcome block = Records[i]->Outcomes[outcome];
    const int id = Records[i]->ScenarioId;
    const int kind = Records[i]->Kind;
    const int ownStep = Records[i]->Step;
    for (int e : block.EndSteps) {
        if (e == -1) continue;
        for (int j = 0; j < kScenarioRecords; ++j) {
            ScenarioRecord& other = *Records[j];
            if (other.ScenarioId != id || other.Kind != kind || other.Step != e) continue;
            if (e == ownStep) {
                // Record i itself is passed over; another record of the same step that EndRecord
                // doesn't fail is withdrawn.
                if (j != i && !EndRecord(j)) other.State = ScenarioWithdrawn;
            } else {
                EndRecord(j);
            }
        }
    }
    ScenarioRecord& r = *Records[i];
    // A record whose outcomes are disabled still ends the listed steps, but starts none and leaves
    // the alignment alone.
    if (!r.OutcomesEnabled) return 0;
    for (int k = 0; k < kScenarioOutcomeSteps; ++k) {
        const int s = block.StartSteps[k];
        if (s == -1) continue;
        int j = FindRecord(id, kind, s);
        if (j == -1) j = CreateStep(id, kind, s, r.Town);
        // The bits add up over several outcomes: 0x0F and later 0xF0 make 0xFF, the value
        // EndRecord takes as complete.
        if (j != -1) Records[j]->Prerequisites |= block.StartBits[k];
    }
    if (IsRequestCharacter(r.Taker))
        GetGame()->m_pRoster->ShiftAlignment(r.Taker, block.OrderTarget, block.GoodTarget);
    return 1;
}
