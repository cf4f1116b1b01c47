// Creating a world, and rebuilding one from an older saved game's forces.
#include <algorithm>

#include "adventure/town_manager.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/screen.h"
#include "game/world.h"

namespace {

// The slots that a new world fills with adventurers; the rest are left for
// births.
constexpr int kFirstWorldSlots = 246;

void SetUpTowns(int orderPosition, int goodPosition)
{
    CTownManager& towns = *GetGame()->m_pTowns;
    towns.SetupTowns(orderPosition, goodPosition);
    towns.DriftInfluence();
    towns.DistributeDungeons();
    for (int town = 0; town < kTownCount; ++town) {
        towns.UpdatePriceRate(town);
        towns.RebuildShopStock(town);
    }
}

}  // namespace

void CWorld::CreateWorld(int orderChaos, int goodEvil, int weaponMagic)
{
    Screen().BeginWaitCursor();
    EmptyWonItems();
    GetGame()->m_pItems->ClearPresence();
    SetupForces(orderChaos, goodEvil, weaponMagic);
    ApplyYearlyTrends();
    SetUpTowns(orderChaos, goodEvil);
    CCharRoster& roster = *GetGame()->m_pRoster;
    for (int slot = 0; slot < kFirstWorldSlots; ++slot)
        roster.CreateCharacter(slot);
    FreshWorld = 1;
    Screen().EndWaitCursor();
}

void CWorld::RestoreForces(int order, int chaos, int good, int evil, int weapon, int magic, int orderTrend,
                           int goodTrend, int weaponTrend)
{
    Screen().BeginWaitCursor();
    EmptyWonItems();
    GetGame()->m_pItems->ClearPresence();
    // The values come from a file: each is kept within its range.
    const int forces[6] = {order, chaos, good, evil, weapon, magic};
    for (int f = 0; f < 6; ++f)
        Forces[f] = std::clamp(forces[f], 0, 1000);
    OrderTrend = std::clamp(orderTrend, -1000, 1000);
    GoodTrend = std::clamp(goodTrend, -1000, 1000);
    WeaponTrend = std::clamp(weaponTrend, -1000, 1000);
    const int orderPosition = (OrderTrend + 1000) / 200;
    const int goodPosition = (GoodTrend + 1000) / 200;
    ApplyYearlyTrends();
    SetUpTowns(orderPosition, goodPosition);
    Screen().EndWaitCursor();
}
