// The weekly events of the player's house: sales from the exhibit, thieves
// and the residents' mood.
#include "adventure/town_manager.h"
#include "game/char_roster.h"
#include "game/game.h"

void CTownManager::RunWeeklyHouseEvents()
{
    CCharRoster& roster = *GetGame()->m_pRoster;
    roster.SellExhibitedItems();
    roster.RunHouseBurglary();
    roster.UpdateResidentsMood();
}
