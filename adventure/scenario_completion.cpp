#include "adventure/scenario_manager.h"

void CScenarioManager::CheckAllAccomplished() {}
