// The fixture of the battle tests: a runner seeded with 1 and a player
// (roster index 0, a warrior) leading a party of one.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "tests/battle/battle_runner.h"
#include "tests/battle/neighbours_double.h"
#include "tests/support/call_log.h"

class BattleTest : public testing::Test {
protected:
    BattleTest()
    {
        testing_support::NeighbourAnswers() = {};
        run.AddCharacter(0);
        run.MakeParty({0});
    }

    // How often the call was recorded.
    static int Calls(const std::string& call)
    {
        const auto& log = testing_support::CallLog();
        return static_cast<int>(std::count(log.begin(), log.end(), call));
    }
    static bool Called(const std::string& call) { return Calls(call) > 0; }

    testing_support::BattleRunner run;
    CBattle& battle = *run.battle;
    CCharRoster& roster = run.roster;
};
