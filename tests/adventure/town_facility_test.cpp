// Entering a facility and stepping back into the street, and the challengers
// who come for a master's orb.
#include <gtest/gtest.h>

#include <initializer_list>

#include "adventure/town_manager.h"
#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/screen.h"
#include "tests/adventure/town_fixture.h"

namespace {

// Whether the call drew from the generator.
template <class Call>
bool Draws(Call call)
{
    // The call runs between the seeding and one draw. If it drew nothing, that draw is the first
    // number for seed 99, the same as after seeding again; if it drew once, the second number is
    // compared with the first. The call's own effects on the towns remain.
    SeedRandom(99);
    call();
    const int after = NextRandom();
    SeedRandom(99);
    return NextRandom() != after;
}

}  // namespace

TEST_F(TownTest, EnteringAFacilitySetsTheLodgingAndRefreshesTheInformation)
{
    // MakePlayerIn empties the call log as its last step, so the single RefreshWindows entry
    // counted below belongs to SetCurrentFacility.
    const int player = MakePlayerIn(3);
    towns.SetCurrentFacility(FACILITY_INN);
    EXPECT_EQ(towns.CurrentFacility, FACILITY_INN);
    EXPECT_EQ(roster.Record(player).Lodging, FACILITY_INN);
    EXPECT_EQ(Count("RefreshWindows(4)"), 1);
}

TEST_F(TownTest, TheGuardsAreDrawnOnlyInTheStreetOfATownWithNothingPending)
{
    MakePlayerIn(3);
    // State 1 for 10 days puts up a notice; state -1 further down takes it away. Between the two,
    // each condition is changed alone and put back before the next, so every missing draw has a
    // single cause.
    towns.SetWanted(3, 1, 10);
    EXPECT_TRUE(Draws([&] { towns.SetCurrentFacility(FACILITY_NONE); }));
    EXPECT_FALSE(Draws([&] { towns.SetCurrentFacility(FACILITY_TEMPLE); }));
    towns.EventPending = 1;
    EXPECT_FALSE(Draws([&] { towns.SetCurrentFacility(FACILITY_NONE); }));
    towns.EventPending = 0;
    test.screen.mode = ModeTravelling;
    EXPECT_FALSE(Draws([&] { towns.SetCurrentFacility(FACILITY_NONE); }));
    test.screen.mode = ModeTown;
    towns.SetWanted(3, -1, 0);
    EXPECT_FALSE(Draws([&] { towns.SetCurrentFacility(FACILITY_NONE); }));
}

TEST_F(TownTest, TheStrongestIdleUnattachedAdultSeeksTheOrb)
{
    MakePlayerIn(6);
    // Everyone but the player is moved to town 7. The player stays in town 6, so the first search
    // finding nobody also shows that the player is not taken as a seeker.
    for (int i = 0; i < kRosterSize; ++i) {
        if (i != kPlayer)
            roster.Record(i).CurrentTown = 7;
    }
    EXPECT_FALSE(towns.FindOrbSeeker(6, 261));  // nobody in town
    // The three start out equal in all that is set here, so the changes after the loop alone
    // decide between them.
    for (int i : {30, 31, 32}) {
        CharRecord& c = roster.Record(i);
        c.CurrentTown = 6;
        c.PartyLink = -1;
        c.Activity = ActivityIdle;
        c.Flags &= ~CharFlagDead;
        c.Age = 30;
        c.Ability[AbilityStrength] = 40;
        c.Ability[AbilityAgility] = 40;
    }
    // For item 261 strength counts, and 31 wins with 70 against 40. For item 263 agility counts:
    // 32 has 60 but is only 12 years old, which leaves 30 and 31 level at 40.
    roster.Record(31).Ability[AbilityStrength] = 70;
    roster.Record(32).Ability[AbilityAgility] = 60;
    roster.Record(32).Age = 12;  // a child never comes
    ASSERT_TRUE(towns.FindOrbSeeker(6, 261));
    EXPECT_EQ(towns.OrbSeeker, 31);
    ASSERT_TRUE(towns.FindOrbSeeker(6, 263));
    EXPECT_EQ(towns.OrbSeeker, 30);  // of equal agility the earlier
    EXPECT_FALSE(towns.FindOrbSeeker(16, 261));
}
