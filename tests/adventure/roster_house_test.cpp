// The houses in a peopled world: prices, purchases, extensions and their
// refusals, the bank, storage and exhibit, the weekly sales and thefts, the
// daily bills, the residents' mood, the adventurers' own purchases and the
// card game's table.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/random.h"
#include "game/blackjack_state.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/house_record.h"
#include "game/item_catalog.h"
#include "game/item_enums.h"
#include "game/item_record.h"
#include "game/party_record.h"
#include "tests/adventure/town_fixture.h"
#include "tests/support/call_log.h"

namespace {

constexpr int kSome = CharFilterLeader | CharFilterFollower | CharFilterAlone;

}  // namespace

// SetUpPlayer has to come first in a test, because it sends everyone's lodging back to town and
// would undo Residents. The helpers write to the roster records directly, so they can set up
// states without going through the rules under test.
class HouseTest : public TownTest {
protected:
    // The player in town 0; nobody lodges at his house and nobody in the
    // world is a thief.
    int SetUpPlayer(int gold = 1000000)
    {
        const int player = MakePlayerIn(0);
        roster.Record(player).Gold = gold;
        for (int i = 0; i < kRosterSize; ++i) {
            if (!roster.IsUsed(i)) continue;
            // This includes the player, so a test that needs him at home must say so itself.
            roster.Record(i).Lodging = LodgingTown;
            roster.Record(i).Alignment[AlignChaos] = 0;
        }
        testing_support::CallLog().clear();
        return player;
    }
    int BuyFor(int player, int size)
    {
        // The price is added on top, so after a successful purchase the purse holds what it held
        // before.
        roster.Record(player).Gold += CCharRoster::GetHousePrice(size);
        const int bought = roster.BuyHouse(0, player, size);
        testing_support::CallLog().clear();
        return bought;
    }
    // Living adults outside the player's party and family, not the player.
    std::vector<int> Outsiders(int count)
    {
        std::vector<int> found;
        // The scan starts over on each call and may find fewer than asked. With the roster
        // unchanged, a longer list begins with the same people as a shorter one.
        for (int i = 4; i < kRosterSize && static_cast<int>(found.size()) < count; ++i) {
            if (i == kPlayer || !roster.MatchesFilter(i, kSome) || roster.IsFamily(kPlayer, i)) continue;
            // Keeps them away from the house in town 0, so burglary tests have to bring their
            // thieves there deliberately.
            roster.Record(i).CurrentTown = 5;
            found.push_back(i);
        }
        return found;
    }
    std::vector<int> Residents(int count)
    {
        std::vector<int> found = Outsiders(count);
        for (int i : found) roster.Record(i).Lodging = LodgingPlayerHouse;
        return found;
    }
    ItemRecord Item(int id) const
    {
        ItemRecord record;
        items.GetItemRecord(record, id);
        return record;
    }
    std::vector<int> ItemIds(bool unique, int count) const
    {
        std::vector<int> ids;
        for (int id = 0; id <= kLastItemId && static_cast<int>(ids.size()) < count; ++id) {
            // Comparing the id with the record rejects empty catalogue entries. The result is in
            // ascending order without repeats, and it can be shorter than count.
            if (Item(id).Id == id && (items.IsUniqueItem(id) != 0) == unique && (id < 261 || id > 263))
                ids.push_back(id);
        }
        return ids;
    }
    void EmptyBag(int index)
    {
        roster.ClearInventory(index);
        // An id of -1 is the mark of an empty slot throughout these tests.
        for (ItemRecord& item : roster.Record(index).Items) item.Id = -1;
    }
    void FillBag(int index)
    {
        const std::vector<int> ids = ItemIds(false, kCarriedSlots);
        for (int id : ids) roster.AddItemById(index, id, 0);
        // In a helper, a failed ASSERT leaves just the helper; the calling test goes on.
        ASSERT_EQ(roster.FindFreeItemSlot(index), -1);
    }
    static bool Logged(const std::string& entry) { return Count(entry) > 0; }
};

TEST_F(HouseTest, PricesAndTheWayThroughTheSizes)
{
    EXPECT_EQ(CCharRoster::GetHousePrice(0), 30000);
    EXPECT_EQ(CCharRoster::GetHousePrice(1), 80000);
    EXPECT_EQ(CCharRoster::GetHousePrice(2), 150000);
    EXPECT_EQ(CCharRoster::GetHousePrice(3), 0);
    // Exactly the price of a small house and its two extensions. Growing step by step costs
    // 170,000 in all, against 150,000 for buying the largest size at once.
    const int player = SetUpPlayer(30000 + 60000 + 80000);
    // A leftover item, planted to show that buying a house empties the storage.
    roster.Storage[5] = Item(7);
    ASSERT_EQ(roster.BuyHouse(2, player, 0), 1);
    EXPECT_TRUE(Logged("ShowMessage(確定|買了房子。)"));
    const HouseRecord& house = roster.Record(player).House;
    EXPECT_EQ(house.Town, 2);
    EXPECT_EQ(house.Nation, towns.GetTownNation(2));
    EXPECT_EQ(house.State, 0);
    EXPECT_EQ(house.BankDeposit, 0);
    EXPECT_EQ(roster.Storage[5].Id, -1);
    const struct {
        int size, items, rooms, goldLeft;
    } steps[] = {{0, 32, 2, 140000}, {1, 48, 4, 80000}, {2, 64, 8, 0}};
    for (const auto& step : steps) {
        // The first row describes the house as bought; the other two each need an extension first.
        if (step.size > 0) {
            testing_support::CallLog().clear();
            ASSERT_EQ(roster.ExtendHouse(player), 1);
            EXPECT_TRUE(Logged("ShowMessage(確定|增建房子。)"));
        }
        EXPECT_EQ(roster.GetHouseSize(player), step.size);
        EXPECT_EQ(roster.GetHouseItemCapacity(player), step.items);
        EXPECT_EQ(roster.GetHouseRoomCapacity(player), step.rooms);
        EXPECT_EQ(roster.GetGold(player), step.goldLeft);
    }
    testing_support::CallLog().clear();
    // Plenty of gold, so the two refusals below come from the size limit and from already owning a
    // house.
    roster.Record(player).Gold = 500000;
    EXPECT_EQ(roster.ExtendHouse(player), 0);
    EXPECT_TRUE(Logged("ShowInfoBox(確定|不能再增建了。)"));
    EXPECT_EQ(roster.BuyHouse(2, player, 0), 0);
    EXPECT_TRUE(Logged("ShowInfoBox(確定|不能再蓋房子了。)"));
    EXPECT_EQ(roster.GetGold(player), 500000);
}

TEST_F(HouseTest, PurchasesAndExtensionsWithoutMoneyOrHouseChangeNothing)
{
    // One coin short of the largest house.
    const int player = SetUpPlayer(149999);
    EXPECT_EQ(roster.ExtendHouse(player), 0);
    EXPECT_TRUE(Logged("ShowInfoBox(確定|沒有房子。)"));
    EXPECT_EQ(roster.BuyHouse(0, player, 2), 0);
    EXPECT_TRUE(Logged("ShowNotEnoughMoney"));
    EXPECT_FALSE(roster.HasHouse(player));
    EXPECT_EQ(roster.GetGold(player), 149999);
    // After the small house 59,999 is left, one coin short of the 60,000 for the first extension.
    roster.Record(player).Gold = 30000 + 59999;
    ASSERT_EQ(roster.BuyHouse(0, player, 0), 1);
    testing_support::CallLog().clear();
    EXPECT_EQ(roster.ExtendHouse(player), 0);
    EXPECT_TRUE(Logged("ShowNotEnoughMoney"));
    EXPECT_EQ(roster.GetHouseSize(player), 0);
    EXPECT_EQ(roster.GetGold(player), 59999);

    // An adventurer is refused in silence.
    const int other = Outsiders(1)[0];
    roster.Record(other).Gold = 10;
    // A state of -1 means no house. Together with the 10 gold, this puts him in the same spots
    // that earned the player a message, yet the log must stay empty.
    roster.Record(other).House.State = -1;
    testing_support::CallLog().clear();
    EXPECT_EQ(roster.BuyHouse(0, other, 0), 0);
    EXPECT_EQ(roster.ExtendHouse(other), 0);
    EXPECT_TRUE(testing_support::CallLog().empty());
}

TEST_F(HouseTest, TheBankKeepsAtMostOneHundredMillion)
{
    const int player = SetUpPlayer(1000);
    BuyFor(player, 0);
    roster.SetBankDeposit(player, CCharRoster::kMaxGold - 1000);
    roster.DepositGold(player, 1000);
    EXPECT_EQ(roster.GetBankDeposit(player), CCharRoster::kMaxGold);
    EXPECT_EQ(roster.GetGold(player), 0);
    // Each row oversteps one limit by a single coin, and neither purse nor bank may change. In the
    // second, kMaxGold - 9 plus 10 would be one over the cap. The last row guards the comparison
    // itself: read as a signed number, the amount would be -1 and would seem to fit a purse of 10.
    const struct {
        int gold, bank;
        bool deposit;
        unsigned amount;
        const char* refusal;
    } cases[] = {
        {10, 0, true, 11, "沒辦法帶那麼多。"},
        {10, CCharRoster::kMaxGold - 9, true, 10, "不能再存錢了。"},
        {10, 5, false, 6, "不能存那麼多錢。"},
        {CCharRoster::kMaxGold - 9, 10, false, 10, "不能再帶了。"},
        {10, 0, true, 0xFFFFFFFFu, "沒辦法帶那麼多。"},
    };
    for (const auto& c : cases) {
        testing_support::CallLog().clear();
        roster.SetGold(player, c.gold);
        roster.SetBankDeposit(player, c.bank);
        if (c.deposit) roster.DepositGold(player, c.amount);
        else roster.WithdrawGold(player, c.amount);
        EXPECT_TRUE(Logged(std::string("ShowInfoBox(確定|") + c.refusal + ")")) << c.refusal;
        EXPECT_EQ(roster.GetGold(player), c.gold);
        EXPECT_EQ(roster.GetBankDeposit(player), c.bank);
    }
    roster.SetGold(player, 3);
    roster.SetBankDeposit(player, 50);
    roster.WithdrawGold(player, 50);
    EXPECT_EQ(roster.GetGold(player), 53);
    EXPECT_EQ(roster.GetBankDeposit(player), 0);
    roster.SetBankDeposit(player, CCharRoster::kMaxGold - 5);
    // A sum that does not fit is dropped whole, not cut down to the cap: 6 leaves the balance
    // alone, while 5 fills it exactly.
    roster.AddToBankDeposit(player, 6);
    EXPECT_EQ(roster.GetBankDeposit(player), CCharRoster::kMaxGold - 5);
    roster.AddToBankDeposit(player, 5);
    EXPECT_EQ(roster.GetBankDeposit(player), CCharRoster::kMaxGold);
}

TEST_F(HouseTest, ASmallHouseStoresThirtyTwoItemsAndAFullBagTakesNothingBack)
{
    const int player = SetUpPlayer();
    BuyFor(player, 0);
    const std::vector<int> ids = ItemIds(false, 33);
    EmptyBag(player);
    for (int n = 0; n < 33; ++n) {
        // The bag is empty before each round, so the new item lands in slot 0, from where it is
        // stored. The 33rd is refused and must stay in the bag, where the exhibit check picks it
        // up.
        roster.AddItemById(player, ids[n], 0);
        const bool stored = roster.StoreItem(player, 0);
        EXPECT_EQ(stored, n < 32) << n;
    }
    EXPECT_TRUE(Logged("ShowInfoBox(確定|再多就不能保管了。)"));
    // The storage has slots beyond the 32, but a small house must not use them.
    for (int slot = 0; slot < 64; ++slot) EXPECT_EQ(roster.Storage[slot].Id != -1, slot < 32) << slot;
    EXPECT_EQ(roster.Record(player).Items[0].Id, ids[32]);

    // The exhibit has its own 32 slots and its own refusal.
    EXPECT_TRUE(roster.ExhibitItem(player, 0));
    EXPECT_EQ(roster.Exhibit[0].Id, ids[32]);
    // Slot 0 keeps the piece exhibited above, so these 31 fill the exhibit.
    for (int slot = 1; slot < 32; ++slot) roster.Exhibit[slot] = Item(ids[0]);
    testing_support::CallLog().clear();
    EXPECT_FALSE(roster.ExhibitItemById(player, ids[1]));
    EXPECT_TRUE(Logged("ShowInfoBox(確定|再多就不能陳列了。)"));

    EXPECT_TRUE(roster.TakeStoredItem(player, 3));
    EXPECT_EQ(roster.Storage[3].Id, -1);
    EXPECT_TRUE(roster.HasItem(player, ids[3], 1));
    FillBag(player);
    testing_support::CallLog().clear();
    EXPECT_FALSE(roster.TakeExhibitedItem(player, 0));
    EXPECT_TRUE(Logged("ShowCannotAddMore"));
    // The refused piece must still be on show; clearing its slot before looking for room in the
    // bag would lose it.
    EXPECT_EQ(roster.Exhibit[0].Id, ids[32]);
    EXPECT_FALSE(roster.TakeStoredItem(player, 64));
}

TEST_F(HouseTest, AThiefTakesOneUniqueItemFromTheStorageIntoTheLog)
{
    const int player = SetUpPlayer();
    BuyFor(player, 1);
    const std::vector<int> treasure = ItemIds(true, 40);
    const std::vector<int> plain = ItemIds(false, 4);
    ASSERT_EQ(treasure.size(), 40u);
    // The four plain items come first, so a thief who merely took the first filled slot would be
    // noticed. With the 40 unique ones the storage holds 44, and one theft leaves 43.
    for (int slot = 0; slot < 4; ++slot) roster.Storage[slot] = Item(plain[slot]);
    for (int slot = 4; slot < 44; ++slot) roster.Storage[slot] = Item(treasure[slot - 4]);
    const std::vector<int> folk = Outsiders(4);
    // One of the four meets all the conditions; each of the others fails a single one: no room in
    // the bag, evil at 79 instead of 80, or being in another town.
    const int thief = folk[0], bagFull = folk[1], honest = folk[2], elsewhere = folk[3];
    for (int i : folk) {
        roster.Record(i).CurrentTown = 0;
        roster.Record(i).Alignment[AlignChaos] = roster.Record(i).Alignment[AlignEvil] = 80;
        EmptyBag(i);
    }
    FillBag(bagFull);
    roster.Record(honest).Alignment[AlignEvil] = 79;
    roster.Record(elsewhere).CurrentTown = 1;

    // The player at home keeps them out.
    roster.Record(player).Lodging = LodgingPlayerHouse;
    roster.RunHouseBurglary();
    EXPECT_EQ(roster.GetStolenItemCount(), 0);
    roster.Record(player).Lodging = LodgingTown;

    roster.RunHouseBurglary();
    ASSERT_EQ(roster.GetStolenItemCount(), 1);
    ItemRecord stolen;
    roster.GetStolenItem(stolen, 0);
    EXPECT_TRUE(items.IsUniqueItem(stolen.Id));
    EXPECT_EQ(roster.IsStolenItemUnreported(0), 1);
    EXPECT_TRUE(roster.HasItem(thief, stolen.Id, 1));
    int left = 0;
    for (const ItemRecord& item : roster.Storage) left += item.Id != -1 ? 1 : 0;
    EXPECT_EQ(left, 43);
    for (int slot = 0; slot < 4; ++slot) EXPECT_EQ(roster.Storage[slot].Id, plain[slot]);
    for (int i : {bagFull, honest, elsewhere}) EXPECT_FALSE(roster.HasItem(i, stolen.Id, 1));
    roster.SetStolenItemUnreported(0, 0);
    EXPECT_EQ(roster.IsStolenItemUnreported(0), 0);
}

TEST_F(HouseTest, AFamilyMemberAtHomeKeepsThievesOut)
{
    const int player = SetUpPlayer();
    BuyFor(player, 1);
    const int thief = Outsiders(2)[0];
    // Both are picked before the family tie is set, because Outsiders leaves out the player's
    // relatives.
    const int child = Outsiders(2)[1];
    roster.Record(thief).CurrentTown = 0;
    roster.Record(thief).Alignment[AlignChaos] = roster.Record(thief).Alignment[AlignEvil] = 100;
    EmptyBag(thief);
    roster.Record(child).Age = 8;
    roster.Record(child).Father = player;
    roster.Record(child).Lodging = LodgingFamilyHome;
    ASSERT_TRUE(roster.IsFamily(player, child));
    EXPECT_EQ(roster.CountFamilyResidents(), 1);
    for (int slot = 0; slot < 48; ++slot) roster.Storage[slot] = Item(ItemIds(true, 1)[0]);
    // Five runs over a storage full of unique items, with a willing thief in town, so that one
    // uneventful week cannot pass for protection.
    for (int week = 0; week < 5; ++week) roster.RunHouseBurglary();
    EXPECT_EQ(roster.GetStolenItemCount(), 0);
}

TEST_F(HouseTest, AFullLogEndsTheThefts)
{
    const int player = SetUpPlayer();
    BuyFor(player, 2);
    const int id = ItemIds(true, 1)[0];
    for (int slot = 0; slot < 64; ++slot) roster.Storage[slot] = Item(id);
    const std::vector<int> thieves = Outsiders(80);
    for (int i : thieves) {
        roster.Record(i).CurrentTown = 0;
        roster.Record(i).Alignment[AlignChaos] = roster.Record(i).Alignment[AlignEvil] = 90;
        EmptyBag(i);
    }
    for (int week = 0; week < 20; ++week) roster.RunHouseBurglary();
    // The log takes 64 entries and the storage held 64 items, so both run out together.
    EXPECT_EQ(roster.GetStolenItemCount(), 64);
    int left = 0;
    for (const ItemRecord& item : roster.Storage) left += item.Id != -1 ? 1 : 0;
    EXPECT_EQ(left, 0);

    // The world still takes a tracked item away when the log is full; an
    // id nowhere in the house is not found.
    roster.Exhibit[9] = Item(id);
    // Removal by id still reports success with the log full; the item goes, but no entry is added.
    EXPECT_EQ(roster.StealHouseItemById(id), 1);
    EXPECT_EQ(roster.Exhibit[9].Id, -1);
    EXPECT_EQ(roster.GetStolenItemCount(), 64);
    EXPECT_EQ(roster.StealHouseItemById(id), 0);
}

// The search goes by slot number and checks the storage before the exhibit at each one. Storage
// slot 2 holds another id, so exhibit slot 2 is taken first, ahead of the matching item in storage
// slot 5.
TEST_F(HouseTest, StealingByIdLooksAtStorageThenExhibitSlotBySlot)
{
    SetUpPlayer();
    const std::vector<int> ids = ItemIds(true, 2);
    roster.Exhibit[2] = Item(ids[0]);
    roster.Storage[5] = Item(ids[0]);
    roster.Storage[2] = Item(ids[1]);
    EXPECT_EQ(roster.StealHouseItemById(ids[0]), 1);
    EXPECT_EQ(roster.Exhibit[2].Id, -1);
    EXPECT_EQ(roster.Storage[5].Id, ids[0]);
    EXPECT_EQ(roster.StealHouseItemById(ids[0]), 1);
    EXPECT_EQ(roster.Storage[5].Id, -1);
    EXPECT_EQ(roster.StealHouseItemById(ids[0]), 0);
    EXPECT_EQ(roster.GetStolenItemCount(), 2);
    EXPECT_EQ(roster.Storage[2].Id, ids[1]);
}

TEST_F(HouseTest, ExhibitedItemsSellOneInTenIntoTheBankWithSomeoneHome)
{
    const int player = SetUpPlayer();
    BuyFor(player, 0);
    const int id = ItemIds(false, 1)[0];
    const int price = towns.GetItemPriceById(0, id);
    ASSERT_GT(price, 0);
    roster.Exhibit[0] = Item(id);
    // Nobody at home: nothing sells, nothing is drawn.
    SeedRandom(5);
    // The first number after the seed serves as a marker. If the sale drew anything, the number
    // that follows it would differ.
    const uint32_t draw = NextRandom();
    SeedRandom(5);
    roster.SellExhibitedItems();
    EXPECT_EQ(NextRandom(), draw);
    EXPECT_EQ(roster.Exhibit[0].Id, id);

    Residents(1);
    int sold = 0, doubled = 0, newPieces = 0;
    for (uint32_t seed = 1; seed <= 300; ++seed) {
        for (ItemRecord& item : roster.Exhibit) item.Id = -1;
        roster.Exhibit[0] = Item(id);
        roster.SetBankDeposit(player, 0);
        SeedRandom(seed);
        // Repeats the draws in the order the roster must make them: a sale on 1 in 10, then, only
        // if sold, double price on 1 in 10, then a new piece on 1 in 40. At a price of 200 the
        // bank receives 0, 200 or 400. The empty slots take no draw.
        int expected = 0;
        bool sells = RandomRange(1, 10) == 1;
        if (sells) expected = RandomRange(1, 10) == 1 ? 2 * price : price;
        const bool newPiece = RandomRange(1, 40) == 1;
        SeedRandom(seed);
        roster.SellExhibitedItems();
        EXPECT_EQ(roster.GetBankDeposit(player), expected) << seed;
        // A new piece fills the first free slot, so after a sale it takes slot 0 again, which is
        // then not empty. Without a sale it goes to slot 1.
        EXPECT_EQ(roster.Exhibit[0].Id == -1, sells && !newPiece) << seed;
        sold += sells ? 1 : 0;
        doubled += expected == 2 * price ? 1 : 0;
        if (newPiece) {
            ++newPieces;
            const int shown = roster.Exhibit[sells ? 0 : 1].Id;
            EXPECT_TRUE(shown >= 0 && shown <= 239 && !items.IsUniqueItem(shown)) << seed;
        }
    }
    // Makes sure that the 300 seeds reached each of the rarer outcomes.
    EXPECT_GT(sold, 0);
    EXPECT_GT(doubled, 0);
    EXPECT_GT(newPieces, 0);
}

TEST_F(HouseTest, TheBillsArePaidFromThePurseAtHomeThenTheBank)
{
    const int player = SetUpPlayer();
    BuyFor(player, 1);
    const int resident = Residents(1)[0];
    PartyRecord party;
    roster.GetPlayerParty(party);
    const int children = roster.GetChildrenUpkeep();
    // Away from home the bill is 5 for the one resident plus the children's upkeep. At home 5 is
    // added for each member of the player's party, so with one member and no children it is 10
    // instead of 5.
    const int away = 5 + children;
    const int home = 5 * (1 + party.MemberCount) + children;
    const struct {
        bool atHome;
        int gold, bank, goldAfter, bankAfter, arrears;
    } cases[] = {
        {true, home, 0, 0, 0, 0},               // exactly enough in the purse
        {true, home - 1, 1, 0, 0, 0},           // the rest from the bank
        {true, home - 2, 1, 0, 0, 1},           // short: both emptied
        {false, 500, away, 500, 0, 0},          // away: the bank alone
        {false, 500, away - 1, 500, 0, 1},
    };
    for (const auto& c : cases) {
        roster.HouseArrears = 0;
        roster.Record(player).Lodging = c.atHome ? LodgingPlayerHouse : LodgingTown;
        roster.SetGold(player, c.gold);
        roster.SetBankDeposit(player, c.bank);
        roster.PayHouseUpkeep();
        EXPECT_EQ(roster.GetGold(player), c.goldAfter) << c.gold << "/" << c.bank;
        EXPECT_EQ(roster.GetBankDeposit(player), c.bankAfter) << c.gold << "/" << c.bank;
        EXPECT_EQ(roster.HouseArrears, c.arrears) << c.gold << "/" << c.bank;
    }

    // The sixth unpaid day in a row sours the household.
    roster.Record(player).Lodging = LodgingTown;
    roster.HouseArrears = 0;
    roster.Record(resident).Affinity[player] = 80;
    for (int day = 1; day <= 6; ++day) {
        // The bank is emptied each day so that the bill stays unpaid. The count runs from 1 to 5;
        // on the sixth day it starts again at 0 and the resident's affinity drops by 3.
        roster.SetBankDeposit(player, 0);
        roster.PayHouseUpkeep();
        EXPECT_EQ(roster.HouseArrears, day < 6 ? day : 0) << day;
    }
    EXPECT_EQ(roster.Record(resident).Affinity[player], 77);

    // Nobody to feed, no bill.
    roster.Record(resident).Lodging = LodgingTown;
    roster.SetBankDeposit(player, 0);
    roster.HouseArrears = 0;
    roster.PayHouseUpkeep();
    EXPECT_EQ(roster.HouseArrears, 0);
}

TEST_F(HouseTest, ACrowdedHouseSoursItsResidentsAndARoomyOneWarmsThem)
{
    const int player = SetUpPlayer();
    BuyFor(player, 1);
    const struct {
        int residents, affinity;
    } cases[] = {{4, 81}, {5, 78}, {6, 77}, {7, 76}, {8, 76}, {2, 81}};
    for (const auto& c : cases) {
        // Clears out the previous case first; otherwise its residents would still be counted when
        // a smaller number follows.
        for (int i = 0; i < kRosterSize; ++i)
            if (roster.IsUsed(i)) roster.Record(i).Lodging = LodgingTown;
        const std::vector<int> residents = Residents(c.residents);
        ASSERT_EQ(roster.CountHouseResidents(), c.residents);
        for (int i : residents) roster.Record(i).Affinity[player] = 80;
        roster.UpdateResidentsMood();
        for (int i : residents) EXPECT_EQ(roster.Record(i).Affinity[player], c.affinity) << c.residents;
    }
    // Nothing while the player is recovering.
    roster.Record(player).Flags |= CharFlagRecovering;
    const int someone = Residents(1)[0];
    roster.Record(someone).Affinity[player] = 80;
    roster.UpdateResidentsMood();
    EXPECT_EQ(roster.Record(someone).Affinity[player], 80);
}

TEST_F(HouseTest, AdventurersOnTheDaysStrideBuyAHouseAtHomeThenExtendIt)
{
    SetUpPlayer();
    const int day = world.GetDayCount();
    // An adventurer's turn comes on days when his index and the day count leave the same remainder
    // by 25. On day 53, for example, that is 3, so indices 28, 53 and 78 would be tried here.
    const int first = day % 25;
    int buyer = -1;
    for (int i = first + 25; i < kRosterSize; i += 25) {
        // Of all the flags asked for, only CharFilterNotSpecial may come back. That rules out
        // empty slots, the dead, children, clients, the busy and the player in one comparison.
        if (roster.GetCategoryFlags(i, CharFilterEmpty | CharFilterDead | CharFilterChild | CharFilterNotSpecial
                                           | CharFilterClient | CharFilterBusy | CharFilterPlayer)
            == CharFilterNotSpecial) {
            buyer = i;
            break;
        }
    }
    ASSERT_NE(buyer, -1);
    int offStride = buyer + 1;
    while (!roster.IsUsed(offStride)) ++offStride;
    for (int i : {buyer, offStride}) {
        roster.Record(i).House.State = -1;
        // Enough for both steps: the small house leaves 70,000, which covers the 60,000 extension
        // on the second run.
        roster.Record(i).Gold = 100000;
    }
    roster.RunNpcHouseBuying();
    ASSERT_TRUE(roster.HasHouse(buyer));
    EXPECT_EQ(roster.Record(buyer).House.Town, roster.Record(buyer).HomeTown);
    EXPECT_EQ(roster.GetHouseSize(buyer), 0);
    // Whatever is held beyond the 70,000 left after the purchase is extra gold received in the
    // same run, between 500 and 1000.
    const int gift = roster.GetGold(buyer) - (100000 - 30000);
    EXPECT_TRUE(gift >= 500 && gift <= 1000) << gift;
    EXPECT_FALSE(roster.HasHouse(offStride));
    EXPECT_EQ(roster.GetGold(offStride), 100000);
    EXPECT_FALSE(Logged("ShowMessage(確定|買了房子。)"));
    roster.RunNpcHouseBuying();
    EXPECT_EQ(roster.GetHouseSize(buyer), 1);
}

TEST_F(HouseTest, TheCardTableIsHandedOutAsFiftyFourIntsWithoutItsWinner)
{
    // Each group of fields gets its own hundred, so a value that lands in the wrong place shows
    // which field it came from.
    for (int seat = 0; seat < 6; ++seat) {
        roster.SetBlackJackPlayer(seat, 100 + seat);
        roster.SetBlackJackHandTotal(seat, 200 + seat);
        roster.SetBlackJackHandCard(0, seat, 300 + seat);
        roster.SetBlackJackHandCard(1, seat, 400 + seat);
    }
    for (int i = 0; i < 12; ++i) {
        roster.SetBlackJackTableFace(i, 500 + i);
        roster.SetBlackJackDeckCard(i, 600 + i);
    }
    roster.SetBlackJackPlayerCount(6);
    roster.SetBlackJackRound(7);
    roster.SetBlackJackDealtCount(8);
    roster.SetBlackJackPrize(9);
    roster.SetBlackJackWinner(10);
    roster.SetBlackJackCurrentSeat(11);
    // Outside the table: ignored.
    roster.SetBlackJackTableFace(12, -7);
    roster.SetBlackJackPlayer(-1, -7);
    roster.SetBlackJackHandCard(2, 0, -7);
    BlackJackState state;
    roster.GetBlackJackState(state);
    int32_t words[54];
    // Copies the state out as 54 plain integers, which pins the position of each field. Reordering
    // or inserting a member breaks this test even if every setter still works.
    std::memcpy(words, &state, sizeof words);
    for (int seat = 0; seat < 6; ++seat) {
        EXPECT_EQ(words[seat], 100 + seat);
        EXPECT_EQ(words[7 + seat], 200 + seat);
        EXPECT_EQ(words[41 + seat], 300 + seat);
        EXPECT_EQ(words[47 + seat], 400 + seat);
    }
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(words[13 + i], 500 + i);
        EXPECT_EQ(words[25 + i], 600 + i);
    }
    EXPECT_EQ(words[6], 6);
    EXPECT_EQ(words[37], 7);
    EXPECT_EQ(words[38], 8);
    EXPECT_EQ(words[39], 9);
    // The winner was set to 10 above, yet its place in the copy reads 0.
    EXPECT_EQ(words[40], 0);
    EXPECT_EQ(words[53], 11);
}
