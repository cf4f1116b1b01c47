// The filter by which every picker and daily rule chooses characters.
#include "adventure/scenario_manager.h"
#include "game/char_roster.h"
#include "game/game.h"

namespace {

bool IsInvolvedInRequest(int index) { return GetGame()->m_pScenarios->IsCharacterInvolved(index) != 0; }

bool IsRequestClient(int index) { return GetGame()->m_pScenarios->IsClient(index) != 0; }

}  // namespace

// The one relation bit that decides a character's place towards the player.
int CCharRoster::RelationFlag(int index) const
{
    if (index == PlayerIndex)
        return CharFilterPlayer;
    if (IsSameParty(PlayerIndex, index))
        return CharFilterPlayerParty;
    const int link = Record(index).PartyLink;
    if (link == kPartyLeader)
        return CharFilterLeader;
    if (link >= 0 && link < kRosterSize)
        return CharFilterFollower;
    return CharFilterAlone;
}

bool CCharRoster::MatchesFilter(int index, int mask) const
{
    const CharRecord& record = Record(index);
    if (record.Activity == ActivityRetired)
        return false;
    const bool empty = record.Id == -1;
    if (empty != ((mask & CharFilterEmpty) != 0))
        return false;
    // An emptied slot is flagged dead and keeps the age it had: only a used
    // one is asked whether it is a child.
    if (((record.Flags & CharFlagDead) != 0) != ((mask & CharFilterDead) != 0))
        return false;
    if (!empty && (record.Age < 16) != ((mask & CharFilterChild) != 0))
        return false;
    if (!(mask & RelationFlag(index)))
        return false;
    if ((mask & CharFilterNotSpecial) && index < 4)
        return false;
    if ((mask & CharFilterBusy) && record.Activity == ActivityIdle)
        return false;
    if ((mask & CharFilterIdle) && record.Activity != ActivityIdle)
        return false;
    if (mask & (CharFilterInRequest | CharFilterNoRequest)) {
        const bool involved = IsInvolvedInRequest(index);
        if ((mask & CharFilterInRequest) && !involved)
            return false;
        if ((mask & CharFilterNoRequest) && involved)
            return false;
    }
    if (mask & (CharFilterClient | CharFilterNotClient)) {
        const bool client = IsRequestClient(index);
        if ((mask & CharFilterClient) && !client)
            return false;
        if ((mask & CharFilterNotClient) && client)
            return false;
    }
    return true;
}

int CCharRoster::GetCategoryFlags(int index, int mask) const
{
    const CharRecord& record = Record(index);
    if (record.Activity == ActivityRetired)
        return 0;
    int flags = 0;
    if (record.Flags & CharFlagDead)
        flags |= CharFilterDead;
    if (record.Id == -1)
        flags |= CharFilterEmpty;
    if (record.Age < 16)
        flags |= CharFilterChild;
    if (index == PlayerIndex) {
        flags |= CharFilterPlayer;
    } else {
        const int link = record.PartyLink;
        if (link == kPartyLeader)
            flags |= CharFilterLeader;
        else if (link < 0 || link >= kRosterSize)
            flags |= CharFilterAlone;
        else if (link != PlayerIndex)
            flags |= CharFilterFollower;
    }
    if (IsSameParty(PlayerIndex, index))
        flags |= CharFilterPlayerParty;
    if (index >= 4)
        flags |= CharFilterNotSpecial;
    flags |= record.Activity == ActivityIdle ? CharFilterIdle : CharFilterBusy;
    flags |= IsInvolvedInRequest(index) ? CharFilterInRequest : CharFilterNoRequest;
    flags |= IsRequestClient(index) ? CharFilterClient : CharFilterNotClient;
    return flags & mask;
}
