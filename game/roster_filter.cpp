// The filter by which every picker and daily rule chooses characters.
#include "adventure/scenario_manager.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"

namespace {

bool IsInvolvedInRequest(int index) { return GetGame()->m_pScenarios->IsCharacterInvolved(index) != 0; }

bool IsRequestClient(int index) { return GetGame()->m_pScenarios->IsClient(index) != 0; }

}  // namespace

// The scenario manager is asked only about pairs the mask mentions. A mask with both bits of a
// pair matches nobody, as one of the two tests must fail.
bool CCharRoster::MatchesRequestFilter(int index, int mask) const
{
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

// Collects every category that applies and cuts the result down to mask, so a caller can compare
// it for equality and demand some categories while ruling out others.
int CCharRoster::GetCategoryFlags(int index, int mask) const
{
    const CharRecord& record = Record(index);
    // A retired character yields 0 for any mask and so fails every comparison with a nonzero
    // value.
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
        // A link outside the roster means alone, so the leader mark has to be recognised before
        // the range test. A link to the player sets none of these three flags; his companions are
        // left to the IsSameParty test below.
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
    // Roster indices 0 to 3 are the special characters.
    if (index >= 4)
        flags |= CharFilterNotSpecial;
    flags |= record.Activity == ActivityIdle ? CharFilterIdle : CharFilterBusy;
    flags |= IsInvolvedInRequest(index) ? CharFilterInRequest : CharFilterNoRequest;
    flags |= IsRequestClient(index) ? CharFilterClient : CharFilterNotClient;
    return flags & mask;
}
