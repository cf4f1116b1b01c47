// The adventurers' own requests. Not built yet. Nobody carries one out or
// reports back, and nothing is dropped.
#include "adventure/scenario_manager.h"

void CScenarioManager::AdvanceAdventurerRequests() {}

void CScenarioManager::CompleteAdventurerRequests() {}

void CScenarioManager::DropRequestsOf(int /*ch*/) {}
