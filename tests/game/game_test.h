// The test fixture of game logic: a TestGame made with clean scripts for the
// recording doubles, and a call log that starts after the world's creation.
#pragma once

#include <gtest/gtest.h>

#include "tests/game/game_fixture.h"
#include "tests/game/scenario_manager_double.h"
#include "tests/game/world_neighbours_script.h"
#include "tests/support/call_log.h"

namespace testing_support {

// Clears the scripts when made, before the game that follows it.
struct CleanScripts {
    CleanScripts()
    {
        Scenarios().Reset();
        WorldNeighbours().Reset();
    }
};

}  // namespace testing_support

class GameTest : public testing::Test {
protected:
    GameTest() { testing_support::CallLog().clear(); }

private:
    testing_support::CleanScripts m_cleanScripts;

protected:
    testing_support::TestGame test;
    CWorld& world = *test.world;
    CCharRoster& roster = *test.roster;
    CItemCatalog& items = test.items;
};
