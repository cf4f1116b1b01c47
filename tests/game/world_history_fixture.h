// The fixture of the world's history: a created world whose towns have their
// castle towns, a player to make, the townsfolk's news as texts, and days of
// the world's events alone.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "adventure/town_manager.h"
#include "tests/game/game_test.h"
#include "tests/game/roster_fixture.h"
#include "tests/support/call_log.h"

class WorldHistoryTest : public GameTest {
protected:
    // The castle towns of nations 0-3 (the town set-up is a recording double).
    static constexpr int kCastleTowns[4] = {0, 5, 9, 13};

    WorldHistoryTest()
    {
        for (int town = 0; town < 16; ++town) {
            test.towns.Town(town).Castle = 0;
            test.towns.Town(town).Nation = town % 4;
        }
        for (int nation = 0; nation < 4; ++nation) {
            test.towns.Town(kCastleTowns[nation]).Castle = 1;
            test.towns.Town(kCastleTowns[nation]).Nation = nation;
        }
        ClearNews();
    }

    // The adventurer in the slot becomes the player, in the town.
    int MakePlayer(int index, int town)
    {
        MakeAdventurer(roster, index).CurrentTown = town;
        roster.PlayerIndex = index;
        return index;
    }

    // The news texts in their slots' order.
    std::vector<std::string> News() const
    {
        std::vector<std::string> texts;
        for (int slot = 0; slot < kNewsSlots; ++slot) {
            if (test.towns.NewsChance[slot] != -1)
                texts.push_back(test.towns.NewsText[slot]);
        }
        return texts;
    }
    // The chance and duration of the news in the first used slot.
    std::pair<int, int> FirstNewsTerms() const
    {
        for (int slot = 0; slot < kNewsSlots; ++slot) {
            if (test.towns.NewsChance[slot] != -1)
                return {test.towns.NewsChance[slot], test.towns.NewsDuration[slot]};
        }
        return {-1, -1};
    }
    void ClearNews()
    {
        for (int slot = 0; slot < kNewsSlots; ++slot)
            test.towns.NewsChance[slot] = -1;
        test.towns.NewsCount = 0;
    }

    void Days(int count)
    {
        for (int day = 0; day < count; ++day)
            world.RunWorldEvents();
    }

    // The messages shown, as the recording screen logs them.
    std::vector<std::string> Messages() const
    {
        std::vector<std::string> shown;
        for (const std::string& call : testing_support::CallLog()) {
            if (call.rfind("ShowMessage(", 0) == 0)
                shown.push_back(call);
        }
        return shown;
    }
};
