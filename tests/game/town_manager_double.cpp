// A recording town manager, linked into the game tests in place of the
// towns' set-up, day and month, influence drift and damage, restocking, dungeons near
// towns, visitors, festival calendar and news expiry (town_setup.cpp,
// town_days.cpp, town_influence.cpp, town_restock.cpp, town_dungeons.cpp,
// town_visitors.cpp, town_festival_calendar.cpp, town_news_expiry.cpp).
#include <string>

#include "adventure/town_manager.h"
#include "tests/game/world_neighbours_script.h"
#include "tests/support/call_log.h"

using testing_support::RecordCall;

namespace {

// Each town manager method here appends one string to the shared call log and touches no town
// data, so a test can see which calls the game made, in what order and with which numbers. The
// string is the qualified method name followed by its arguments in decimal, with commas and no
// spaces, as in CTownManager::ExpireNews(7,13). Tests compare these strings whole, so a changed
// format breaks their expectations. CheckFestivals alone gives an answer back, taken from the
// dates a test has put in the shared WorldNeighbours script.
std::string Args(int a, int b) { return "(" + std::to_string(a) + "," + std::to_string(b) + ")"; }

}  // namespace

void CTownManager::SetupTowns(int orderPosition, int goodPosition)
{
    RecordCall("CTownManager::SetupTowns" + Args(orderPosition, goodPosition));
}

void CTownManager::OnDayPassed() { RecordCall("CTownManager::OnDayPassed"); }

void CTownManager::OnMonthPassed() { RecordCall("CTownManager::OnMonthPassed"); }

void CTownManager::DriftInfluence() { RecordCall("CTownManager::DriftInfluence"); }

void CTownManager::DamageAllTowns() { RecordCall("CTownManager::DamageAllTowns"); }

void CTownManager::DamageTownHeavily(int town) { RecordCall("CTownManager::DamageTownHeavily(" + std::to_string(town) + ")"); }

void CTownManager::DamageTownLightly(int town) { RecordCall("CTownManager::DamageTownLightly(" + std::to_string(town) + ")"); }

void CTownManager::DistributeDungeons() { RecordCall("CTownManager::DistributeDungeons"); }

void CTownManager::UpdatePriceRate(int town) { RecordCall("CTownManager::UpdatePriceRate(" + std::to_string(town) + ")"); }

void CTownManager::RebuildShopStock(int town)
{
    RecordCall("CTownManager::RebuildShopStock(" + std::to_string(town) + ")");
}

void CTownManager::UpdateSpecialDungeons() { RecordCall("CTownManager::UpdateSpecialDungeons"); }

void CTownManager::UpdateFairyKingdom() { RecordCall("CTownManager::UpdateFairyKingdom"); }

void CTownManager::UpdateBard() { RecordCall("CTownManager::UpdateBard"); }

int CTownManager::CheckFestivals(int year, int month, int day)
{
    RecordCall("CTownManager::CheckFestivals(" + std::to_string(year) + "," + std::to_string(month) + ","
               + std::to_string(day) + ")");
    // The date is looked up just as it was passed, without a carry into the next month: a call
    // with 971, 8, 32 does not match a festival scripted for {971, 9, 1}.
    return testing_support::WorldNeighbours().festivals.count({year, month, day}) ? 1 : 0;
}

void CTownManager::ExpireNews(int month, int day) { RecordCall("CTownManager::ExpireNews" + Args(month, day)); }
