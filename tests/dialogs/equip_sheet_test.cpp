// The equipment sheet: a page per member, the candidates of each position,
// changes on the player's page only, auto-equip and taking everything off,
// and the pages following the party.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/random.h"
#include "dialogs/equip_sheet.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/item_enums.h"
#include "game/item_record.h"
#include "game/screen.h"
#include "platform/controls.h"
#include "platform/cstring.h"
#include "platform/testing/dialog_probe.h"
#include "tests/dialogs/facility_fixture.h"

namespace {

// Drives the equipment sheet through the dialog probe and checks each outcome in both the roster
// record and the page's lists. Items go into the bag before the sheet is opened; a chosen row or
// pressed button then changes the record's Equipment array, and the lists are read again.
// Equipment holds bag slot numbers, not item ids, with -1 for an empty position, so expectations
// go through SlotOf. Party tests change PartyLink in the roster and then refresh, since the pages
// are matched to the party at that point.
constexpr int kDagger = 0;
constexpr int kShortSword = 1;
constexpr int kSpear = 5;  // two-handed
constexpr int kSmallShield = 13;
constexpr int kMask = 17;

class EquipSheetTest : public FacilityTest {
protected:
    // The cast is unchecked, so the id must be that of a combo box. The ids don't follow the order
    // of positions: 1014 is position 0, 1015 is position 1, but 1017 is position 2.
    static CComboBox& List(CEquipPage& page, int id) { return *static_cast<CComboBox*>(page.GetDlgItem(id)); }
    static std::vector<std::string> Rows(CEquipPage& page, int id)
    {
        std::vector<std::string> rows;
        CComboBox& list = List(page, id);
        for (int i = 0; i < list.GetCount(); ++i) {
            CString text;
            list.GetLBText(i, text);
            rows.emplace_back(text);
        }
        return rows;
    }
    std::string Name(int id) const
    {
        CString name;
        items.GetItemName(name, id);
        return std::string(name);
    }
    // Gives the first of the 16 bag slots holding the id. A missing item gives -1, which is also
    // the mark of an empty position, so an item must be in the bag before its slot is compared
    // with Equipment.
    int SlotOf(int index, int id) const
    {
        for (int slot = 0; slot < 16; ++slot)
            if (roster.Record(index).Items[slot].Id == id) return slot;
        return -1;
    }
    // A companion of the player's party.
    int Follower(int index)
    {
        // The leader carries the kPartyLeader mark and the companion carries the leader's index.
        // The player must already be placed in a town, because the companion's town is copied from
        // the player's.
        roster.Record(kPlayer).PartyLink = kPartyLeader;
        roster.Record(index).PartyLink = kPlayer;
        roster.Record(index).CurrentTown = roster.Record(kPlayer).CurrentTown;
        return index;
    }
};

TEST_F(EquipSheetTest, ThePlayersListsOfferWhatHeMayWearAndAChoiceChangesIt)
{
    const int player = MakePlayerIn(0);
    for (int id : {kDagger, kShortSword, kSmallShield, kMask}) {
        roster.AddItemById(player, id, 0);
        // An item the player couldn't use would make the list checks below fail for the wrong
        // reason, so this stops the test early.
        ASSERT_TRUE(items.CanCharacterUse(id, player)) << id;
    }
    CEquipSheet* sheet = OpenEquipment();
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->GetPageCount(), 1);
    EXPECT_EQ(std::string(sheet->GetPage(0)->GetTabCaption()), std::string(roster.GetName(player)));
    CEquipPage& page = *sheet->m_pages[0];
    // Candidates in the order of the carried slots (the bag keeps the short
    // sword ahead of the dagger).
    ASSERT_LT(SlotOf(player, kShortSword), SlotOf(player, kDagger));
    EXPECT_EQ(Rows(page, 1014), (std::vector<std::string>{"沒有裝備", Name(kShortSword), Name(kDagger)}));
    EXPECT_EQ(Rows(page, 1015), (std::vector<std::string>{"沒有裝備", Name(kSmallShield)}));
    EXPECT_EQ(Rows(page, 1017), (std::vector<std::string>{"沒有裝備", Name(kMask)}));
    EXPECT_EQ(Rows(page, 1016), (std::vector<std::string>{"沒有裝備"}));
    EXPECT_EQ(List(page, 1014).GetCurSel(), 0);

    // Row 0 is the "nothing" row, so with the short sword in row 1 the dagger is row 2. Once worn
    // it moves up to row 1, which is why the selection expected afterwards is 1 and not 2.
    platform_testing::ChooseRow(&page, 1014, 2);
    EXPECT_EQ(roster.Record(player).Equipment[0], SlotOf(player, kDagger));
    // The worn item comes first, the other candidates after it.
    EXPECT_EQ(Rows(page, 1014), (std::vector<std::string>{"沒有裝備", Name(kDagger), Name(kShortSword)}));
    EXPECT_EQ(List(page, 1014).GetCurSel(), 1);

    platform_testing::ChooseRow(&page, 1014, 0);
    EXPECT_EQ(roster.Record(player).Equipment[0], -1);
}

TEST_F(EquipSheetTest, ATwoHandedWeaponEmptiesTheShieldList)
{
    const int player = MakePlayerIn(0);
    for (int id : {kSpear, kSmallShield}) roster.AddItemById(player, id, 0);
    ASSERT_TRUE(items.CanCharacterUse(kSpear, player));
    CEquipSheet* sheet = OpenEquipment();
    ASSERT_NE(sheet, nullptr);
    CEquipPage& page = *sheet->m_pages[0];
    // The shield goes on first so that choosing the spear has something to take off; otherwise
    // position 1 would be -1 from the start.
    platform_testing::ChooseRow(&page, 1015, 1);
    EXPECT_EQ(List(page, 1015).GetCurSel(), 1);
    platform_testing::ChooseRow(&page, 1014, 1);
    EXPECT_EQ(roster.Record(player).Equipment[0], SlotOf(player, kSpear));
    EXPECT_EQ(roster.Record(player).Equipment[1], -1);
    EXPECT_EQ(List(page, 1015).GetCurSel(), 0);
}

TEST_F(EquipSheetTest, AutoEquipAndTakingOffWorkOnThePlayersPage)
{
    const int player = MakePlayerIn(0);
    for (int id : {kDagger, kSmallShield, kMask}) roster.AddItemById(player, id, 0);
    CEquipSheet* sheet = OpenEquipment();
    ASSERT_NE(sheet, nullptr);
    CEquipPage& page = *sheet->m_pages[0];
    platform_testing::ClickButton(&page, 1012);
    EXPECT_EQ(roster.Record(player).Equipment[0], SlotOf(player, kDagger));
    EXPECT_EQ(roster.Record(player).Equipment[1], SlotOf(player, kSmallShield));
    EXPECT_EQ(roster.Record(player).Equipment[2], SlotOf(player, kMask));
    // Auto-equip must also bring the lists up to date: the worn shield is row 1, right after the
    // "nothing" row.
    EXPECT_EQ(List(page, 1015).GetCurSel(), 1);
    platform_testing::ClickButton(&page, 1013);
    for (int position = 0; position < 5; ++position) EXPECT_EQ(roster.Record(player).Equipment[position], -1);
    EXPECT_EQ(List(page, 1017).GetCurSel(), 0);
}

// Each class with the kit its class and nation are given (none for the
// undecided) and the holy cloak, which only the virtuous may wear: auto-equip
// wears every piece in its own position, the cloak by the player's virtue.
TEST_F(EquipSheetTest, AutoEquipWearsEachClasssKitAndTheCloakOnlyOnTheVirtuous)
{
    constexpr int kHolyCloak = 45;
    const struct {
        int cls, nation;
        bool virtuous;
    } cases[] = {
        {ClassWarrior, 0, true}, {ClassMagic, 1, false}, {ClassPriest, 2, true},
        {ClassThief, 3, false},  {ClassUndecided, 0, true}, {ClassUndecided, 2, false},
    };
    for (const auto& c : cases) {
        const int player = MakePlayerIn(0);
        CharRecord& record = roster.Record(player);
        record.FirstClass = c.cls;
        record.Nation = c.nation;
        // The two sides of each alignment pair add up to 100: a virtuous player gets 90 order and
        // good against 10 chaos and evil, the other 40 against 60.
        const int virtue = c.virtuous ? 90 : 40;
        record.Alignment[AlignOrder] = record.Alignment[AlignGood] = virtue;
        record.Alignment[AlignChaos] = record.Alignment[AlignEvil] = 100 - virtue;
        // A fixed seed per class makes any random choice in the kit repeatable from run to run.
        SeedRandom(static_cast<uint32_t>(11 + c.cls));
        roster.GiveClassEquipment(player);
        // The first free slot serves as the number of pieces given, which holds as long as the bag
        // fills from slot 0 without gaps. It is read before the cloak is added, so the cloak isn't
        // counted.
        const int kit = roster.FindFreeItemSlot(player);
        if (c.cls != ClassUndecided) {
            EXPECT_GE(kit, 2) << c.cls << ": a class's kit holds at least a weapon and armour";
        }
        roster.AddItemById(player, kHolyCloak, 0);

        CEquipSheet* sheet = OpenEquipment();
        ASSERT_NE(sheet, nullptr);
        platform_testing::ClickButton(sheet->m_pages[0], 1012);
        // The expected result is worked out from the bag itself, so the test needs no table of
        // kits.
        int expected[5] = {-1, -1, -1, -1, -1};
        for (int slot = 0; slot < 16; ++slot) {
            const ItemRecord& item = record.Items[slot];
            // Items with EquipSlot -1 must be skipped here: -1 / 10 is 0 in C++, so they would
            // otherwise count as position 0.
            if (item.Id == -1 || item.EquipSlot == -1) continue;
            if (item.Id == kHolyCloak && !c.virtuous) continue;
            // The tens of EquipSlot give the position, so 20 to 29 all mean position 2. Two pieces
            // for one position would leave the expected slot ambiguous.
            EXPECT_EQ(expected[item.EquipSlot / 10], -1) << c.cls << ": one piece per position";
            expected[item.EquipSlot / 10] = slot;
        }
        for (int position = 0; position < 5; ++position)
            EXPECT_EQ(record.Equipment[position], expected[position]) << "class " << c.cls << " position " << position;
        // Holds only if no kit has a piece for the special position, leaving the cloak as its sole
        // candidate.
        EXPECT_EQ(record.Equipment[PosSpecial] != -1, c.virtuous) << c.cls;
        // Each round opens its own sheet for the newly made player, so this one is closed first.
        windows->CloseWindow(WND_EQUIP);
    }
}

TEST_F(EquipSheetTest, TouchedListsAreRememberedUntilTheExplanation)
{
    MakePlayerIn(0);
    CEquipSheet* sheet = OpenEquipment();
    ASSERT_NE(sheet, nullptr);
    CEquipPage& page = *sheet->m_pages[0];
    platform_testing::DropDown(&page, 1017);
    EXPECT_EQ(std::vector<int>(page.m_bTouched, page.m_bTouched + 5), (std::vector<int>{0, 0, 1, 0, 0}));
    platform_testing::DropDown(&page, 1014);
    // Dropping down another list moves the mark instead of adding one: index 2 is cleared as index
    // 0 is set.
    EXPECT_EQ(std::vector<int>(page.m_bTouched, page.m_bTouched + 5), (std::vector<int>{1, 0, 0, 0, 0}));
    platform_testing::ClickButton(&page, 1019);
    EXPECT_EQ(std::vector<int>(page.m_bTouched, page.m_bTouched + 5), (std::vector<int>{0, 0, 0, 0, 0}));
}

TEST_F(EquipSheetTest, AFollowersPageShowsButCantChangeAndThePagesFollowTheParty)
{
    const int player = MakePlayerIn(0);
    const int first = Follower(30);
    CEquipSheet* sheet = OpenEquipment();
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->GetPageCount(), 2);
    EXPECT_EQ(std::string(sheet->GetPage(1)->GetTabCaption()), std::string(roster.GetName(first)));
    ASSERT_TRUE(sheet->SetActivePage(1));
    CEquipPage& follower = *sheet->m_pages[1];
    EXPECT_EQ(follower.Editable, 0);
    // The range covers the two equip buttons, the lists and the explain button, so even explaining
    // is off on a follower's page.
    for (int id = 1012; id <= 1019; ++id) EXPECT_FALSE(follower.GetDlgItem(id)->IsWindowEnabled()) << id;
    EXPECT_TRUE(sheet->m_pages[0]->Editable);

    EXPECT_EQ(sheet->Refresh(UPDATE_CHARACTER), 0);
    // Kept to show that the player's page stays the same object when the party changes.
    CEquipPage* mine = sheet->m_pages[0];
    // One companion leaves and another joins before a single refresh. The page count stays at 2,
    // so only the page's character number reveals the change.
    roster.Record(first).PartyLink = -1;
    const int second = Follower(31);
    EXPECT_EQ(sheet->Refresh(UPDATE_PARTY_CHANGED), 1);
    ASSERT_EQ(sheet->GetPageCount(), 2);
    EXPECT_EQ(sheet->m_pages[0], mine);
    EXPECT_EQ(sheet->m_pages[1]->m_nCharacter, second);
    roster.Record(second).PartyLink = -1;
    roster.Record(player).PartyLink = -1;
    // This time the refresh goes through the window manager, which must reach the open sheet. With
    // no companion left, the second page goes and its pointer is null.
    windows->RefreshWindows(UPDATE_PARTY_CHANGED);
    EXPECT_EQ(sheet->GetPageCount(), 1);
    EXPECT_EQ(sheet->m_pages[1], nullptr);
}

}  // namespace
