// The towns' day and month, driven by the world's day tick.
#include "adventure/town_manager.h"
#include "adventure/town_player.h"
#include "game/game.h"
#include "game/screen.h"
#include "game/world.h"

using namespace towns_detail;

void CTownManager::OnDayPassed()
{
    // Frees the new day for an event; CheckFestivals and the dark guild's stranger both hold back
    // while this is set.
    EventToday = 0;
    for (int town = 0; town < kTownTotal; ++town)
        CountDownWanted(town);
    const int town = PlayerTown();
    if (CurrentFacility == FACILITY_INN && IsTown(town)) {
        // A night at the inn costs more in larger towns: a SizeClass of 200 costs 4 gold.
        Roster().PayGold(Player(), Town(town).SizeClass / 50);
        Screen().RefreshWindows(UPDATE_STATE);
    }
    UpdateSpecialDungeons();
}

void CTownManager::OnMonthPassed()
{
    // Influence drifts before the prices and the stock of each town are renewed.
    DriftInfluence();
    for (int town = 0; town < kTownTotal; ++town) {
        UpdatePriceRate(town);
        RebuildShopStock(town);
    }
    DropTownPicture();
    RebuildTownPlans();
    GetGame()->m_pWorld->AnnounceRisingForces();
}
