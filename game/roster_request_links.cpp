// The request a character has taken.
#include <cstdint>

#include "adventure/scenario_manager.h"
#include "game/char_roster.h"
#include "game/game.h"

// The link is set before the engine decides, so that it sees the taker's
// request while it accepts; a refused request leaves the link as it was.
int CCharRoster::AcceptRequest(int index, int request)
{
    int32_t& link = Record(index).RequestLink[0];
    const int32_t before = link;
    link = request;
    const int accepted = GetGame()->m_pScenarios->Accept(request, index);
    if (!accepted)
        Record(index).RequestLink[0] = before;
    return accepted;
}

void CCharRoster::ClearRequest(int index) { Record(index).RequestLink[0] = -1; }

bool CCharRoster::HasRequest(int index) const { return Record(index).RequestLink[0] != -1; }
