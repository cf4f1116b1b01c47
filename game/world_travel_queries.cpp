// What the roads ask of the world: the danger of the roads and whether the
// player carries a held tracked item.
#include <algorithm>
#include <cstdint>

#include "game/char_roster.h"
#include "game/game.h"
#include "game/world.h"

bool CWorld::CheckTrackedItemsHeld()
{
    const CGame* game = GetGame();
    const CCharRoster* roster = game ? game->m_pRoster : nullptr;
    bool held = false;
    for (int i = 0; i < 5; ++i) {
        if (TrackedState[i] != 2) continue;
        if (roster && roster->PlayerIndex >= 0 && roster->HasItem(roster->PlayerIndex, TrackedUniqueItems[i], 1))
            held = true;
        else
            ReleaseTrackedItem(TrackedUniqueItems[i]);
    }
    return held;
}

int CWorld::GetDangerLevel() const
{
    int level = Forces[ForceChaos] / 300;
    for (int32_t revived : DemonRevived) level += revived == 1;
    for (int32_t state : TrackedState) level += state == 2;
    return std::min(level, 5);
}
