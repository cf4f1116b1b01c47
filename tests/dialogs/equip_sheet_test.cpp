// The equipment sheet: a page per member, the candidates of each position,
// changes on the player's page only, auto-equip and taking everything off,
// and the pages following the party.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/dialogs/facility_fixture.h"

namespace {

constexpr int kDagger = 0;
constexpr int kShortSword = 1;
constexpr int kSpear = 5;  // two-handed
constexpr int kSmallShield = 13;
constexpr int kMask = 17;

class EquipSheetTest : public FacilityTest {
protected:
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
    int SlotOf(int index, int id) const
    {
        for (int slot = 0; slot < 16; ++slot)
            if (roster.Record(index).Items[slot].Id == id) return slot;
        return -1;
    }
    // A companion of the player's party.
    int Follower(int index)
    {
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
    EXPECT_EQ(List(page, 1015).GetCurSel(), 1);
    platform_testing::ClickButton(&page, 1013);
    for (int position = 0; position < 5; ++position) EXPECT_EQ(roster.Record(player).Equipment[position], -1);
    EXPECT_EQ(List(page, 1017).GetCurSel(), 0);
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
    for (int id = 1012; id <= 1019; ++id) EXPECT_FALSE(follower.GetDlgItem(id)->IsWindowEnabled()) << id;
    EXPECT_TRUE(sheet->m_pages[0]->Editable);

    EXPECT_EQ(sheet->Refresh(UPDATE_CHARACTER), 0);
    CEquipPage* mine = sheet->m_pages[0];
    roster.Record(first).PartyLink = -1;
    const int second = Follower(31);
    EXPECT_EQ(sheet->Refresh(UPDATE_PARTY_CHANGED), 1);
    ASSERT_EQ(sheet->GetPageCount(), 2);
    EXPECT_EQ(sheet->m_pages[0], mine);
    EXPECT_EQ(sheet->m_pages[1]->m_nCharacter, second);
    roster.Record(second).PartyLink = -1;
    roster.Record(player).PartyLink = -1;
    windows->RefreshWindows(UPDATE_PARTY_CHANGED);
    EXPECT_EQ(sheet->GetPageCount(), 1);
    EXPECT_EQ(sheet->m_pages[1], nullptr);
}

}  // namespace
