// Scripted answers of the neighbours that the world's day asks, for the
// recording doubles linked into the game tests.
#pragma once

#include <array>
#include <set>

namespace testing_support {

using Date = std::array<int, 3>;  // year, month, day

struct WorldNeighboursScript {
    // CTownManager::CheckFestivals answers 1 for these arguments (the new
    // day, which may be the month's length plus one).
    std::set<Date> festivals;
    // CCharRoster::CelebrateBirthdays answers 1 (the player died of old age)
    // on these dates of the world.
    std::set<Date> playerDies;
    // The roster's day (CCharRoster::OnDayPassed) sets the world's
    // EventResult to 1 on these dates, as a request event does.
    std::set<Date> rosterEvents;

    void Reset()
    {
        festivals.clear();
        playerDies.clear();
        rosterEvents.clear();
    }
};

WorldNeighboursScript& WorldNeighbours();

// The world's date, for the doubles that answer by date.
Date WorldDate();

}  // namespace testing_support
