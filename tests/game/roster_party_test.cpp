/*
 * Checks what ties characters together in the roster: family and marriage, parties, shared places
 * and the battle grid. A party exists only through PartyLink, which holds kPartyLeader on the
 * leader, the leader's index on each follower and -1 on anyone else; PartyRecord is a view built
 * from those links on request. Setters called on a leader pass most changes on to the followers,
 * and the formation belongs to the party of PlayerIndex. The cases run as sequences, so later
 * checks often rest on values set many steps earlier.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <set>

#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/party_record.h"
#include "tests/game/roster_fixture.h"
#include "tests/game/scenario_manager_double.h"

TEST_F(RosterTest, FamilyRelationships)
{
    // This reference is used again after the next Add, so records must not move when others are
    // added.
    CharRecord& father = Add(10);
    CharRecord& mother = Add(11);
    mother.Sex = 1;
    father.Spouse = 11;
    mother.Spouse = 10;
    for (int child : {20, 21}) {
        CharRecord& c = Add(child, 8);
        c.Father = 10;
        c.Mother = 11;
        // The parents' names are text held in the child's own record beside the index, so a name
        // can outlast the link.
        std::strcpy(c.FatherName, "父");
        std::strcpy(c.MotherName, "母");
    }
    Add(30);
    Add(31);

    const struct {
        int index, other, relation;
    } kCases[] = {
        {20, 10, RelationFather}, {20, 11, RelationMother}, {10, 11, RelationWife}, {11, 10, RelationHusband},
        {10, 20, RelationChild},  {20, 21, RelationSibling}, {30, 31, RelationNone}, {20, 30, RelationNone},
    };
    // The relation says what the second character is to the first: for 20 and 10 it is father, for
    // 10 and 20 child. Sex 1 on the mother makes her a wife and not a husband.
    for (const auto& c : kCases)
        EXPECT_EQ(roster.GetRelationship(c.index, c.other), c.relation) << c.index << " " << c.other;

    EXPECT_EQ(roster.CountChildren(10), 2);
    // Children are numbered from 0 in roster order, so 1 is the second child, 21, and 2 is past
    // the end.
    EXPECT_EQ(roster.FindChild(11, 1), 21);
    EXPECT_EQ(roster.FindChild(11, 2), -1);
    EXPECT_EQ(roster.CountChildren(-1), 0);  // unknown parents are nobody's

    // The pair may be given in either order, child first here and parent first below. The last
    // argument decides whether the parent's name is wiped too: 1 clears it, 0 leaves it.
    roster.UnlinkFamily(20, 10, 1);
    EXPECT_EQ(roster.Record(20).Father, -1);
    EXPECT_STREQ(roster.Record(20).FatherName, "");
    roster.UnlinkFamily(11, 21, 0);
    EXPECT_EQ(roster.Record(21).Mother, -1);
    EXPECT_STREQ(roster.Record(21).MotherName, "母");
    EXPECT_EQ(roster.Record(20).Mother, 11);

    // Marriage: the spouse takes to the one who married it; houses are shared.
    roster.Record(31).Alignment[AlignOrder] = 20;
    roster.Record(31).Alignment[AlignChaos] = 80;
    roster.SetSpouse(30, 31);
    EXPECT_EQ(roster.Record(30).Spouse, 31);
    // Affinity is compared with the compatibility of the same pair in the same direction, so
    // marriage has to lift it above that level.
    EXPECT_GT(roster.Record(31).Affinity[30], roster.GetCompatibility(31, 30));
    for (int index : {10, 11, 30, 31})
        roster.Record(index).House.State = -1;
    EXPECT_EQ(roster.GetHouseTown(30), -1);
    EXPECT_EQ(roster.GetHouseSize(31), -1);
    // Only 31 gets a house. That 30 then reports town 5 shows the lookup going through the spouse,
    // and clearing the spouse ends it.
    roster.Record(31).House = {5, 1, 0, 2, 64, 8, 0, 0};
    EXPECT_TRUE(roster.HasHouse(31));
    EXPECT_EQ(roster.GetHouseSize(31), 2);
    EXPECT_EQ(roster.GetHouseNation(31), 1);
    EXPECT_EQ(roster.GetHouseTown(30), 5);
    roster.ClearSpouse(30);
    EXPECT_EQ(roster.GetHouseTown(30), -1);
}

TEST_F(RosterTest, PartyHoldsSixAndLeavingReshapesIt)
{
    Add(40).PartyLink = kPartyLeader;
    // Six followers and the leader make seven, one more than a party holds.
    for (int i = 41; i <= 46; ++i)
        Add(i).PartyLink = 40;
    PartyRecord party;
    // Asking through a follower still finds the leader, who comes first. The call also writes: it
    // unlinks whoever does not fit, so it is not a plain read.
    roster.GetParty(party, 43);
    EXPECT_EQ(party.MemberCount, 6);
    EXPECT_EQ(party.Members[0], 40);
    EXPECT_EQ(party.Members[5], 45);
    EXPECT_EQ(roster.Record(46).PartyLink, -1);  // the seventh is let go

    // A married couple among the followers stays together when the leader leaves.
    roster.Record(42).Spouse = 44;
    roster.Record(44).Spouse = 42;
    // The couple, 42 and 44, form a new party with 42 leading, while 41 and 43 become single.
    roster.UnlinkFromParty(40);
    EXPECT_EQ(roster.Record(40).PartyLink, -1);
    EXPECT_EQ(roster.Record(41).PartyLink, -1);
    EXPECT_EQ(roster.Record(42).PartyLink, kPartyLeader);
    EXPECT_EQ(roster.Record(44).PartyLink, 42);
    EXPECT_EQ(roster.Record(43).PartyLink, -1);
    EXPECT_TRUE(roster.IsSameParty(42, 44));

    // The last follower leaving leaves its leader unmarked.
    roster.UnlinkFromParty(44);
    EXPECT_EQ(roster.Record(44).PartyLink, -1);
    EXPECT_EQ(roster.Record(42).PartyLink, -1);
}

TEST_F(RosterTest, PlaceSettersMoveTheWholePartyOfALeader)
{
    Add(40).PartyLink = kPartyLeader;
    Add(41).PartyLink = 40;
    Add(50);
    roster.SetCurrentTown(40, 7);
    roster.SetDungeon(40, 12);
    EXPECT_EQ(roster.Record(41).CurrentTown, 7);
    EXPECT_EQ(roster.GetDungeon(41), 12);
    roster.SetCurrentTown(41, 3);  // a follower moves alone
    EXPECT_EQ(roster.Record(40).CurrentTown, 7);
    roster.SetLodging(40, LodgingTavern);
    EXPECT_EQ(roster.Record(41).Lodging, LodgingTavern);
    // The player's house is an exception to the sharing: the follower keeps the tavern from the
    // step before.
    roster.SetLodging(40, LodgingPlayerHouse);
    EXPECT_EQ(roster.Record(41).Lodging, LodgingTavern);

    roster.SetActivity(40, ActivityTravelling, 9);
    EXPECT_EQ(roster.GetWhereabouts(41), WhereaboutsRoad);
    EXPECT_EQ(roster.GetActivityDays(40), 9);
    roster.SetActivity(40, ActivityTraining, -1);  // -1 keeps the days
    EXPECT_EQ(roster.GetActivityDays(40), 9);
    EXPECT_EQ(roster.Record(41).Lodging, LodgingTrainingHall);
    EXPECT_EQ(roster.GetWhereabouts(41), WhereaboutsTown);
    roster.SetActivity(40, ActivityInDungeon, 0);
    EXPECT_EQ(roster.GetWhereabouts(41), WhereaboutsDungeon);
    // Going home is not shared either, so the leader is back in town while the follower is still
    // in the dungeon.
    roster.SetActivity(40, ActivityAtHome, 0);
    EXPECT_EQ(roster.GetWhereabouts(40), WhereaboutsTown);
    EXPECT_EQ(roster.GetWhereabouts(41), WhereaboutsDungeon);
    // Idle again: a party on a request lodges in the town, one without a
    // request keeps its lodging.
    roster.SetActivity(40, ActivityIdle, 0);
    EXPECT_EQ(roster.GetDungeon(41), -1);
    EXPECT_EQ(roster.GetWhereabouts(41), WhereaboutsTown);
    EXPECT_EQ(roster.Record(41).Lodging, LodgingTrainingHall);
    // Being in a request is asked of the scenario double, not read from the record, so the same
    // call now moves the follower out of the training hall.
    testing_support::Scenarios().involved.insert(40);
    roster.SetActivity(40, ActivityIdle, 0);
    EXPECT_EQ(roster.Record(41).Lodging, LodgingTown);
    roster.SetActivity(50, ActivityIdle, 0);
    EXPECT_EQ(roster.Record(50).Lodging, LodgingTavern);  // alone
    roster.SetActivity(50, ActivityRetired, 0);
    EXPECT_EQ(roster.GetWhereabouts(50), WhereaboutsGone);

    // The god and the masters are never idle.
    Add(0);
    Add(2);
    // The activity is decided by the index: 0 becomes the god and 2 a master, whatever was asked
    // for.
    roster.SetActivity(0, ActivityIdle, 0);
    roster.SetActivity(2, ActivityIdle, 0);
    EXPECT_EQ(roster.Record(0).Activity, ActivityGod);
    EXPECT_EQ(roster.Record(2).Activity, ActivityMaster);
    EXPECT_EQ(roster.Record(2).Lodging, LodgingTown);

    // From 2 days the first call leaves 1, the second reaches 0 and reports the end, and the third
    // finds nothing left to count. The end is thus reported once.
    roster.SetActivityDays(50, 2);
    EXPECT_FALSE(roster.CountDownActivity(50));
    EXPECT_TRUE(roster.CountDownActivity(50));
    EXPECT_FALSE(roster.CountDownActivity(50));

    // Written straight to the records because 50 was just retired and gone. Town 7 matches what 40
    // was given at the start; the move of 41 to town 3 did not change it.
    roster.Record(50).Whereabouts = WhereaboutsTown;
    roster.Record(40).Whereabouts = WhereaboutsTown;
    roster.Record(50).CurrentTown = 7;
    roster.Record(50).Lodging = LodgingTown;
    roster.Record(40).Lodging = LodgingTown;
    EXPECT_TRUE(roster.IsInSameTown(40, 50));
    EXPECT_TRUE(roster.AreTogether(40, 50));
    roster.Record(50).Lodging = LodgingTavern;
    EXPECT_FALSE(roster.AreTogether(40, 50));
}

TEST_F(RosterTest, FormationsFitTheParty)
{
    CharRecord& player = Add(40);
    player.PartyLink = kPartyLeader;
    player.FirstClass = ClassWarrior;
    Add(41).PartyLink = 40;
    roster.Record(41).FirstClass = ClassMagic;
    Add(42).PartyLink = 40;
    roster.Record(42).FirstClass = ClassPriest;
    Add(60);
    roster.PlayerIndex = 40;
    roster.SetFormationCell(1, 0, 60);  // a stranger on the grid
    // Row 2, column 2 is cell 2 * 3 + 2 = 8. Refitting must leave this member there, remove the
    // stranger and find cells for 40 and 42.
    roster.SetFormationCell(2, 2, 41);
    roster.RefitFormation();
    // A multiset, because a plain set would hide a member placed on two cells.
    std::multiset<int> onGrid;
    for (int32_t cell : roster.Formation) {
        if (cell != -1)
            onGrid.insert(cell);
    }
    EXPECT_EQ(onGrid, (std::multiset<int>{40, 41, 42}));
    EXPECT_EQ(roster.Formation[8], 41);

    // A battle formation puts each member in its class's first row when free.
    for (int seed = 1; seed <= 10; ++seed) {
        SeedRandom(seed);
        // Four leading values and nine grid cells make 13. The first belongs to the caller: 77 is
        // put there to show that it is left alone.
        int32_t out[13];
        out[0] = 77;
        roster.BuildBattleFormation(out, 41);
        EXPECT_EQ(out[0], 77);
        EXPECT_EQ(out[1], 0xFFFF);
        EXPECT_EQ(out[2], 1);
        EXPECT_EQ(out[3], 0xFFFF);
        const int32_t* grid = out + 4;
        // Position divided by 3 gives the row. A member missing from the grid would yield 9 / 3 =
        // 3, which matches no row and fails the check.
        EXPECT_EQ((std::find(grid, grid + 9, 40) - grid) / 3, 0);  // warrior in front
        EXPECT_EQ((std::find(grid, grid + 9, 41) - grid) / 3, 2);  // magic at the rear
        EXPECT_EQ((std::find(grid, grid + 9, 42) - grid) / 3, 1);  // priest in the middle
        EXPECT_EQ(std::count(grid, grid + 9, -1), 6);
    }

    roster.SetKeySettings(2, 1);
    roster.SetLockOpener(42);
    PartyRecord party;
    roster.GetPlayerParty(party);
    EXPECT_EQ(party.MemberCount, 3);
    EXPECT_EQ(party.UseKeys, 2);
    EXPECT_EQ(party.KeysFirst, 1);
    EXPECT_EQ(party.LockOpener, 42);
    EXPECT_EQ(roster.GetLockOpener(), 42);

    // The trap strikes those who came along, not those who stayed at home.
    roster.Record(42).Lodging = LodgingPlayerHouse;
    roster.GetPlayerPartyForTrap(party);
    EXPECT_EQ(party.MemberCount, 2);
    EXPECT_EQ(party.Members[0], 40);
    EXPECT_EQ(party.Members[1], 41);
    EXPECT_EQ(party.Members[2], -1);

    // The record still holds 40 and 41 from the call before, so these checks also show that it is
    // emptied when there is no player.
    roster.PlayerIndex = -1;
    roster.GetPlayerParty(party);
    EXPECT_EQ(party.MemberCount, 0);
    EXPECT_EQ(party.Members[0], -1);
}
