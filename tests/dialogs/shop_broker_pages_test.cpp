// The information broker's pages: the search asked through its page, the
// investigation of the player's requests and the sale of the passes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adventure/broker_search.h"
#include "adventure/scenario_records.h"
#include "adventure/town_manager.h"
#include "base/random.h"
#include "dialogs/facility_table.h"
#include "dialogs/shop_broker_pages.h"
#include "dialogs/shop_sheet.h"
#include "game/screen.h"
#include "platform/controls.h"
#include "platform/dialog.h"
#include "platform/testing/dialog_probe.h"
#include "shell/main_frame.h"
#include "tests/dialogs/facility_fixture.h"
#include "tests/dialogs/request_fixture.h"
#include "tests/support/call_log.h"

namespace {

using testing_support::CallLog;

// Plays through three pages of the information broker's sheet: asking a search, investigating a
// request the player has taken, and buying a pass. The investigation works through the search
// page: it sets that page's search kind and must give the same fee and answer as an item search
// made directly. A yes to the payment question is laid ready in test.screen.answers before the
// click, and the outcome is read from the call log and the player's gold.
constexpr int kShortSword = 1;  // 短劍

// TakenRequest files its requests in the member town, which OpenBroker also sets. A test that
// needs requests before the sheet opens has to set town itself first, or they would go to town -1.
class BrokerPagesTest : public RequestDialogTest {
protected:
    CShopSheet& OpenBroker(int page)
    {
        town = TownWith(FACILITY_INFORMATION_BROKER);
        EXPECT_NE(town, -1);
        CShopSheet* sheet = OpenFacility(FACILITY_ID_INFORMATION_BROKER);
        EXPECT_NE(sheet, nullptr);
        platform_testing::ClickTab(sheet, page);
        EXPECT_EQ(sheet->GetActiveIndex(), page);
        return *sheet;
    }
    // A request of the type about the item, taken by the taker and in action.
    int TakenRequest(int type, int taker, int item = -1, int state = ScenarioInAction)
    {
        const int i = AddRequest(type, town, 700, item);
        scenarios.SetTaker(i, taker);
        scenarios.SetState(i, state);
        return i;
    }
    static std::vector<std::string> Rows(CDialog* page, int list)
    {
        std::vector<std::string> rows;
        const int count = static_cast<CListBox*>(page->GetDlgItem(list))->GetCount();
        for (int row = 0; row < count; ++row) rows.push_back(RowText(page, list, row));
        return rows;
    }

    int town = -1;
};

TEST_F(BrokerPagesTest, TheSearchPageTicksItsKindAndAsksTheBrokerForThePaidAnswer)
{
    MakePlayerIn(TownWith(FACILITY_INFORMATION_BROKER), 5000);
    CShopSheet& sheet = OpenBroker(0);
    CShopGInfPage& page = sheet.m_gInfPage;
    // The frame keeps a pointer to the page while the sheet is open. It must be null again after
    // closing, as checked at the end, or it would outlive the page.
    EXPECT_EQ(CMainFrame::GetShopGInfPage(), &page);
    EXPECT_EQ(platform_testing::ControlText(&page, 1), "調查");
    EXPECT_EQ(platform_testing::ControlText(&page, 1022), "5000");
    EXPECT_EQ(page.IsDlgButtonChecked(1017), 1u);
    EXPECT_EQ(page.IsDlgButtonChecked(1018), 0u);
    EXPECT_EQ(page.IsDlgButtonChecked(1064), 0u);
    // The buttons 1017, 1018 and 1064 stand for kinds 0, 1 and 2. The ids aren't consecutive, so
    // subtracting the first one doesn't give the kind.
    platform_testing::ClickButton(&page, 1018);
    EXPECT_EQ(page.m_nSearchKind, 1);
    platform_testing::ClickButton(&page, 1064);
    EXPECT_EQ(page.m_nSearchKind, 2);
    // Ends on kind 0, the item search, which the question about the sword below depends on.
    platform_testing::ClickButton(&page, 1017);
    EXPECT_EQ(page.m_nSearchKind, 0);

    // The item is sold somewhere: the fee is named, and the answer told once paid.
    towns.Town(town).WeaponShop.Stock[0] = kShortSword;
    platform_testing::TypeText(&page, 1015, "短劍");
    CallLog().clear();
    // The single yes is for the payment question and must be in place before the click, which runs
    // the whole exchange.
    test.screen.answers = {true};
    platform_testing::ClickButton(&page, 1);
    const std::vector<std::string> shown = Messages();
    ASSERT_EQ(shown.size(), 2u);
    // Skips the fixed words in front of the fee; stoi then reads the digits and stops at the G, so
    // 費用是120G。 would give 120.
    const int fee = std::stoi(shown[0].substr(std::string("情報|費用是").size()));
    EXPECT_GT(fee, 0);
    EXPECT_NE(shown[1].find("短劍"), std::string::npos);
    EXPECT_EQ(roster.GetGold(kPlayer), 5000 - fee);
    EXPECT_TRUE(Logged("RefreshWindows(4096)"));

    // An empty name is answered free.
    page.SetDlgItemText(1015, "");
    CallLog().clear();
    platform_testing::ClickButton(&page, 1);
    EXPECT_EQ(Messages(), std::vector<std::string>{"情報|找不到你所需要的情報。"});

    windows->CloseWindow(WND_TOWN_FACILITY);
    EXPECT_EQ(CMainFrame::GetShopGInfPage(), nullptr);
}

TEST_F(BrokerPagesTest, OnlyThePlayersRequestsInActionAreListedForInvestigation)
{
    MakePlayerIn(TownWith(FACILITY_INFORMATION_BROKER), 5000);
    town = TownWith(FACILITY_INFORMATION_BROKER);
    // Of the three requests only this one fits: the next has another taker, and the last is the
    // player's but still on offer.
    const int mine = TakenRequest(10, kPlayer, kShortSword);
    TakenRequest(10, 40, kShortSword);
    TakenRequest(10, kPlayer, kShortSword, ScenarioOffered);
    CShopGIraPage& page = OpenBroker(1).m_gIraPage;
    EXPECT_EQ(Listed(page.m_rows), std::vector<int>{mine});
    const std::string days = std::to_string(scenarios.GetDaysLeft(mine)) + "日";
    std::string client(scenarios.GetClientName(mine));
    // Names of 12 bytes or more stay whole; without the check the unsigned 12 - size() would wrap
    // round for longer ones.
    if (client.size() < 12) client += std::string(12 - client.size(), ' ');
    // The days are set to the right in 5 bytes. 日 takes two bytes in code page 950, so 10日 has 4
    // and gets one space in front.
    EXPECT_EQ(RowText(&page, 1021, 0), "送貨\t 700G\t" + std::string(5 - days.size(), ' ') + days + "\t" + client);
    EXPECT_EQ(platform_testing::ControlText(&page, 1022), "5000");
    EXPECT_EQ(platform_testing::ControlText(&page, 1), "調查");
    // No choice: nothing is asked.
    CallLog().clear();
    platform_testing::ClickButton(&page, 1);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(BrokerPagesTest, AnItemRequestIsInvestigatedAsTheItemSearchWouldAnswer)
{
    MakePlayerIn(TownWith(FACILITY_INFORMATION_BROKER), 5000);
    town = TownWith(FACILITY_INFORMATION_BROKER);
    towns.Town(town).WeaponShop.Stock[0] = kShortSword;
    TakenRequest(10, kPlayer, kShortSword);
    CShopSheet& sheet = OpenBroker(1);
    // Starts from another kind on purpose, to show that investigating an item switches the search
    // page to 0.
    sheet.m_gInfPage.m_nSearchKind = 2;

    // The search page's own answer for the item, declined.
    CBrokerSearch expected;
    expected.SetText("短劍");
    // The same seed here and again before the double click lets both searches draw the same random
    // numbers. Another draw after either seeding could make the fee or the answer differ.
    SeedRandom(7);
    expected.Search();
    const std::string answer(expected.ComposeAnswer());

    SeedRandom(7);
    CallLog().clear();
    test.screen.answers = {true};
    platform_testing::DoubleClickRow(&sheet.m_gIraPage, 1021, 0);
    EXPECT_EQ(sheet.m_gInfPage.m_nSearchKind, 0);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"情報|費用是" + std::to_string(expected.m_nFee) + "G。",
                                                    "情報|" + answer}));
    EXPECT_EQ(roster.GetGold(kPlayer), 5000 - expected.m_nFee);
}

TEST_F(BrokerPagesTest, ARequestWithoutANamedTargetNeedsNoInvestigation)
{
    MakePlayerIn(TownWith(FACILITY_INFORMATION_BROKER), 5000);
    town = TownWith(FACILITY_INFORMATION_BROKER);
    TakenRequest(130, kPlayer);
    CShopSheet& sheet = OpenBroker(1);
    platform_testing::ChooseRow(&sheet.m_gIraPage, 1021, 0);
    CallLog().clear();
    platform_testing::ClickButton(&sheet.m_gIraPage, 1);
    EXPECT_EQ(Messages(), std::vector<std::string>{
                              "確定|那件委託案根本沒必要調查吧。如果堅持要調查的話，何不到左邊窗口直接問呢？"});
    // The refusal must come before the question of payment, so no answer is laid ready for it.
    EXPECT_FALSE(Logged("AskYesNo(要支付嗎？)"));
    EXPECT_EQ(roster.GetGold(kPlayer), 5000);
    // The kind of the target stays with the search page.
    EXPECT_EQ(sheet.m_gInfPage.m_nSearchKind, 1);
}

TEST_F(BrokerPagesTest, PassesCostTenThousandGoldAndAreSoldOnce)
{
    MakePlayerIn(TownWith(FACILITY_INFORMATION_BROKER), 10000);
    // Buying pass 2 and finding pass 0 still unsold both need passes that start unheld.
    for (int& pass : world.Passes) pass = 0;
    CShopGTegPage& page = OpenBroker(2).m_gTegPage;
    // Names padded to 15 bytes of code page 950.
    EXPECT_EQ(Rows(&page, 1047), (std::vector<std::string>{"蓮席亞國       \t 10000G", "伊兒陶爾國     \t 10000G",
                                                           "龍江國         \t 10000G", "日紫國         \t 10000G"}));
    EXPECT_EQ(platform_testing::ControlText(&page, 1), "買入");
    EXPECT_EQ(platform_testing::ControlText(&page, 1022), "10000");

    // No choice: only the refresh.
    CallLog().clear();
    platform_testing::ClickButton(&page, 1);
    EXPECT_EQ(CallLog(), std::vector<std::string>{"RefreshWindows(4096)"});

    // Exactly the price buys it and leaves nothing.
    test.screen.effects.clear();
    platform_testing::ChooseRow(&page, 1047, 2);
    CallLog().clear();
    platform_testing::ClickButton(&page, 1);
    EXPECT_EQ(CallLog(), (std::vector<std::string>{"ShowMessage(確定|購買通行證。)", "RefreshWindows(4096)"}));
    ASSERT_EQ(test.screen.effects.size(), 1u);
    EXPECT_EQ(test.screen.effects[0].first, 854);
    // Row 2 of the list buys Passes[2], and 10000 - 10000 leaves 0.
    EXPECT_EQ(world.Passes[2], 1);
    EXPECT_EQ(roster.GetGold(kPlayer), 0);
    EXPECT_EQ(platform_testing::ControlText(&page, 1022), "0");

    // Held already, and too poor for another.
    const struct {
        int nation;
        const char* told;
    } cases[] = {{2, "ShowInfoBox(確定|此通行證已經有購買。)"}, {0, "ShowNotEnoughMoney"}};
    for (const auto& c : cases) {
        // With 50000 the refusal for nation 2 can only come from the pass already held. With 9999
        // the player is one short of the price, so nation 0 fails on money alone.
        roster.Record(kPlayer).Gold = c.nation == 2 ? 50000 : 9999;
        platform_testing::ChooseRow(&page, 1047, c.nation);
        CallLog().clear();
        platform_testing::ClickButton(&page, 1);
        EXPECT_EQ(CallLog(), (std::vector<std::string>{c.told, "RefreshWindows(4096)"}));
        EXPECT_EQ(world.Passes[0], 0);
    }
    EXPECT_EQ(roster.GetGold(kPlayer), 9999);
}

}  // namespace
