// The request boards: the live requests of a town as the request pages list
// them, and the values and texts they show of each.
#include "adventure/scenario_manager.h"
#include "adventure/scenario_records.h"
#include "adventure/scenario_rules.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/text_field.h"
#include "platform/cstring.h"

using namespace scenario_rules;

namespace {

// The one board cursor the pages share: the town and the record after the
// one found last.
int g_boardTown = -1;
// Starting past the last record means a scan has nothing to find until FindFirstOnBoard resets it.
int g_boardNext = kScenarioRecords;

// Types whose offer lapses with the person it is about.
bool NeedsLivingTarget(int type)
{
    switch (type) {
    case 20: case 30: case 40: case 41: case 42: case 50: case 51: case 60: case 81:
    case 110: case 120: case 121: case 130: case 140: case 141:
        return true;
    default:
        return false;
    }
}

}  // namespace

// Restarts the shared cursor, so a second scan begun before the first is finished takes the first
// one's place.
int CScenarioManager::FindFirstOnBoard(int town)
{
    g_boardTown = town;
    g_boardNext = 0;
    return FindNextOnBoard();
}

// Returns a record index, or -1 at the end. The cursor moves on before the tests: after returning
// record 4 it stands at 5, where the next call resumes.
int CScenarioManager::FindNextOnBoard()
{
    if (g_boardTown == -1)
        return -1;
    while (g_boardNext < kScenarioRecords) {
        const int i = g_boardNext++;
        const ScenarioRecord& record = *Records[i];
        // Requests already taken or achieved stay listed; failed and ended ones fall outside the
        // state range.
        if (IsLive(record) && record.Town == g_boardTown && record.ShownOnBoard
            && record.State >= ScenarioOffered && record.State <= ScenarioAchieved && IsStillValid(i))
            return i;
    }
    return -1;
}

// Only an offer can lapse. Once the state has left ScenarioOffered the request stays valid, even
// if its client or target dies.
bool CScenarioManager::IsStillValid(int i) const
{
    const ScenarioRecord& record = *Records[i];
    if (record.State != ScenarioOffered)
        return true;
    const CCharRoster& roster = *GetGame()->m_pRoster;
    if (IsCharacter(record.Client) && (roster.Record(record.Client).Flags & CharFlagDead))
        return false;
    if (NeedsLivingTarget(record.Type) && IsCharacter(record.Target)) {
        const CharRecord& target = roster.Record(record.Target);
        // A retired target or an entry with Id -1 ends the offer just as a dead one does.
        if ((target.Flags & CharFlagDead) || target.Activity == ActivityRetired || target.Id == -1)
            return false;
    }
    return true;
}

// The size of the label field goes along as the limit for reading it.
CString CScenarioManager::GetLabel(int i) const { return ReadTextField(Records[i]->Label, sizeof Records[i]->Label); }

int CScenarioManager::GetReward(int i) const { return Records[i]->Reward; }

int CScenarioManager::GetTown(int i) const { return Records[i]->Town; }

int CScenarioManager::GetDaysLeft(int i) const { return Records[i]->DaysLeft; }

CString CScenarioManager::GetDescription(int i) const
{
    return ReadTextField(Records[i]->Description, sizeof Records[i]->Description);
}

CString CScenarioManager::GetClientName(int i) const
{
    const int client = Records[i]->Client;
    // The special client codes are matched before the roster is asked; a client that is neither
    // code nor character gives an empty name.
    switch (client) {
    case ClientUnknown: return "不明";
    case ClientMerchant: return "商人";
    case ClientResidents: return "居民";
    case ClientKing: return "國王";
    default: break;
    }
    return IsCharacter(client) ? GetGame()->m_pRoster->GetName(client) : CString();
}

int CScenarioManager::GetTaker(int i) const { return Records[i]->Taker; }

int CScenarioManager::GetType(int i) const { return Records[i]->Type; }

CString CScenarioManager::GetTakerName(int i) const
{
    const int taker = Records[i]->Taker;
    return IsCharacter(taker) ? GetGame()->m_pRoster->GetName(taker) : CString();
}

CString CScenarioManager::GetStateName(int i) const
{
    // Indexed by state, so the order must follow the state values up to ScenarioEnded.
    static const char* const kNames[] = {"", "委託", "行動", "達成", "失敗", "敗退", "結束"};
    const int state = Records[i]->State;
    return state >= 0 && state <= ScenarioEnded ? kNames[state] : "";
}

int CScenarioManager::IsShownOnBoard(int i) const { return Records[i]->ShownOnBoard; }

// Keeps the record, its index and the taker variable in step; change the taker through here.
void CScenarioManager::SetTaker(int i, int taker)
{
    Records[i]->Taker = taker;
    IndexRecord(i);
    SetTakerVariable(i, taker);
}

// Writes the state alone: unlike Cancel or CheckAccomplished, it applies no outcome.
void CScenarioManager::SetState(int i, int state) { Records[i]->State = state; }
