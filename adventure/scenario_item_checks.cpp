// The request engine's checks after an item changed hands. Not built yet.
// There are no request records, so no request can be achieved.
#include "adventure/scenario_manager.h"

void CScenarioManager::CheckItemsObtained() {}
