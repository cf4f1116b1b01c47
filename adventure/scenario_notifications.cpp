// What the roster and the dialogs tell the request engine: a target joined
// or left a party or died, an item was sold or discarded.
#include "adventure/scenario_manager.h"
#include "adventure/scenario_records.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/game.h"

// Turns events of the game into outcomes of the running requests. Each handler scans all the
// records and passes every match to ApplyOutcome, so one event can affect several requests. The
// checks for joined and dead targets read the present state of the roster, while the other
// handlers are told the people or the item concerned.
void CScenarioManager::CheckTargetsJoined()
{
    const CCharRoster& roster = *GetGame()->m_pRoster;
    for (int i = 0; i < kScenarioRecords; ++i) {
        const ScenarioRecord& r = *Records[i];
        if (IsRunningStep(r) && IsRequestCharacter(r.Taker) && IsRequestCharacter(r.Target) && roster.IsSameParty(r.Taker, r.Target))
            ApplyOutcome(i, OutcomeTargetJoined);
    }
}

void CScenarioManager::OnTargetLeft(int taker, int person)
{
    // Without this test, an argument that names nobody could match records that hold the same
    // value in Taker or Target.
    if (!IsRequestCharacter(taker) || !IsRequestCharacter(person)) return;
    for (int i = 0; i < kScenarioRecords; ++i) {
        const ScenarioRecord& r = *Records[i];
        if (IsRunningStep(r) && r.Taker == taker && r.Target == person) ApplyOutcome(i, OutcomeTargetLeft);
    }
}

void CScenarioManager::CheckTargetsDead()
{
    const CCharRoster& roster = *GetGame()->m_pRoster;
    for (int i = 0; i < kScenarioRecords; ++i) {
        const ScenarioRecord& r = *Records[i];
        // The taker plays no part here: every running request on a dead target gets the outcome,
        // whoever caused the death.
        if (IsRunningStep(r) && IsRequestCharacter(r.Target) && (roster.Record(r.Target).Flags & CharFlagDead))
            ApplyOutcome(i, OutcomeTargetDead);
    }
}

void CScenarioManager::OnItemSold(int character, int item)
{
    if (!IsRequestCharacter(character) || !IsRequestItem(item)) return;
    for (int i = 0; i < kScenarioRecords; ++i) {
        const ScenarioRecord& r = *Records[i];
        // Only the taker's own sale counts; another character selling the same item changes
        // nothing.
        if (IsRunningStep(r) && r.Taker == character && r.Item == item) ApplyOutcome(i, OutcomeItemSold);
    }
}

void CScenarioManager::OnItemDiscarded(int character, int item)
{
    if (!IsRequestCharacter(character) || !IsRequestItem(item)) return;
    for (int i = 0; i < kScenarioRecords; ++i) {
        const ScenarioRecord& r = *Records[i];
        if (IsRunningStep(r) && r.Taker == character && r.Item == item) ApplyOutcome(i, OutcomeItemDiscarded);
    }
}
