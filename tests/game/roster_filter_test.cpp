/*
 * Checks how a bit mask selects characters by their place in a party, activity, scenario
 * involvement, age and state. The fixture sets up one character for most of these situations and
 * scripts the scenario manager's answers. Tests then compare the set of matching slots with the
 * expected one, and compare the flags reported for single slots. The last tests use only the base
 * fixture, for the age limit and for an untouched roster.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <ios>
#include <set>
#include <vector>

#include "game/char_enums.h"
#include "game/char_record.h"
#include "tests/game/roster_fixture.h"
#include "tests/game/scenario_manager_double.h"

namespace {

// Every slot the fixture fills, and also 36, which it leaves unused to stand for a slot that never
// held anyone.
const std::vector<int> kSlots = {2, 10, 11, 20, 21, 30, 31, 32, 33, 34, 35, 36};

class RosterFilterTest : public RosterTest {
protected:
    // Slot 10 is the player and leads 11, while 20 leads 21 on a journey. The rest belong to no
    // party: 32 is dead, 33 is ten years old, 34 has retired and 35 is training.
    RosterFilterTest()
    {
        Add(2);
        Add(10).PartyLink = 999;
        Add(11).PartyLink = 10;
        CharRecord& leader = Add(20);
        leader.PartyLink = 999;
        leader.Activity = ActivityTravelling;
        CharRecord& follower = Add(21);
        follower.PartyLink = 20;
        follower.Activity = ActivityTravelling;
        Add(30);
        Add(31);
        Add(32).Flags |= CharFlagDead;
        Add(33, 10);
        Add(34).Activity = ActivityRetired;
        Add(35).Activity = ActivityTraining;
        roster.PlayerIndex = 10;
        // Both lists are replaced outright, so nothing scripted by an earlier test remains.
        testing_support::Scenarios().involved = {21, 30, 31};
        testing_support::Scenarios().clients = {30};
    }

    std::set<int> Matching(int mask) const
    {
        std::set<int> found;
        for (int i : kSlots) {
            if (roster.MatchesFilter(i, mask))
                found.insert(i);
        }
        return found;
    }
};

TEST_F(RosterFilterTest, MasksSelectTheirCharacters)
{
    // The bits up to 0x10 name groups and widen the choice; the higher bits narrow it. 0x1E takes
    // in everyone but the player, and adding 0x40 for 0x5E drops the travellers 20 and 21 and the
    // trainee 35. 0x7FFF asks for opposites at once, such as 0x20 with 0x40, so it matches nobody.
    const struct {
        int mask;
        std::set<int> expected;
    } cases[] = {
        {0x1, {10}},
        {0x2, {11}},
        {0x4, {20}},
        {0x8, {21}},
        {0x10, {2, 30, 31, 35}},
        {0x1E, {2, 11, 20, 21, 30, 31, 35}},
        {0x5E, {2, 11, 30, 31}},
        {0x8F, {21}},
        {0x150, {2}},
        {0x810, {30, 31, 35}},
        {0x110, {2, 35}},
        {0x90, {30, 31}},
        {0x210, {30}},
        {0x410, {2, 31, 35}},
        {0x30, {35}},
        {0x2010, {32}},
        {0x4010, {33}},
        {0x1010, {36}},
        {0x7FFF, {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Matching(c.mask), c.expected) << "mask 0x" << std::hex << c.mask;
}

TEST_F(RosterFilterTest, AnEmptiedSlotIsAmongTheDeadEmptySlots)
{
    // Removal does not return the slot to its unused state: it answers to 0x3010, which adds the
    // bit for the dead, and no longer to 0x1010.
    roster.RemoveCharacter(2);
    EXPECT_EQ(Matching(0x1010), (std::set<int>{36}));  // never used
    EXPECT_EQ(Matching(0x3010), (std::set<int>{2}));
    EXPECT_EQ(Matching(0x10), (std::set<int>{30, 31, 35}));
}

TEST_F(RosterFilterTest, CategoryFlagsDescribeTheSlot)
{
    // The second argument limits which flags are reported. Slot 21, for example, is a follower
    // (0x8), travelling (0x20), in a scenario (0x80) and no client (0x400); the retired slot 34
    // yields 0 even when everything is asked for.
    EXPECT_EQ(roster.GetCategoryFlags(10, 0xFFFF), 0x1 | 0x800 | 0x40 | 0x100 | 0x400);
    EXPECT_EQ(roster.GetCategoryFlags(11, 0xFFFF), 0x2 | 0x800 | 0x40 | 0x100 | 0x400);
    EXPECT_EQ(roster.GetCategoryFlags(21, 0xFFFF), 0x8 | 0x800 | 0x20 | 0x80 | 0x400);
    EXPECT_EQ(roster.GetCategoryFlags(30, 0xFFFF), 0x10 | 0x800 | 0x40 | 0x80 | 0x200);
    EXPECT_EQ(roster.GetCategoryFlags(2, 0xFFFF), 0x10 | 0x40 | 0x100 | 0x400);
    EXPECT_EQ(roster.GetCategoryFlags(33, 0x4000), 0x4000);
    EXPECT_EQ(roster.GetCategoryFlags(30, 0x10), 0x10);
    EXPECT_EQ(roster.GetCategoryFlags(34, 0xFFFF), 0);
}

TEST_F(RosterTest, ChildhoodEndsAtSixteen)
{
    // The ages lie on both sides of the limit, and the same slot is filled again each time. At 15
    // only the mask for children matches, at 16 only the one for adults.
    for (int age : {0, 15, 16, 17}) {
        Add(40, age);
        const bool child = age < 16;
        EXPECT_EQ(roster.MatchesFilter(40, 0x4010), child) << age;
        EXPECT_EQ(roster.MatchesFilter(40, 0x10), !child) << age;
        EXPECT_EQ(roster.GetCategoryFlags(40, 0x4000), child ? 0x4000 : 0) << age;
    }
}

TEST_F(RosterTest, FreshRosterIsAllEmptySlots)
{
    int empty = 0;
    int emptied = 0;
    int adults = 0;
    for (int i = 0; i < kRosterSize; ++i) {
        // Each match adds one, so the totals are counts of slots. All 256 are empty, and none
        // counts as emptied, because that needs the dead bit too.
        empty += roster.MatchesFilter(i, 0x1010);
        emptied += roster.MatchesFilter(i, 0x3010);
        adults += roster.MatchesFilter(i, 0x1E);
    }
    EXPECT_EQ(empty, 256);
    EXPECT_EQ(emptied, 0);
    EXPECT_EQ(adults, 0);
    EXPECT_EQ(roster.PlayerIndex, -1);
    EXPECT_EQ(roster.Formation[8], -1);
    EXPECT_EQ(roster.Storage[63].Id, -1);
    EXPECT_EQ(roster.PendingEvent, -1);
    // The counters have no single starting value, so only their range of 0 to 5 is checked.
    for (int counter : roster.NameCounters) {
        EXPECT_GE(counter, 0);
        EXPECT_LE(counter, 5);
    }
}

}  // namespace
