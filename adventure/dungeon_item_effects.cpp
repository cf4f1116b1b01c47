// The dungeon's item effects: what the player's equipped items do while
// the party is below ground.
#include <initializer_list>

#include "adventure/dungeon.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/game.h"

namespace {

// Turns what the player has equipped into the dungeon's light, flee, ignore and regeneration
// flags, each set when any item of its list is worn and cleared otherwise.
bool WearsAny(const CCharRoster& roster, int player, std::initializer_list<int> ids)
{
    for (int id : ids)
        if (roster.IsItemEquipped(player, id)) return true;
    return false;
}

}  // namespace

void CDungeon::UpdateCarriedItemEffects()
{
    CGame* game = GetGame();
    if (!game || !game->m_pRoster) return;
    const CCharRoster& roster = *game->m_pRoster;
    const int player = roster.GetPlayerIndex();
    if (player < 0) return;
    if (WearsAny(roster, player, {252, 191, 342, 403, 413}) || roster.TestSpecialMode(TestFlagLight)) {
        m_bPermanentLight = 1;
        // Taking the item off clears only m_bPermanentLight; the remaining m_nLight is left as it
        // is. Without a player none of these values change.
        m_nLight = kFullLight;
    } else {
        m_bPermanentLight = 0;
    }
    m_bFlee = WearsAny(roster, player, {45}) ? 1 : 0;
    HPRegeneration = WearsAny(roster, player, {127, 356}) ? 1 : 0;
    MPRegeneration = WearsAny(roster, player, {255, 417}) ? 1 : 0;
    m_bIgnore = WearsAny(roster, player, {184, 63, 345}) ? 1 : 0;
}
