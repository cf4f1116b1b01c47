// A new world's towns: nations by region and by the sliders, castles,
// fresh records, the dungeons near the towns, and the queries on them.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <set>

#include "adventure/dungeon.h"
#include "adventure/town_manager.h"
#include "adventure/town_tables.h"
#include "base/random.h"
#include "platform/cstring.h"
#include "tests/adventure/town_fixture.h"
#include "tests/game/game_fixture.h"
#include "tests/support/run_data.h"

namespace {

// Checks what setting up a world gives its towns, then the queries that read them. Towns 0 to 15
// form four regions of four, each led by its castle town (0, 4, 8 or 12), and town 16 is the fairy
// land, which most rules treat apart. Tests on TownTest start from a world already set up with the
// sliders in the middle, while the slider tests build their own worlds from several seeds. Some
// tests overwrite the manager's tables first, to force a case that a set-up world would not show.
int CountTowns(const CTownManager& towns, int nation)
{
    int count = 0;
    for (int town = 0; town < 16; ++town)
        count += towns.GetTownNation(town) == nation ? 1 : 0;
    return count;
}

// The nation of each region, as its castle town holds it.
int RegionNation(const CTownManager& towns, int region) { return towns.GetTownNation(region * 4); }

}  // namespace

TEST_F(TownTest, MiddleSlidersGiveEachRegionOneNationAndTheFairyLandItsOwn)
{
    std::set<int> nations;
    for (int region = 0; region < 4; ++region) {
        const int nation = RegionNation(towns, region);
        nations.insert(nation);
        for (int town = region * 4; town < region * 4 + 4; ++town)
            EXPECT_EQ(towns.GetTownNation(town), nation) << town;
        EXPECT_EQ(towns.FindCastleTown(nation), region * 4);
    }
    // The regions may get the nations in any order, but four regions must give four different
    // ones.
    EXPECT_EQ(nations, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(towns.GetTownNation(16), NationOfFairies);
    for (int town = 0; town < kTownTotal; ++town) {
        const TownRecord& record = towns.Town(town);
        EXPECT_EQ(record.Index, town);
        // Size class 1000 is what marks a castle town, so the two fields must agree in each
        // record.
        EXPECT_EQ(record.Castle, record.SizeClass == 1000 ? 1 : 0);
        EXPECT_EQ(record.WantedState, -1);
        EXPECT_EQ(record.HeroMark, 0);
        EXPECT_EQ(record.ItemShop.Extra[0], -1);
        EXPECT_EQ(record.House.Values[15], -1);
        EXPECT_EQ(record.Temple.Present, TownFacilityTable[town][FACILITY_TEMPLE]);
    }
}

// The middle of a slider is 3, and the favoured side ends with its own four towns plus one for
// each step away from it: order at 0 gives 4 + 3 = 7, order at 2 gives 4 + 1 = 5.
struct SliderCase {
    int order;
    int good;
    int nation;  // the side that takes towns
    int owned;   // its towns afterwards
};

// Doesn't build on TownTest, since each case needs worlds made with its own sliders.
class SliderTest : public testing::TestWithParam<SliderCase> {};

TEST_P(SliderTest, TheSlidersSideTakesTownsButNeverACastle)
{
    const SliderCase c = GetParam();
    // The seed may change which towns are taken, but not how many.
    for (uint32_t seed : {1u, 2u, 3u}) {
        testing_support::TestGame test({c.order, c.good, 3}, seed);
        EXPECT_EQ(CountTowns(test.towns, c.nation), c.owned) << seed;
        std::set<int> castleNations;
        for (int town : {0, 4, 8, 12})
            castleNations.insert(test.towns.GetTownNation(town));
        // Four castle towns with four different nations: had a side taken another's castle, the
        // set would be smaller.
        EXPECT_EQ(castleNations.size(), 4u);
        EXPECT_EQ(test.towns.GetTownNation(16), NationOfFairies);
    }
}

INSTANTIATE_TEST_SUITE_P(Positions, SliderTest,
                         testing::Values(SliderCase{0, 3, NationOfOrder, 7}, SliderCase{6, 3, NationOfChaos, 7},
                                         SliderCase{3, 0, NationOfGood, 7}, SliderCase{3, 6, NationOfEvil, 7},
                                         SliderCase{2, 3, NationOfOrder, 5}, SliderCase{3, 4, NationOfEvil, 5}));

TEST_F(TownTest, InfluenceAfterSetUpKeepsTheOwnerAheadWithinTheTownsSize)
{
    for (int town = 0; town < 16; ++town) {
        const TownRecord& record = towns.Town(town);
        // The owner must start with at least 101 in its own town, and no nation may hold more than
        // the town's size class.
        EXPECT_GE(record.Influence[record.Nation], 101) << town;
        for (int value : record.Influence) {
            EXPECT_GE(value, 0);
            EXPECT_LE(value, record.SizeClass);
        }
    }
    // The fairy land is outside the contest for influence, so all its values stay at 0.
    for (int value : towns.Town(16).Influence)
        EXPECT_EQ(value, 0);
}

TEST_F(TownTest, DungeonsAreShuffledButCastlesKeepTheirNationsDungeons)
{
    // Indexed by nation, not by town: whichever town holds a nation's castle has that nation's
    // pair in its first two slots.
    const int castleDungeons[4][2] = {{0, 1}, {13, 14}, {24, 25}, {35, 36}};
    // A multiset keeps duplicates, so 48 entries here and 48 in the plain set made from it below
    // mean that no dungeon was placed twice.
    std::multiset<int> placed;
    for (int town = 0; town < 16; ++town) {
        for (int slot = 0; slot < 8; ++slot) {
            // -1 marks an empty slot; 16 towns have 128 slots for only 48 dungeons.
            if (towns.TownDungeonTable[town][slot] != -1)
                placed.insert(towns.TownDungeonTable[town][slot]);
        }
        if (towns.HasCastle(town)) {
            const int nation = towns.GetTownNation(town);
            EXPECT_EQ(towns.TownDungeonTable[town][0], castleDungeons[nation][0]);
            EXPECT_EQ(towns.TownDungeonTable[town][1], castleDungeons[nation][1]);
        }
    }
    EXPECT_EQ(placed.size(), 48u);  // dungeons 0-47, each once
    EXPECT_EQ(std::set<int>(placed.begin(), placed.end()).size(), 48u);

    // A second world starts again from the same dungeons near its towns.
    towns.TownDungeonTable[3][0] = 60;
    {
        const testing_support::InWorldFolder worldFolder;  // the towns' plans
        towns.SetupTowns(3, 3);
    }
    // 60 is not among the dungeons 0 to 47 that set-up places, so it would stand out if the table
    // were carried over from the world before.
    EXPECT_EQ(towns.TownDungeonTable[3][0], 10);
    // The town's record has its own copy of the slots, which must agree with the table.
    EXPECT_EQ(towns.Town(3).DungeonSlots[0], 10);
}

TEST_F(TownTest, RoadsAndTownsOfANationAreDrawnOnlyWhereThereAreAny)
{
    // Callers must check for a destination of -1: it is the answer for a town without roads as
    // well as for a number that is no town.
    EXPECT_EQ(towns.PickRandomRoute(16).Destination, -1);  // the fairy land has no road
    EXPECT_EQ(towns.PickRandomRoute(-1).Destination, -1);
    for (int town = 0; town < 16; ++town) {
        const Route route = towns.PickRandomRoute(town);
        bool listed = false;
        for (int slot = 0; slot < 4; ++slot)
            listed = listed || CTownManager::GetRoute(town, slot).Destination == route.Destination;
        // An unused slot could match a route of -1, so being listed isn't enough and the
        // destination must be a real town too.
        EXPECT_TRUE(listed && route.Destination >= 0) << town;
    }
    // The way to the fairy land is a route of its own, not one of a town's four slots.
    EXPECT_EQ(CTownManager::GetFairyRoute().Destination, 16);

    // A nation without a town: no town and no draw.
    for (int town = 0; town < 16; ++town)
        towns.Town(town).Nation = NationOfOrder;
    // If the failed pick used a random number, the next one drawn would be the second of seed 7
    // and not the first, and the two values would differ. Callers with a fixed seed depend on
    // this.
    SeedRandom(7);
    EXPECT_EQ(towns.PickTownOfNation(NationOfEvil), -1);
    const int next = NextRandom();
    SeedRandom(7);
    EXPECT_EQ(NextRandom(), next);
    const int town = towns.PickTownOfNation(NationOfOrder);
    EXPECT_GE(town, 0);
    EXPECT_LT(town, 16);
}

TEST_F(TownTest, TheDarkGuildSitsInCastleTownsAndWhereThePlayersNumberFits)
{
    // Town 0 has a castle and would have a guild, but without a player the answer is no
    // everywhere.
    EXPECT_FALSE(towns.HasDarkGuild(0));  // no player yet
    MakePlayerIn(1);
    EXPECT_FALSE(towns.HasDarkGuild(16));
    // Outside castle towns the guild is in every third town, those whose number plus the player's
    // divides by 3, so it differs from player to player.
    for (int town = 0; town < 16; ++town)
        EXPECT_EQ(towns.HasDarkGuild(town), towns.HasCastle(town) || (town + kPlayer) % 3 == 0) << town;
    EXPECT_EQ(towns.HasDarkGuildHere(), towns.HasDarkGuild(1));
}

TEST_F(TownTest, NamesCaptionsAndFacilitiesComeFromTheTables)
{
    CString text;
    GetTownName(text, 11);
    EXPECT_STREQ(text, "汪洋之港埠");
    CTownManager::GetPlaceCaption(text, 0);
    EXPECT_STREQ(text, "廣場");
    CTownManager::GetPlaceCaption(text, 7);
    EXPECT_STREQ(text, "情報屋");
    // The same town is asked for a facility it has and one it lacks, so an answer that ignored
    // either argument would fail.
    EXPECT_TRUE(towns.HasFacility(2, FACILITY_TEMPLE));
    EXPECT_FALSE(towns.HasFacility(2, FACILITY_WEAPON_SHOP));
    EXPECT_TRUE(towns.HasFacility(16, FACILITY_INN));
    EXPECT_FALSE(towns.HasFacility(16, FACILITY_WEAPON_SHOP));
    EXPECT_FALSE(towns.HasFacility(5, FACILITY_HOUSE));
}

// A dungeon belongs to the first town whose slots hold it and takes the
// nation of the last; the prisons belong to their nation's castle town.
TEST_F(TownTest, ADungeonsTownAndNationComeFromTheTownsSlots)
{
    // The dungeons are shuffled, so 30 may be near any town; it is taken out of all the slots
    // before the test puts it where it wants it.
    auto clear = [&] {
        for (auto& slots : towns.TownDungeonTable)
            for (int32_t& slot : slots)
                if (slot == 30) slot = -1;
    };
    clear();
    EXPECT_EQ(CDungeon::GetTownOfDungeon(30), -1);
    // Nation 0 is also a real nation, so only the town of -1 tells that nobody holds the dungeon.
    EXPECT_EQ(test.dungeon.GetNationOfDungeon(30), 0);
    towns.TownDungeonTable[3][0] = 30;
    // Towns 3 and 9 lie in different regions and so have different nations, which shows that the
    // nation comes from the later town.
    towns.TownDungeonTable[9][5] = 30;
    EXPECT_EQ(CDungeon::GetTownOfDungeon(30), 3);
    EXPECT_EQ(test.dungeon.GetNationOfDungeon(30), towns.GetTownNation(9));
    // The prisons are numbered from 66 by nation, so nation 2's is 68; it is found through the
    // castle and needs no slot.
    EXPECT_EQ(CDungeon::GetTownOfDungeon(66 + 2), towns.FindCastleTown(2));
}
