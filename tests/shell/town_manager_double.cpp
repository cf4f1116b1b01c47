// The town manager for the frame's tests: records what the step calls.
#include "adventure/town_manager.h"

#include <string>

#include "tests/support/call_log.h"

void CTownManager::TickTownAmbience(int period)
{
    testing_support::RecordCall("CTownManager::TickTownAmbience(" + std::to_string(period) + ")");
}

void CTownManager::StepTournament() { testing_support::RecordCall("CTownManager::StepTournament"); }

void CTownManager::StepArena() { testing_support::RecordCall("CTownManager::StepArena"); }

void CTownManager::DropTownPicture() {}

void CTownManager::RefreshAllTowns() { testing_support::RecordCall("CTownManager::RefreshAllTowns"); }

int CTownManager::GetPlayerTownNation() const { return -1; }
