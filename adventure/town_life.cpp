// The towns' daily and monthly updates. Not built yet. The town records are
// not kept: no influence drifts, no price or shop changes, no dungeon is
// placed.
#include "adventure/town_manager.h"

void CTownManager::OnDayPassed() {}

void CTownManager::OnMonthPassed() {}

void CTownManager::DriftInfluence() {}

void CTownManager::DistributeDungeons() {}

void CTownManager::UpdatePriceRate(int /*town*/) {}

void CTownManager::RebuildShopStock(int /*town*/) {}

void CTownManager::UpdateSpecialDungeons() {}
