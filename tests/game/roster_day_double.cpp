// A recording roster day, linked into the game tests in place of the
// roster's population and daily life.
#include <string>

#include "game/char_roster.h"
#include "game/game.h"
#include "game/world.h"
#include "tests/game/world_neighbours_script.h"
#include "tests/support/call_log.h"

using testing_support::RecordCall;
using testing_support::WorldNeighbours;

namespace testing_support {

// One script serves the whole test program. It is built on the first call and keeps its contents
// between tests, so a test that fills it affects later ones unless it is cleared.
WorldNeighboursScript& WorldNeighbours()
{
    static WorldNeighboursScript script;
    return script;
}

// Read from the world at the moment of the call, so the scripted dates are compared with the day
// being played.
Date WorldDate()
{
    const CWorld& world = *GetGame()->m_pWorld;
    return {world.GetYear(), world.GetMonth(), world.GetDay()};
}

}  // namespace testing_support

void CCharRoster::CreateCharacter(int index) { RecordCall("CCharRoster::CreateCharacter(" + std::to_string(index) + ")"); }

void CCharRoster::SpawnCharacter() { RecordCall("CCharRoster::SpawnCharacter"); }

void CCharRoster::PurgeDead() { RecordCall("CCharRoster::PurgeDead"); }

int CCharRoster::CelebrateBirthdays()
{
    RecordCall("CCharRoster::CelebrateBirthdays");
    // Gives 1 only on a date listed in playerDies; the call is recorded on every day.
    return WorldNeighbours().playerDies.count(testing_support::WorldDate()) ? 1 : 0;
}

void CCharRoster::OnDayPassed()
{
    RecordCall("CCharRoster::OnDayPassed");
    // On other days EventResult is left as it was, not set to 0.
    if (WorldNeighbours().rosterEvents.count(testing_support::WorldDate()))
        GetGame()->m_pWorld->EventResult = 1;
}

void CCharRoster::SimulateAdventurersDay() { RecordCall("CCharRoster::SimulateAdventurersDay"); }

void CCharRoster::DrinkPotionsInDungeon() { RecordCall("CCharRoster::DrinkPotionsInDungeon"); }
