// The people and items new requests are about, and the request links.
#include <gtest/gtest.h>

#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/item_record.h"
#include "tests/game/roster_fixture.h"
#include "tests/game/scenario_manager_double.h"

namespace {

// Level is a tenth of these three abilities, so level 7 means 70 in each; charisma is left as it
// was.
void SetLevel(CharRecord& c, int level)
{
    c.Ability[AbilityStrength] = c.Ability[AbilityIntelligence] = c.Ability[AbilityAgility] = level * 10;
}

}  // namespace

using RosterPickerTest = RosterTest;

TEST_F(RosterPickerTest, AnAssassinationWithoutAClientTakesTheFirstOutsiderFromARandomStart)
{
    for (int round = 0; round < 20; ++round)
        EXPECT_EQ(roster.PickAssassinationTarget(-1, 40), -1);
    Add(10);
    Add(200);
    // Being in a request rules 200 out, which leaves 10 as the only candidate. The answer must
    // then be the same wherever the random scan starts, hence the repeated rounds.
    testing_support::Scenarios().involved.insert(200);
    for (int round = 0; round < 20; ++round)
        EXPECT_EQ(roster.PickAssassinationTarget(-1, 40), 10);
    Add(3);  // the special slots are never picked
    for (int round = 0; round < 20; ++round)
        EXPECT_EQ(roster.PickKidnappingTarget(1000, 50), 10);
}

TEST_F(RosterPickerTest, RevengeFallsOnTheClientsWorstEnemy)
{
    Add(10);
    Add(11);
    Add(12);
    roster.Record(10).Affinity[11] = 15;
    roster.Record(10).Affinity[12] = 40;
    // The lowest affinity marks the worst enemy, 15 against 40. The next call changes only the
    // second argument and finds nobody, so that value decides whether a grudge counts.
    EXPECT_EQ(roster.PickAssassinationTarget(10, 42), 11);
    EXPECT_EQ(roster.PickAssassinationTarget(10, 43), -1);
}

TEST_F(RosterPickerTest, KidnappersForHireLookForYoungWomen)
{
    Add(10);
    CharRecord& man = Add(11);
    man.Sex = 0;
    CharRecord& veteran = Add(12);
    veteran.Sex = 1;
    SetLevel(veteran, 5);
    // Each one present fails: 10 is the client, 11 is a man and 12 is a woman of level 5. The
    // level 2 woman added next is accepted.
    EXPECT_EQ(roster.PickKidnappingTarget(10, 51), -1);
    CharRecord& girl = Add(13);
    girl.Sex = 1;
    SetLevel(girl, 2);
    EXPECT_EQ(roster.PickKidnappingTarget(10, 51), 13);
}

TEST_F(RosterPickerTest, AFriendIsFamilyOrDearOrAKindredSpirit)
{
    Add(10);
    Add(11).Alignment[AlignOrder] = 90;  // compatibility 79
    Add(12).Activity = ActivityTraining;  // busy
    roster.Record(10).Affinity[12] = 90;
    EXPECT_EQ(roster.PickFriendOf(10), -1);
    // Affinity 71 is enough by itself, since compatibility is still the 79 that failed above.
    roster.Record(10).Affinity[11] = 71;
    EXPECT_EQ(roster.PickFriendOf(10), 11);
    // Affinity drops again so that only the compatibility of 94 can qualify 11.
    roster.Record(10).Affinity[11] = 20;
    roster.Record(11).Alignment[AlignOrder] = 60;  // compatibility 94
    EXPECT_EQ(roster.PickFriendOf(10), 11);
    roster.Record(11).Lodging = LodgingPlayerHouse;
    EXPECT_EQ(roster.PickFriendOf(10), -1);
}

TEST_F(RosterPickerTest, PickersByAlignment)
{
    CharRecord& evil = Add(10);
    evil.Alignment[AlignEvil] = 75;
    evil.Alignment[AlignChaos] = 35;
    CharRecord& good = Add(11);
    good.Alignment[AlignGood] = 65;
    good.Alignment[AlignOrder] = 30;
    EXPECT_EQ(roster.PickVeryEvilAdventurer(), 10);
    EXPECT_EQ(roster.PickEvilChaoticAdventurerOfAnyKind(), 10);
    EXPECT_EQ(roster.PickEvilChaoticAdventurer(1), -1);  // a warrior
    evil.FirstClass = ClassPriest;
    EXPECT_EQ(roster.PickEvilChaoticAdventurer(1), 10);
    EXPECT_EQ(roster.PickGoodLawfulAdventurer(), 11);
    // The order of the words matters: 10, with evil 75 and chaos 35, passes as evil and chaotic
    // but not as chaotic and evil.
    EXPECT_EQ(roster.PickChaoticEvilAdventurer(), -1);
    testing_support::Scenarios().involved.insert(10);
    EXPECT_EQ(roster.PickEvilAdventurer(), -1);        // in a request
    EXPECT_EQ(roster.PickVeryEvilAdventurer(), 10);    // no matter
}

TEST_F(RosterPickerTest, APlantedItemGoesToTheMostSeasonedOutsidersLastSlot)
{
    EXPECT_EQ(roster.PlantItemOnAdventurer(10), -1);
    Add(20);
    CharRecord& full = Add(30);
    SetLevel(full, 7);
    // Sixteen items fill the pack, so planting has to replace one instead of looking for a free
    // slot.
    for (int k = 0; k < 16; ++k)
        roster.AddItemById(30, 1, 0);
    EXPECT_EQ(roster.PlantItemOnAdventurer(10), 30);
    EXPECT_TRUE(roster.HasItem(30, 10, 0));
    EXPECT_EQ(roster.FindCarrierOfItem(10), 30);
    // The item is still in the record, but a dead carrier is not reported. The next planting
    // passes over 30 as well and comes down to 20.
    roster.SetFlags(30, CharFlagDead);
    EXPECT_EQ(roster.FindCarrierOfItem(10), -1);
    EXPECT_EQ(roster.PlantItemOnAdventurer(11), 20);  // the level falls to find someone
}

TEST_F(RosterPickerTest, AUniqueItemCarriedOutsideThePlayersHouseIsFound)
{
    Add(10);
    EXPECT_EQ(roster.PickUniqueItemCarriedByAdventurer(), -1);
    int unique = -1;
    // Takes the lowest unique id from the item table instead of a fixed one, skipping 261 to 263.
    for (int id = 0; id <= kLastItemId && unique == -1; ++id)
        if (items.IsUniqueItem(id) && (id < 261 || id > 263)) unique = id;
    // Stops the test here, since the steps below would otherwise add item -1.
    ASSERT_NE(unique, -1);
    roster.AddItemById(10, unique, 0);
    EXPECT_EQ(roster.PickUniqueItemCarriedByAdventurer(), unique);
    // Only the lodging changes and the item is still carried, so the lodging alone hides it from
    // the picker.
    roster.Record(10).Lodging = LodgingFamilyHome;
    EXPECT_EQ(roster.PickUniqueItemCarriedByAdventurer(), -1);
}
