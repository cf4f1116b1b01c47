// The town manager for the frame's tests: records what the step calls and
// runs the test's hook from the ambience tick.
#include "adventure/town_manager.h"

#include <functional>
#include <string>

#include "tests/shell/town_tick_hook.h"
#include "tests/support/call_log.h"

std::function<void()>& testing_support::TownTickHook()
{
    static std::function<void()> hook;
    return hook;
}

void CTownManager::TickTownAmbience(int period)
{
    testing_support::RecordCall("CTownManager::TickTownAmbience(" + std::to_string(period) + ")");
    if (testing_support::TownTickHook()) testing_support::TownTickHook()();
}

void CTownManager::StepTournament() { testing_support::RecordCall("CTownManager::StepTournament"); }

void CTownManager::StepArena() { testing_support::RecordCall("CTownManager::StepArena"); }

void CTownManager::RefreshAllTowns() { testing_support::RecordCall("CTownManager::RefreshAllTowns"); }

int CTownManager::GetPlayerTownNation() const { return -1; }
