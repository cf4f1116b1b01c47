/*
 * Takes a person out of a party. The player's party is read before and after the departure,
 * because the status windows are reassigned from the old member list to the new one.
 */
#include "adventure/scenario_party.h"

#include "game/screen.h"

void scenario_party::LeaveParty(int target)
{
    CCharRoster& roster = *GetGame()->m_pRoster;
    PartyRecord before;
    roster.GetPlayerParty(before);
    roster.LeaveParty(target);
    PartyRecord after;
    roster.GetPlayerParty(after);
    Screen().ReassignStatusWindows(before.Members, after.Members);
}

void scenario_party::LeaveTakersParty(int taker, int target, int affinity)
{
    CCharRoster& roster = *GetGame()->m_pRoster;
    if (!roster.IsSameParty(taker, target))
        return;
    LeaveParty(target);
    if (affinity != 0)
        roster.ChangeAffinity(target, taker, affinity);
}
