// How requests move people in and out of parties, with the player's status
// windows following his party.
#pragma once

namespace scenario_party {

// Target leaves its party; the status windows follow the player's party.
void LeaveParty(int target);
// Target leaves taker's party when it is in it, its affinity toward the taker
// changing by the amount; the status windows follow.
void LeaveTakersParty(int taker, int target, int affinity);
// Every member of index's party, leader first.
template <typename Action>
void ForEachMember(int index, Action action);

}  // namespace scenario_party

#include "game/char_roster.h"
#include "game/game.h"
#include "game/party_record.h"

template <typename Action>
void scenario_party::ForEachMember(int index, Action action)
{
    PartyRecord party;
    GetGame()->m_pRoster->GetParty(party, index);
    for (int k = 0; k < party.MemberCount; ++k)
        action(static_cast<int>(party.Members[k]));
}
