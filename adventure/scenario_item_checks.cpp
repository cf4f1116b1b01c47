// The request engine's check after an item was added to a character.
#include "adventure/scenario_manager.h"
#include "adventure/scenario_records.h"
#include "game/char_roster.h"
#include "game/game.h"

void CScenarioManager::CheckItemsObtained()
{
    const CCharRoster& roster = *GetGame()->m_pRoster;
    for (int i = 0; i < kScenarioRecords; ++i) {
        const ScenarioRecord& r = *Records[i];
        if (IsRunningStep(r) && IsRequestCharacter(r.Taker) && IsRequestItem(r.Item)
            && roster.HasItem(r.Taker, r.Item, 1))
            ApplyOutcome(i, OutcomeItemObtained);
    }
}
