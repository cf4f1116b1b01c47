// What the requests note of a battle.
#include <algorithm>

#include "adventure/scenario_manager.h"

void CScenarioManager::SetLastBattleOpponents(const int opponents[9])
{
    std::copy(opponents, opponents + 9, LastBattleOpponents);
}

void CScenarioManager::ClearLastBattleOpponents() { std::fill(LastBattleOpponents, LastBattleOpponents + 9, -1); }
