// Characters leaving the world's requests, and the bounty a wanted person's
// death brings the player.
#include "adventure/dungeon.h"
#include "adventure/scenario_manager.h"
#include "adventure/scenario_records.h"
#include "adventure/scenario_rules.h"
#include "adventure/town_manager.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/game.h"

using namespace scenario_rules;

namespace {

// For these types, losing the client also fills the request's dungeon again in DropRequestsOf.
bool UsesDungeon(int type)
{
    switch (type) {
    case 60: case 70: case 71: case 80: case 81: case 100: case 101: case 130:
        return true;
    default:
        return false;
    }
}

}  // namespace

// The two roles end differently. A client's request is freed at once without applying an outcome,
// while a taker's stays in its record, marked failed. The client test comes first, so a character
// who is both counts as client.
void CScenarioManager::DropRequestsOf(int ch)
{
    CGame& game = *GetGame();
    CCharRoster& roster = *game.m_pRoster;
    for (int i = 0; i < kScenarioRecords; ++i) {
        ScenarioRecord& record = *Records[i];
        if (!IsLive(record))
            continue;
        if (record.Client == ch) {
            const int taker = record.Taker;
            // The taker is released from the request and made idle, unless already retired.
            if (IsCharacter(taker) && roster.Record(taker).Activity != ActivityRetired) {
                roster.SetActivity(taker, ActivityIdle, 30);
                roster.ClearRequest(taker);
            }
            // The destination has to be read before FreeRecord gives the record up.
            const int dungeon = DungeonOf(record.Destination);
            if (UsesDungeon(record.Type) && dungeon != -1)
                game.m_pDungeon->Repopulate(dungeon);
            FreeRecord(i, 0);
        } else if (IsCharacter(ch) && record.Taker == ch) {
            record.State = ScenarioFailed;
        }
    }
}

// Takes the first live notice for the person that is offered or in action and not held by the
// player. Gives its reward, or -1 if there is none or the person is not dead.
int CScenarioManager::ClaimBounty(int person)
{
    CGame& game = *GetGame();
    CCharRoster& roster = *game.m_pRoster;
    const int player = roster.PlayerIndex;
    int i = 0;
    while (i < kScenarioRecords) {
        const ScenarioRecord& record = *Records[i];
        if (IsLive(record) && IsWantedNotice(record.Type) && record.Target == person
            && (record.State == ScenarioOffered || record.State == ScenarioInAction) && record.Taker != player)
            break;
        ++i;
    }
    if (i == kScenarioRecords || !IsCharacter(person) || !(roster.Record(person).Flags & CharFlagDead))
        return -1;
    ScenarioRecord& record = *Records[i];
    // The player becomes the taker first, then the request passes through achieved and ended with
    // both outcomes applied in turn.
    SetTaker(i, player);
    record.State = ScenarioAchieved;
    ApplyOutcome(i, OutcomeAchieved);
    const int reward = record.Reward;
    record.State = ScenarioEnded;
    ApplyOutcome(i, OutcomeEnded);
    const int town = player >= 0 ? roster.Record(player).CurrentTown : -1;
    // Lower steps earn more regard: step 1 brings 5 points, step 3 brings 3.
    if (town >= 0 && town < kTownCount)
        game.m_pTowns->AddHeroPoints(town, 6 - record.Step);
    return reward;
}
