// Queries about the characters that requests concern. Not built yet. No
// character counts as involved in a live request.
#include "adventure/scenario_manager.h"

int CScenarioManager::IsCharacterInvolved(int /*ch*/) const { return 0; }

int CScenarioManager::IsClient(int /*ch*/) const { return 0; }
