// A character leaving its party.
#include "adventure/scenario_manager.h"
#include "game/char_roster.h"
#include "game/game.h"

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
