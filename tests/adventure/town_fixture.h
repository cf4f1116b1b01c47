// The towns of a created and peopled world, with one adventurer made the
// player and standing in a town.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "tests/game/game_fixture.h"
#include "tests/support/call_log.h"

class TownTest : public testing::Test {
protected:
    explicit TownTest(testing_support::BalanceSliders sliders = {}, uint32_t seed = 1) : test(sliders, seed)
    {
        testing_support::CallLog().clear();
    }

    // Adventurer 20 becomes the player, in the town, with gold to spend and
    // a long life ahead.
    int MakePlayerIn(int town)
    {
        test.MakePlayer(kPlayer);
        CharRecord& player = roster.Record(kPlayer);
        player.CurrentTown = town;
        player.Whereabouts = WhereaboutsTown;
        player.Gold = 100000;
        player.Lifespan = 120;
        testing_support::CallLog().clear();
        return kPlayer;
    }

    // How often the call log holds exactly this entry.
    static int Count(const std::string& entry)
    {
        int count = 0;
        for (const std::string& call : testing_support::CallLog())
            count += call == entry ? 1 : 0;
        return count;
    }

    static constexpr int kPlayer = 20;
    testing_support::TestGame test;
    CTownManager& towns = test.towns;
    CCharRoster& roster = *test.roster;
    CWorld& world = *test.world;
    CItemCatalog& items = test.items;
};
