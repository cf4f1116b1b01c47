// A character leaving its party, and a follower walking out on its leader.
#include "adventure/scenario_manager.h"
#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/party_record.h"
#include "game/screen.h"
#include "game/world.h"
#include "resources/roster_speech_lines.h"

bool CCharRoster::LeaveParty(int index)
{
    PartyRecord before;
    GetParty(before, index);
    const int link = Record(index).PartyLink;
    UnlinkFromParty(index);
    RefitFormation();
    GetGame()->m_pScenarios->OnTargetLeft(link, index);
    RefreshAllStates();
    PartyRecord after;
    GetParty(after, index);
    return before.MemberCount > after.MemberCount;
}

bool CCharRoster::MaybeLeaveParty(int index)
{
    CharRecord& record = Record(index);
    const int leader = record.PartyLink;
    if (leader < 0 || leader >= kRosterSize || record.CurrentTown == 16 || Record(leader).CurrentTown == 16)
        return false;
    if (record.Affinity[leader] >= 30 || RandomRange(0, 4) != 0)
        return false;
    if (record.Flags & (CharFlagStateBits | CharFlagRecovering))
        return false;
    PartyRecord before;
    GetPlayerParty(before);
    record.PartyLink = -1;
    if (CountPartyMembers(leader) == 1)
        Record(leader).PartyLink = -1;
    RefitFormation();
    if (leader == PlayerIndex) {
        // Two lines for men, then two for women.
        ShowMessage(resources::CompanionLeavingLines[(record.Sex == 1 ? 2 : 0) + RandomRange(0, 1)], GetName(index));
        PartyRecord after;
        GetPlayerParty(after);
        Screen().ReassignStatusWindows(before.Members, after.Members);
    }
    if (IsFamily(index, leader))
        BreakWithFamily(leader, index);
    return true;
}

// The player's spouse walking out is a divorce in his chronicle; any family
// ties between the two are cut and the parents' names forgotten.
void CCharRoster::BreakWithFamily(int index, int other)
{
    if (index == PlayerIndex && Record(index).Spouse == other) {
        CGame& game = *GetGame();
        game.AddHistoryEntry(HistoryDivorced);
        game.SetHistoryYear(game.m_pWorld->GetYear());
        game.SetHistoryMonth(game.m_pWorld->GetMonth());
        game.SetHistoryDay(game.m_pWorld->GetDay());
        game.SetHistoryAge(Record(index).Age);
        game.SetHistoryText1(GetName(other));
    }
    UnlinkFamily(index, other, 1);
}
