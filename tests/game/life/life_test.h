// The fixture of the living world's tests: clean scripts, then a game whose
// world is created and peopled from a seed.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

#include "tests/game/game_fixture.h"
#include "tests/game/life/counter_script.h"
#include "tests/game/scenario_manager_double.h"
#include "tests/support/call_log.h"

namespace testing_support {

struct CleanLifeScripts {
    CleanLifeScripts()
    {
        Scenarios().Reset();
        Counter().Reset();
        CallLog().clear();
    }
};

}  // namespace testing_support

class LifeTest : public testing::Test {
protected:
    explicit LifeTest(uint32_t seed = 1) : test({}, seed) { testing_support::CallLog().clear(); }

private:
    testing_support::CleanLifeScripts m_cleanScripts;

protected:
    testing_support::TestGame test;
    CWorld& world = *test.world;
    CCharRoster& roster = *test.roster;
    CItemCatalog& items = test.items;
};
