// The player as the towns see him: his roster index and the town he is in.
#pragma once

#include "game/char_roster.h"
#include "game/game.h"

namespace towns_detail {

inline CCharRoster& Roster() { return *GetGame()->m_pRoster; }

// -1 without a player character.
inline int Player() { return Roster().PlayerIndex; }

// The player's current town; -1 without a player.
inline int PlayerTown()
{
    const int player = Player();
    return player < 0 ? -1 : Roster().Record(player).CurrentTown;
}

inline bool IsTown(int town) { return town >= 0 && town < 17; }

}  // namespace towns_detail
