// The jailbreak requests the dark guild tests the player with, and the
// acceptance of a request. Not built yet. No jailbreak is offered and no
// request can be accepted.
#include "adventure/scenario_manager.h"

int CScenarioManager::FindJailbreakTown(int /*town*/) const { return -1; }

int CScenarioManager::FindJailbreakForPrisonTown(int /*town*/) const { return -1; }

int CScenarioManager::GetTarget(int /*request*/) const { return -1; }

int CScenarioManager::Accept(int /*request*/, int /*taker*/) { return 0; }
