// The house's bank, extension, proposal and education pages.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "dialogs/house_education_page.h"
#include "dialogs/house_extend_page.h"
#include "dialogs/house_gold_page.h"
#include "dialogs/house_propose_page.h"
#include "dialogs/shop_sheet.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "platform/testing/dialog_probe.h"
#include "tests/dialogs/facility_fixture.h"
#include "tests/dialogs/house_fixture.h"
#include "tests/support/call_log.h"

namespace {

// Plays the bank, extension, proposal and education pages, each opened as a tab of the house's
// sheet, and checks the roster next to the text and controls on the page. Some tests change roster
// fields directly between steps; the bank goes by them at the click, while the extension and
// proposal pages are left and shown again before their labels and buttons are compared. Several
// limits are tried right at their edge. A refusal is checked by its box and by gold, deposit or
// chronicle staying as they were.
class HouseMoneyTest : public HouseTest {};

TEST_F(HouseMoneyTest, TheBankMovesTheAmountAndRefusesPastItsLimits)
{
    const int player = MakeOwner(0, 5000);
    CShopSheet* sheet = OpenHouse();
    CHouseGoldPage& page = ShowTab(sheet, kGold, sheet->m_goldPage);
    EXPECT_EQ(Text(page, 1036), "1000");
    EXPECT_EQ(Text(page, 1029), "5000");
    EXPECT_EQ(Text(page, 1030), "0");
    platform_testing::ClickButton(&page, 1037);
    EXPECT_EQ(roster.GetGold(player), 4000);
    EXPECT_EQ(roster.GetBankDeposit(player), 1000);
    EXPECT_EQ(Text(page, 1029), "4000");
    EXPECT_EQ(Text(page, 1030), "1000");

    // Each case goes one past a limit with the amount still at 1000: a purse of 999, a deposit
    // that would reach kMaxGold - 999 + 1000 = kMaxGold + 1, a deposit of 999, and a purse that
    // would reach kMaxGold + 1.
    const struct {
        int gold, deposit, button;
        const char* box;
    } refusals[] = {
        {999, 0, 1037, "沒辦法帶那麼多。"},
        {5000, CCharRoster::kMaxGold - 999, 1037, "不能再存錢了。"},
        {0, 999, 1038, "不能存那麼多錢。"},
        {CCharRoster::kMaxGold - 999, 5000, 1038, "不能再帶了。"},
    };
    for (const auto& r : refusals) {
        // Set without showing the page again: the click has to go by the roster and not by what
        // the labels still say.
        roster.Record(player).Gold = r.gold;
        roster.SetBankDeposit(player, r.deposit);
        testing_support::CallLog().clear();
        platform_testing::ClickButton(&page, r.button);
        EXPECT_EQ(Calls("Show"), (std::vector<std::string>{std::string("ShowInfoBox(確定|") + r.box + ")"})) << r.box;
        EXPECT_EQ(roster.GetGold(player), r.gold);
        EXPECT_EQ(roster.GetBankDeposit(player), r.deposit);
    }
}

// Return in the amount deposits it, as the page's default button 存入 does.
TEST_F(HouseMoneyTest, ReturnOnTheGoldPagePressesItsDefaultButton)
{
    const int player = MakeOwner(0, 5000);
    CShopSheet* sheet = OpenHouse();
    CHouseGoldPage& page = ShowTab(sheet, kGold, sheet->m_goldPage);
    platform_testing::FocusControl(&page, 1036);
    // 0x0D is the Return key. The focus is in the amount and not on the button, so the deposit of
    // the preset 1000 comes through the dialog's default button.
    platform_testing::PressKeyIn(&page, 0x0D);
    EXPECT_EQ(roster.GetGold(player), 4000);
    EXPECT_EQ(roster.GetBankDeposit(player), 1000);
}

TEST_F(HouseMoneyTest, AnAmountOutsideOneToTenThousandIsRefusedAndSetToAThousand)
{
    MakeOwner();
    CShopSheet* sheet = OpenHouse();
    CHouseGoldPage& page = ShowTab(sheet, kGold, sheet->m_goldPage);
    page.SetDlgItemText(1036, "10000");
    EXPECT_EQ(page.Amount, 10000);
    EXPECT_TRUE(Calls("ShowInfoBox").empty());
    // 4294968296 is 2^32 + 1000: cut to 32 bits it would read as 1000, the very amount the page
    // falls back to, so only the box tells of the refusal. The last number is too long even for 64
    // bits.
    for (const char* typed : {"10001", "0", "", "-5", "4294968296", "99999999999999999999"}) {
        testing_support::CallLog().clear();
        page.SetDlgItemText(1036, typed);
        // Exactly one box, though the page then writes 1000 into the same field itself.
        EXPECT_EQ(Calls("ShowInfoBox"), (std::vector<std::string>{"ShowInfoBox(確定|能給的金額是1G到10000G。)"}))
            << typed;
        EXPECT_EQ(page.Amount, 1000) << typed;
        EXPECT_EQ(Text(page, 1036), "1000") << typed;
    }
    // The amount survives switching tabs.
    page.SetDlgItemText(1036, "2500");
    ShowTab(sheet, kRest, sheet->m_restPage);
    ShowTab(sheet, kGold, sheet->m_goldPage);
    EXPECT_EQ(Text(page, 1036), "2500");
}

TEST_F(HouseMoneyTest, EachExtensionCostsItsPriceAndIsWrittenInTheChronicle)
{
    // 60000 + 80000 = 140000, so the purse pays for both extensions to the last coin and ends at
    // 0.
    const int player = MakeOwner(0, 140000);
    CShopSheet* sheet = OpenHouse();
    CHouseExtendPage& page = ShowTab(sheet, kExtend, sheet->m_extendPage);
    const struct {
        const char* name;
        const char* price;
        int capacity;
        bool usable;
    } steps[] = {
        {"寒酸的房子", "60000", 32, true},
        {"一般的房子", "80000", 48, true},
        {"豪華的房子", "0", 64, false},
    };
    for (const auto& s : steps) {
        EXPECT_EQ(Text(page, 1036), s.name);
        EXPECT_EQ(Text(page, 1038), s.price);
        EXPECT_EQ(roster.GetHouseItemCapacity(player), s.capacity);
        EXPECT_EQ(platform_testing::IsControlEnabled(&page, 1), s.usable);
        if (!s.usable) break;
        const int entries = test.game.GetHistoryCount();
        testing_support::CallLog().clear();
        platform_testing::ClickButton(&page, 1);
        EXPECT_TRUE(Logged("ShowMessage(確定|增建房子。)"));
        EXPECT_EQ(test.game.GetHistoryCount(), entries + 1);
        // Entries are numbered from 1, so once one more is added the newest is entries + 1.
        EXPECT_EQ(test.game.GetHistoryKind(entries + 1), HistoryExtendedHouse);
    }
    EXPECT_EQ(roster.GetGold(player), 0);
    EXPECT_EQ(Text(page, 1029), "0");
}

TEST_F(HouseMoneyTest, AnExtensionRefusedLeavesNoChronicleEntry)
{
    const int player = MakeOwner(0, 59999);
    CShopSheet* sheet = OpenHouse();
    CHouseExtendPage& page = ShowTab(sheet, kExtend, sheet->m_extendPage);
    const int entries = test.game.GetHistoryCount();
    platform_testing::ClickButton(&page, 1);
    EXPECT_EQ(Calls("Show"), (std::vector<std::string>{"ShowNotEnoughMoney"}));
    EXPECT_EQ(roster.GetHouseSize(player), 0);

    // Without a house: the placeholder name, no price, and the roster's box.
    roster.Record(player).House.State = -1;
    // Leaving the tab and coming back has the page read the roster again, which now says there is
    // no house.
    ShowTab(sheet, kGold, sheet->m_goldPage);
    ShowTab(sheet, kExtend, sheet->m_extendPage);
    EXPECT_EQ(Text(page, 1036), "顯示房屋的名字");
    EXPECT_EQ(Text(page, 1038), "0");
    testing_support::CallLog().clear();
    platform_testing::ClickButton(&page, 1);
    EXPECT_EQ(Calls("Show"), (std::vector<std::string>{"ShowInfoBox(確定|沒有房子。)"}));
    EXPECT_EQ(test.game.GetHistoryCount(), entries);
}

TEST_F(HouseMoneyTest, ProposalCandidates)
{
    MakeOwner();
    roster.Record(kPlayer).Sex = 0;
    Person(200, 1);                            // a woman at home
    Person(201, 0, 30, LodgingTown);           // a man in the party, loved at 98
    Follow(201);
    // 201 and 202 are set up alike except for this value: 98 keeps a man off the list, 99 lets him
    // on.
    roster.Record(kPlayer).Affinity[201] = 98;
    Person(202, 0, 30, LodgingTown);           // a man in the party, loved at 99
    Follow(202);
    roster.Record(kPlayer).Affinity[202] = 99;
    Person(203, 1).Activity = ActivityAtHome;  // at home, but busy there
    Person(204, 1, 30, LodgingTown);           // a woman elsewhere
    Child(205, 1, 17).Lodging = LodgingPlayerHouse;  // his daughter
    CShopSheet* sheet = OpenHouse();
    CHouseProposePage& page = ShowTab(sheet, kPropose, sheet->m_proposePage);
    EXPECT_EQ(Rows(page, 1039), (std::vector<std::string>{NameOf(200), NameOf(202)}));
    EXPECT_TRUE(platform_testing::IsControlEnabled(&page, 1037));

    // Nothing chosen: nothing asked, nothing counted.
    testing_support::CallLog().clear();
    platform_testing::ClickButton(&page, 1037);
    EXPECT_TRUE(testing_support::CallLog().empty());

    // A married player finds the button disabled.
    Person(206, 1, 30, LodgingTown);
    Wed(206);
    // The tabs are switched so that the page is shown anew after the wedding; until then its
    // button was enabled.
    ShowTab(sheet, kGold, sheet->m_goldPage);
    ShowTab(sheet, kPropose, sheet->m_proposePage);
    EXPECT_FALSE(platform_testing::IsControlEnabled(&page, 1037));
}

TEST_F(HouseMoneyTest, ACourseShowsItsFeeAtOnceButChangesTheClassesOnlyOnDecide)
{
    MakeOwner();
    // Ages 15 and 16 mark the upper edge of the list: 200 is still on it, 201 no longer, and 201
    // adds nothing to the upkeep at the end.
    Child(200, 0, 15).FirstClass = ClassWarrior;
    roster.Record(200).SecondClass = ClassWarrior;
    Child(201, 1, 16);
    Child(202, 1, 4).FirstClass = ClassThief;
    CShopSheet* sheet = OpenHouse();
    CHouseEducationPage& page = ShowTab(sheet, kEducation, sheet->m_educationPage);
    EXPECT_EQ(Rows(page, 1075), (std::vector<std::string>{NameOf(200), NameOf(202)}));
    EXPECT_EQ(Text(page, 1038), "0");
    for (int id : CourseRadioIds) EXPECT_FALSE(platform_testing::IsControlEnabled(&page, id)) << id;

    platform_testing::ChooseRow(&page, 1075, 0);
    EXPECT_EQ(Text(page, 1038), "5");
    EXPECT_EQ(page.IsDlgButtonChecked(1076), 1u);
    // The last entry goes back to 1035, so that is the course left standing for 200 when the next
    // child is chosen.
    const struct {
        int radio;
        const char* fee;
    } courses[] = {{1035, "7"}, {1036, "6"}, {1077, "6"}, {1081, "3"}, {1076, "5"}, {1035, "7"}};
    for (const auto& c : courses) {
        platform_testing::ClickButton(&page, c.radio);
        EXPECT_EQ(Text(page, 1038), c.fee) << c.radio;
    }
    EXPECT_EQ(roster.Record(200).FirstClass, ClassWarrior);
    // Choosing another child must not lose the first one's pending course; the fee of 6 belongs to
    // the class 202 has now.
    platform_testing::ChooseRow(&page, 1075, 1);
    EXPECT_EQ(Text(page, 1038), "6");
    platform_testing::ClickButton(&page, 1081);
    // One click decides for both children: 200 gets the course of 1035 and 202 that of 1081, each
    // written to both class fields. Their fees, 7 and 3, then make up the upkeep.
    platform_testing::ClickButton(&page, 1);
    EXPECT_EQ(roster.Record(200).FirstClass, ClassMagic);
    EXPECT_EQ(roster.Record(200).SecondClass, ClassMagic);
    EXPECT_EQ(roster.Record(202).FirstClass, ClassUndecided);
    EXPECT_EQ(roster.Record(202).SecondClass, ClassUndecided);
    EXPECT_EQ(roster.GetChildrenUpkeep(), 7 + 3);
}

}  // namespace
