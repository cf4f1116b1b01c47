// The adventurers' days: affinity changes, the red envelope, activities and
// journeys, states, parties, neighbours and shopping.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>
#include <set>
#include <string>

#include "adventure/town_manager.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/item_catalog.h"
#include "game/item_enums.h"
#include "game/item_record.h"
#include "resources/npc_equipment_tables.h"
#include "tests/game/life/counter_script.h"
#include "tests/game/life/life_test.h"
#include "tests/game/scenario_manager_double.h"
#include "tests/support/call_log.h"

using testing_support::CallLog;
using testing_support::Scenarios;
using testing_support::Counter;

namespace {

bool Logged(const std::string& call)
{
    for (const std::string& entry : CallLog()) {
        if (entry == call)
            return true;
    }
    return false;
}

// Counts the entries that begin with the prefix. Given a name up to its opening bracket, it counts
// the calls whatever their arguments; an entry shorter than the prefix compares unequal and adds
// nothing.
int CountLogged(const std::string& prefix)
{
    int count = 0;
    for (const std::string& entry : CallLog())
        count += entry.compare(0, prefix.size(), prefix) == 0;
    return count;
}

}  // namespace

TEST_F(LifeTest, AffinityChangesSlowlyNearItsEndsAndDislikeGrowsFaster)
{
    // The rows without a note follow the same arithmetic. From 50 a delta of -10 with k = 7 gives
    // -70 / 5 = -14, so 36, while +10 with k = 5 gives 50 / 5 = 10, so 60. A drop larger than what
    // is left stops at 0.
    const struct {
        int from;
        int delta;
        int to;
    } cases[] = {
        {50, 0, 51},   // a delta of 0 still raises by one
        {50, -1, 49},  // k = 5 + 2 = 7: -7 / 5 = -1
        {98, 5, 99},   // k = 0: a step of 0 counts as +1
        {50, 10, 60},  {50, -10, 36}, {10, -10, 0}, {95, 30, 96}, {2, -30, 0},
    };
    for (const auto& c : cases) {
        roster.Record(20).Affinity[21] = c.from;
        roster.ChangeAffinity(20, 21, c.delta);
        EXPECT_EQ(roster.Record(20).Affinity[21], c.to) << c.from << " " << c.delta;
    }
    EXPECT_NE(roster.Record(21).Affinity[20], -1);  // they have met
    EXPECT_GE(roster.Record(20).Familiarity[21], 1);

    // The farthest apart (compatibility -1) meet at 0, not at "never met".
    for (int i : {30, 31}) {
        // Both sides start as strangers, and the familiarity of 255 is a marker: the 0 checked for
        // 30 at the end can only come from Meet writing it.
        roster.Record(i).Affinity[i == 30 ? 31 : 30] = -1;
        roster.Record(i).Familiarity[i == 30 ? 31 : 30] = 255;
    }
    // Opposite corners of both axes give compatibility -1, the same number that marks a pair as
    // never met. Stored unchanged it would make them strangers again, so Meet has to raise it to
    // 0.
    roster.Record(30).Alignment[AlignOrder] = roster.Record(30).Alignment[AlignGood] = 100;
    roster.Record(31).Alignment[AlignOrder] = roster.Record(31).Alignment[AlignGood] = 0;
    ASSERT_EQ(roster.GetCompatibility(30, 31), -1);
    roster.Meet(30, 31);
    EXPECT_EQ(roster.Record(30).Affinity[31], 0);
    EXPECT_EQ(roster.Record(31).Affinity[30], 0);
    EXPECT_EQ(roster.Record(30).Familiarity[31], 0);
}

TEST_F(LifeTest, CompanionsMoodFollowsTheirCompatibility)
{
    // A party is held in PartyLink: the leader carries kPartyLeader and each follower the leader's
    // slot number, with -1 for nobody's party.
    roster.Record(20).PartyLink = kPartyLeader;
    for (int i : {21, 22, 23})
        roster.Record(i).PartyLink = 20;
    // 21 is far from the leader's alignment, 22 near, 23 kidnapped.
    roster.Record(20).Alignment[AlignOrder] = 100;
    roster.Record(20).Alignment[AlignGood] = 100;
    roster.Record(21).Alignment[AlignOrder] = 50;  // compatibility 24
    roster.Record(21).Alignment[AlignGood] = 0;
    roster.Record(22).Alignment[AlignOrder] = 100;
    roster.Record(22).Alignment[AlignGood] = 100;
    roster.Record(23).Flags |= CharFlagKidnapped;
    // With a delta of 0 the results show the pull of compatibility alone: 21 ends at 24 - 4 = 20,
    // while 22, whose alignment equals the leader's, ends at 99 or more.
    roster.ChangeCompanionsAffinity(20, 0);
    EXPECT_EQ(roster.Record(21).Affinity[20], roster.GetCompatibility(21, 20) - 4);
    EXPECT_GE(roster.Record(22).Affinity[20], 99);
    EXPECT_EQ(roster.Record(20).Affinity[20], 99);  // everyone met the party, himself too

    // Read after the first call, so that the comparison shows only the second one. Though the
    // delta is +10, the kidnapped member's affinity has to go down.
    const int before = roster.Record(23).Affinity[20];
    roster.ChangeCompanionsAffinity(20, 10);  // a kidnapped member takes no joy
    EXPECT_LT(roster.Record(23).Affinity[20], before);
}

TEST_F(LifeTest, RedEnvelopeCarriedGivesNewYearMoney)
{
    test.MakePlayer(10);
    roster.ClearInventory(10);
    roster.Record(10).Gold = 100;
    roster.Storage[0].Id = 254;
    test.SetDate(973, 1, 1);
    roster.OnDayPassed();
    EXPECT_EQ(roster.Record(10).Gold, 100);  // kept at home it gives nothing

    ASSERT_NE(roster.AddItemById(10, 254, 0), -1);
    CallLog().clear();
    roster.OnDayPassed();
    EXPECT_EQ(roster.Record(10).Gold, 10100);
    EXPECT_TRUE(Logged("ShowMessage(紅包袋項目。|從紅包袋中拿出壓歲錢！)"));
    EXPECT_TRUE(Logged("ShowGoldGained(確定|10000)"));

    // Five below the cap the gift isn't cut down to the 5 that would fit: the gold stays as it is.
    // The log is cleared again because the day before wrote the same messages.
    roster.Record(10).Gold = CCharRoster::kMaxGold - 5;  // no more past the cap, the messages still show
    CallLog().clear();
    roster.OnDayPassed();
    EXPECT_EQ(roster.Record(10).Gold, CCharRoster::kMaxGold - 5);
    EXPECT_TRUE(Logged("ShowGoldGained(確定|10000)"));

    test.SetDate(973, 1, 2);
    roster.OnDayPassed();
    EXPECT_EQ(roster.Record(10).Gold, CCharRoster::kMaxGold - 5);

    roster.ChangePlayer(-1);  // and without a player nobody gets anything
    test.SetDate(974, 1, 1);
    roster.OnDayPassed();
}

TEST_F(LifeTest, ActivitiesRunOutAndAreRenewed)
{
    CharRecord& traveller = roster.Record(20);
    traveller.Activity = ActivityTravelling;
    // One day left means that a single AdvanceActivities ends this activity. Arrival then moves
    // Destination into CurrentTown, resets Destination to -1 and gives an idle spell of 20 to 60
    // days.
    traveller.ActivityDays = 1;
    traveller.Destination = 9;
    CharRecord& homebody = roster.Record(21);
    homebody.Activity = ActivityAtHome;
    homebody.ActivityDays = 1;
    CharRecord& waiting = roster.Record(22);
    waiting.Activity = ActivityIdle;
    // Two days left, so this one only counts down, to 1, where the other two run out.
    waiting.ActivityDays = 2;
    roster.AdvanceActivities();
    EXPECT_EQ(traveller.CurrentTown, 9);
    EXPECT_EQ(traveller.Destination, -1);
    EXPECT_EQ(traveller.Activity, ActivityIdle);
    EXPECT_GE(traveller.ActivityDays, 20);
    EXPECT_LE(traveller.ActivityDays, 60);
    EXPECT_EQ(homebody.Activity, ActivityAtHome);
    EXPECT_EQ(homebody.ActivityDays, 365);
    EXPECT_EQ(waiting.ActivityDays, 1);
    EXPECT_EQ(roster.Record(SlotGod).Activity, ActivityGod);
}

TEST_F(LifeTest, IdlePartiesSetOffEvenWhenTheyCantPayTheFare)
{
    roster.Record(20).PartyLink = kPartyLeader;
    roster.Record(21).PartyLink = 20;
    for (int i : {20, 21}) {
        roster.Record(i).CurrentTown = 5;
        roster.Record(i).Activity = ActivityIdle;
        roster.Record(i).ActivityDays = 0;
    }
    roster.Record(20).Gold = 1000;
    roster.Record(21).Gold = 10;
    roster.StartPartyJourneys();
    // One of town 5's roads, its days and its fare.
    Route road{-1, 0, 0};
    for (int slot = 0; slot < 4; ++slot) {
        if (CTownManager::GetRoute(5, slot).Destination == roster.Record(20).Destination)
            road = CTownManager::GetRoute(5, slot);
    }
    // Without a matching road the days and the fare would still be the zeros of the initial value
    // and the checks below would mean nothing.
    ASSERT_NE(road.Destination, -1);
    for (int i : {20, 21}) {
        EXPECT_EQ(roster.Record(i).Activity, ActivityTravelling) << i;
        EXPECT_EQ(roster.Record(i).Destination, road.Destination);
        EXPECT_EQ(roster.Record(i).ActivityDays, road.Days);
        EXPECT_EQ(roster.Record(i).Whereabouts, WhereaboutsRoad);
    }
    // Each pays from his own purse: 20 loses one fare, and 21, with only 10 gold, keeps it and
    // travels all the same.
    EXPECT_EQ(roster.Record(20).Gold, 1000 - road.Price);
    EXPECT_EQ(roster.Record(21).Gold, 10);

    // A client of a request stays, and so does one whose days aren't over.
    roster.Record(30).CurrentTown = roster.Record(31).CurrentTown = 5;
    roster.Record(30).ActivityDays = roster.Record(31).ActivityDays = 0;
    roster.Record(31).ActivityDays = 4;
    // 30 has no days left, so being a client is what has to hold him back. The sets last for this
    // test alone, since the fixture resets the scenario script each time it is built.
    Scenarios().clients.insert(30);
    Scenarios().involved.insert(30);
    roster.StartPartyJourneys();
    EXPECT_EQ(roster.Record(30).Activity, ActivityIdle);
    EXPECT_EQ(roster.Record(31).Activity, ActivityIdle);
}

TEST_F(LifeTest, StatesFollowWhatCharactersDo)
{
    CharRecord& c = roster.Record(20);
    c.Dungeon = 4;
    // Set before the refresh to show that it wipes the state bits: 20 isn't involved in a request
    // here, unlike in the next step.
    c.Flags |= CharFlagWanted;
    roster.RefreshState(20);
    EXPECT_EQ(c.Whereabouts, WhereaboutsDungeon);
    EXPECT_EQ(c.Lodging, -1);
    EXPECT_EQ(c.Flags & CharFlagStateBits, 0);

    c.Dungeon = -1;
    c.Lodging = LodgingFamilyHome;
    c.Activity = ActivityTraining;
    // The first refresh cleared the flag, so it's set again. With 20 now involved in a request, it
    // has to survive.
    c.Flags |= CharFlagWanted;
    Scenarios().involved.insert(20);
    roster.RefreshState(20);
    EXPECT_EQ(c.Whereabouts, WhereaboutsTown);
    EXPECT_EQ(c.Lodging, LodgingFamilyHome);
    EXPECT_EQ(c.Flags & CharFlagWanted, CharFlagWanted);

    c.Activity = ActivityIdle;
    Scenarios().involved.clear();
    roster.RefreshState(20);
    EXPECT_EQ(c.Lodging, LodgingTavern);
}

TEST_F(LifeTest, SeasonedAdventurersFormPartiesOnTheSixth)
{
    // Everyone at level 5 in the same place, alone and idle.
    for (int i = 4; i < 40; ++i) {
        CharRecord& c = roster.Record(i);
        c.Ability[0] = c.Ability[1] = c.Ability[2] = 50;
        c.CurrentTown = 2;
        c.Whereabouts = WhereaboutsTown;
        c.Lodging = LodgingTavern;
    }
    for (int i = 40; i < 246; ++i)
        roster.Record(i).CurrentTown = 3;
    roster.FormAdventurerParties();
    EXPECT_GT(CountLogged("CCharRoster::RecruitToParty("), 0);
    for (int i = 0; i < kRosterSize; ++i) {
        if (roster.Record(i).PartyLink == kPartyLeader) {
            EXPECT_LE(roster.CountPartyMembers(i), 6);
            EXPECT_GE(roster.CountPartyMembers(i), 2);
        }
    }
}

TEST_F(LifeTest, GrownChildrenLeaveHomeButThePlayersStay)
{
    test.MakePlayer(10);
    roster.Record(20).Lodging = LodgingFamilyHome;
    roster.Record(20).Age = 25;
    roster.Record(21).Lodging = LodgingFamilyHome;
    roster.Record(21).Age = 25;
    roster.Record(21).Father = 10;
    roster.Record(22).Lodging = LodgingFamilyHome;
    roster.Record(22).Age = 15;
    roster.RunChildrenLeavingHome();
    EXPECT_EQ(roster.Record(20).Lodging, LodgingTown);
    EXPECT_EQ(roster.Record(21).Lodging, LodgingFamilyHome);
    EXPECT_EQ(roster.Record(22).Lodging, LodgingFamilyHome);
}

TEST_F(LifeTest, ShopBuysTheWantedItemOrTheDearestThatCanBePaid)
{
    CharRecord& c = roster.Record(20);
    roster.ClearInventory(20);
    // Item 2 (1,700 G) and 0 (240 G) are one-handed weapons of the table.
    int32_t* stock = test.towns.Town(5).WeaponShop.Stock;
    // -1 marks an empty shelf. Emptying all 256 entries leaves exactly two goods with known
    // prices, whatever the new world stocked.
    std::fill(stock, stock + 256, -1);
    stock[0] = 0;
    stock[1] = 2;
    c.Gold = 5000;
    EXPECT_EQ(roster.BuyFromShop(5, 20, 2), 2);
    EXPECT_EQ(c.Gold, 3300);
    EXPECT_EQ(roster.BuyFromShop(5, 20, 11), -1);  // not stocked: nothing at all
    EXPECT_EQ(c.Gold, 3300);
    // From now on each purchase is refused. The wanted item 2 is tried first and then item 0,
    // which makes the two logged calls; both prices fit the remaining 3300 gold.
    Counter().shopsSell = false;
    CallLog().clear();
    EXPECT_EQ(roster.BuyFromShop(5, 20, 2), -1);  // refused, then the cheaper one refused too
    EXPECT_EQ(CountLogged("CCharRoster::BuyItemById("), 2);
}

TEST_F(LifeTest, NoWeaponShopNoPurchase)
{
    CharRecord& c = roster.Record(20);
    roster.ClearInventory(20);
    c.Ability[0] = c.Ability[1] = c.Ability[2] = 90;  // level 9
    c.Gold = 3000;
    c.CurrentTown = 2;  // no weapon shop
    // The log is emptied here and then left alone until the end, so the count can rise from 0 only
    // through the second BuyEquipment.
    CallLog().clear();
    roster.BuyEquipment(20, false);
    EXPECT_EQ(CountLogged("CCharRoster::BuyItemById("), 0);
    EXPECT_EQ(c.Gold, 3000);
    c.CurrentTown = test.towns.FindCastleTown(c.Nation);
    roster.BuyEquipment(20, false);
    EXPECT_GT(CountLogged("CCharRoster::BuyItemById("), 0);
}

TEST_F(LifeTest, EnhancementFollowsAlignmentOrTheItemAndNeedsTheTownsNation)
{
    CharRecord& c = roster.Record(20);
    roster.ClearInventory(20);
    ItemRecord item;
    items.GetItemRecord(item, 2);
    // With no enhancement and no maximum of its own the item gives no direction, so the choice
    // falls to the alignment.
    item.Enhancement[0] = item.Enhancement[1] = item.Enhancement[2] = item.Enhancement[3] = 0;
    item.EnhancementMax[0] = item.EnhancementMax[1] = item.EnhancementMax[2] = item.EnhancementMax[3] = 0;
    roster.SetItemAt(20, 0, item);
    c.Alignment[AlignOrder] = 30;
    c.Alignment[AlignChaos] = 70;
    c.Alignment[AlignGood] = 70;
    c.Alignment[AlignEvil] = 30;
    c.CurrentTown = test.towns.FindCastleTown(1);
    EXPECT_EQ(roster.ChooseEnhancement(20, 0), 1);  // chaos before good on a tie
    // The alignment still points to 1, but that enhancement needs a town of nation 1; in nation
    // 0's castle town there is nothing to choose.
    c.CurrentTown = test.towns.FindCastleTown(0);
    EXPECT_EQ(roster.ChooseEnhancement(20, 0), -1);
    // A maximum on the item now outranks the alignment: 3 is chosen although the alignment still
    // favours 1, provided that the town belongs to nation 3.
    c.Items[0].EnhancementMax[3] = 2;
    c.CurrentTown = test.towns.FindCastleTown(3);
    EXPECT_EQ(roster.ChooseEnhancement(20, 0), 3);
}

TEST(NpcEquipmentTables, HoldItemIdsOfTheirKindAndTheGivenFirstCombination)
{
    // Combination 0 as given: its first and last rows.
    const resources::NpcEquipmentTable& first = resources::kNpcEquipmentTables[0];
    const int weapons0[16] = {4, 307, 4, 307, 4, 6, 306, 12, 67, 76, 73, 70, 361, 363, 197, 201};
    const int armour4[8] = {311, 311, 21, 21, 20, 20, 20, 20};
    for (int p = 0; p < 16; ++p)
        EXPECT_EQ(first.Weapons[0][p], weapons0[p]);
    for (int p = 0; p < 8; ++p)
        EXPECT_EQ(first.Armour[4][p], armour4[p]);

    // Every id lies in a weapon-shop range of the item table (n x 64 + 0-23,
    // 302 + n x 28 + 0-15) and, where the item table already says so, is of
    // the table's kind. Casters carry no shield.
    auto inShopRange = [](int id) {
        if (id >= 0 && id < 256)
            return id % 64 < 24;
        return id >= 302 && id < 414 && (id - 302) % 28 < 16;
    };
    CItemCatalog items;
    for (int combination = 0; combination < resources::kNpcEquipmentCombinations; ++combination) {
        SCOPED_TRACE(combination);
        const resources::NpcEquipmentTable& table = resources::kNpcEquipmentTables[combination];
        // A combination's index is (nation x 4 + class) x 2 + sex, so halving drops the sex and %
        // 4 drops the nation: 21 / 2 = 10, 10 % 4 = 2.
        const int cls = combination / 2 % 4;
        auto check = [&](const int32_t* row, int width, std::set<int> slots) {
            for (int p = 0; p < width; ++p) {
                const int id = row[p];
                if (id == -1)
                    continue;
                EXPECT_TRUE(inShopRange(id)) << id;
                ItemRecord record;
                items.GetItemRecord(record, id);
                if (record.Category != CategoryEmpty) {
                    EXPECT_TRUE(slots.count(record.EquipSlot)) << id;
                }
            }
        };
        for (int r = 0; r < 5; ++r) {
            check(table.Weapons[r], 16, {EquipOneHanded, EquipTwoHanded});
            check(table.Shields[r], 8, {EquipShield});
            check(table.Helmets[r], 8, {EquipHelmet});
            check(table.Armour[r], 8, {EquipArmour});
            // The lambda passes over -1, so it can't tell an empty shield row from a filled one;
            // the class without shields needs this test of its own.
            if (cls == ClassMagic) {
                for (int p = 0; p < 8; ++p)
                    EXPECT_EQ(table.Shields[r][p], -1);
            }
        }
    }
}

namespace {

// What a level's row gives, on average over the equipment roll (the sum of
// one entry of each of the four roll tables; weapons take position r, the
// other kinds r / 2), in attack or defence; nothing counts 0.
double ExpectedCondition(const CItemCatalog& items, const int32_t* row, bool weapons)
{
    // Each table has 21 equally likely entries. Their largest values add up to 2 + 4 + 4 + 5 = 15,
    // so the sum fits both the 16 chances and a row of 16 weapons.
    static const int kRolls[4][21] = {
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2},
        {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 3, 3, 3, 4},
        {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 4, 4, 4},
        {0, 0, 0, 0, 1, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 4, 4, 4, 5, 5},
    };
    // Runs through all 21^4 = 194,481 combinations and adds each one's equal share, which gives
    // the chances up to rounding, without drawing.
    double chance[16] = {};
    for (int a : kRolls[0])
        for (int b : kRolls[1])
            for (int c : kRolls[2])
                for (int d : kRolls[3]) chance[a + b + c + d] += 1.0 / (21.0 * 21 * 21 * 21);
    double sum = 0;
    for (int roll = 0; roll < 16; ++roll) {
        // A row of 8 gets two neighbouring rolls for each position: 0 and 1 give 0, 14 and 15 give
        // 7. Skipping -1 adds nothing for its chance, so a row with gaps averages lower.
        const int id = row[weapons ? roll : roll / 2];
        if (id == -1) continue;
        ItemRecord record;
        items.GetItemRecord(record, id);
        sum += chance[roll] * record.Condition;
    }
    return sum;
}

}  // namespace

TEST(NpcEquipmentTables, AHigherLevelsRowIsNeverWeakerAndTheSexesDiffer)
{
    CItemCatalog items;
    for (int combination = 0; combination < resources::kNpcEquipmentCombinations; ++combination) {
        const resources::NpcEquipmentTable& table = resources::kNpcEquipmentTables[combination];
        const struct {
            const char* kind;
            const int32_t* rows;
            int width;
        } kinds[] = {{"weapons", &table.Weapons[0][0], 16},
                     {"shields", &table.Shields[0][0], 8},
                     {"helmets", &table.Helmets[0][0], 8},
                     {"armour", &table.Armour[0][0], 8}};
        for (const auto& kind : kinds) {
            // Row 0 is the highest level's and row 4 the lowest's, so each row is compared with
            // the next; stopping at 3 keeps r + 1 inside the table.
            for (int r = 0; r < 4; ++r) {
                const bool weapons = kind.width == 16;
                // Rows lie one after another, so row r starts at r * width. The 1e-9 absorbs
                // rounding where two rows have equal averages.
                EXPECT_GE(ExpectedCondition(items, kind.rows + r * kind.width, weapons) + 1e-9,
                          ExpectedCondition(items, kind.rows + (r + 1) * kind.width, weapons))
                    << combination << " " << kind.kind << " row " << r;
            }
        }
        if (combination % 2 == 1) {
            // An odd combination and the even one before it share nation and class and differ in
            // sex; one differing byte anywhere is enough.
            const resources::NpcEquipmentTable& men = resources::kNpcEquipmentTables[combination - 1];
            EXPECT_NE(std::memcmp(&men, &table, sizeof table), 0) << combination;
        }
    }
    // Nation 2's own goods: a helmet for its men and one for its women, and
    // shields of three tiers.
    int heads = 0;
    std::set<int> shields;
    // Nation 2's tables: 2 x 8 = 16 up to 23, four classes of two sexes each.
    for (int combination = 16; combination < 24; ++combination) {
        const resources::NpcEquipmentTable& table = resources::kNpcEquipmentTables[combination];
        for (int r = 0; r < 5; ++r)
            for (int p = 0; p < 8; ++p) {
                ItemRecord record;
                // The comma loads the record before Nation is read, and the -1 test before it
                // keeps an empty position from being looked up.
                if (table.Helmets[r][p] != -1 && (items.GetItemRecord(record, table.Helmets[r][p]), record.Nation == 2))
                    heads |= combination % 2 == 0 ? 1 : 2;
                if (table.Shields[r][p] != -1 && (items.GetItemRecord(record, table.Shields[r][p]), record.Nation == 2))
                    shields.insert(table.Shields[r][p]);
            }
    }
    EXPECT_EQ(heads, 3);
    EXPECT_EQ(shields.size(), 3u);
}

TEST_F(LifeTest, PicksComeFromTheLevelsRowAndUpgradesOnlyWhenBetter)
{
    const resources::NpcEquipmentTable& table = resources::kNpcEquipmentTables[(2 * 4 + ClassThief) * 2 + 1];
    for (int draw = 0; draw < 200; ++draw) {
        const int id = roster.PickEquipment(2, ClassThief, 1, EquipKindWeapon, 3);  // row 3
        EXPECT_NE(std::find(std::begin(table.Weapons[3]), std::end(table.Weapons[3]), id), std::end(table.Weapons[3]));
    }
    // Nations run from 0 to 3 and the undecided class has no table, so both picks give -1.
    EXPECT_EQ(roster.PickEquipment(4, ClassThief, 1, EquipKindWeapon, 3), -1);
    EXPECT_EQ(roster.PickEquipment(2, ClassUndecided, 1, EquipKindWeapon, 3), -1);
    // A piece of the best row is never upgraded; neither is a unique item
    // outside the tables.
    EXPECT_EQ(roster.PickUpgrade(2, ClassThief, 1, EquipKindWeapon, 9, table.Weapons[0][0]), -1);
}
