// The request engine's checks after an item changed hands. There are no
// request records yet, so no request can be achieved.
#include "adventure/scenario_manager.h"

void CScenarioManager::CheckItemsObtained() {}
