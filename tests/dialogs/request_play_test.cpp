// Requests played through the windows as the player uses them: one taken
// from the inn's board after reading its details, seen in the mission list
// and given up; one bought at the item shop and handed over at the inn for
// its reward. And, when VG95_SCREENSHOTS names a folder
// (tools/take_screenshots.sh), pictures of the board and of the details.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "adventure/scenario_records.h"
#include "adventure/town_manager.h"
#include "dialogs/facility_table.h"
#include "dialogs/mission_dlg.h"
#include "dialogs/shop_mission_page.h"
#include "dialogs/shop_sheet.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/screen.h"
#include "game/text_field.h"
#include "platform/frame_wnd.h"
#include "platform/message_box.h"
#include "platform/testing/dialog_probe.h"
#include "platform/wait.h"
#include "platform/win_types.h"
#include "platform/wnd.h"
#include "shell/base_sheet.h"
#include "shell/frame_mode.h"
#include "tests/dialogs/request_fixture.h"
#include "tests/support/call_log.h"

namespace {

// A main window that hands over the player's achieved requests of a board
// when a board asks for it, as the game's frame does.
class DeliveriesFrame : public CMDIFrameWnd {
public:
    // wParam carries the board whose achieved requests are to be reported. Returning 0 ends the
    // handling here, and any other message goes on to the frame class.
    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override
    {
        if (message == WM_CHECK_DELIVERIES) {
            GetGame()->m_pScenarios->ReportAccomplished(static_cast<int>(wParam));
            return 0;
        }
        return CMDIFrameWnd::WindowProc(message, wParam, lParam);
    }
};

class RequestPlayTest : public RequestDialogTest {
protected:
    // Makes the delivering frame the application's main window before a test opens any sheet, in
    // place of the fixture's own frame.
    RequestPlayTest()
    {
        deliveries.LoadFrame(1);
        app.m_pMainWnd = &deliveries;
        deliveries.ShowWindow(platform::SW_SHOW);
    }
    ~RequestPlayTest() override
    {
        // The order matters: the windows close while their main window still exists, the
        // application gets the old frame back before this one is destroyed, and the last pump
        // clears messages still waiting.
        windows->CloseAll();
        app.m_pMainWnd = &frame;
        deliveries.DestroyWindow();
        PumpPendingMessages();
    }

    DeliveriesFrame deliveries;
};

TEST_F(RequestPlayTest, ARequestIsTakenGivenUpAndAnotherBoughtAndHandedOverForItsReward)
{
    const int town = TownWith(FACILITY_ITEM_SHOP);
    ASSERT_GE(town, 0);
    const int player = MakePlayerIn(town, 5000);
    // The party carries every nation's pass: taking a request for a castle
    // town asks nothing more.
    for (int nation = 0; nation < 4; ++nation) world.SetPass(nation, 1);

    // What the item shop sells for at most 2000.
    CShopSheet* shop = OpenFacility(FACILITY_ID_ITEM_SHOP);
    ASSERT_NE(shop, nullptr);
    int row = -1;
    // Stops at the first suitable row. The limit of 2000 keeps the goods well within the player's
    // 5000.
    for (int r = 0; r < shop->m_buyPage.m_rows.count && row < 0; ++r) {
        const int id = shop->m_buyPage.m_rows.ids[r];
        if (IsRequestItem(id) && towns.GetItemPriceById(town, id) <= 2000) row = r;
    }
    ASSERT_GE(row, 0);
    const int goods = shop->m_buyPage.m_rows.ids[row];
    // Kept for the sum at the end, where it is what the player paid in the shop.
    const int price = towns.GetItemPriceById(town, goods);
    platform_testing::ClickButton(shop, ID_SHEET_CLOSE);

    const int delivery = AddRequest(0, town, 300, 20);
    const int purchase = AddRequest(10, town, 1000, goods);
    // AddRequest leaves the place alone, so the facility where the goods are to be bought is set
    // afterwards.
    scenarios.Records[purchase]->Place = FACILITY_ITEM_SHOP;

    // The delivery: its details, taken there, in the mission list, given up.
    CShopMissionPage& board = InnBoard();
    ASSERT_EQ(Listed(board.m_rows), (std::vector<int>{delivery, purchase}));
    platform_testing::ChooseRow(&board, 1000, 0);
    platform_testing::ClickButton(&board, 1004);
    ASSERT_NE(Details(), nullptr);
    EXPECT_EQ(platform_testing::ControlText(Details(), 1049), "300G");
    platform_testing::ClickButton(Details(), 1056);
    EXPECT_EQ(scenarios.GetTaker(delivery), player);
    // The goods to deliver, item 20, are handed over at the moment of taking.
    EXPECT_TRUE(roster.HasItem(player, 20, 0));
    EXPECT_FALSE(Enabled(Details(), 1056));
    platform_testing::ClickButton(Details(), platform::IDOK);
    EXPECT_EQ(Details(), nullptr);

    auto* missions = dynamic_cast<CMissionDlg*>(windows->OpenWindow(WND_MISSION, nullptr));
    ASSERT_NE(missions, nullptr);
    // Only the delivery is taken so far; the purchase is merely offered and must not be in the
    // list.
    ASSERT_EQ(missions->m_nRowCount, 1);
    EXPECT_EQ(missions->m_Rows[0], delivery);
    platform_testing::ClickButton(missions, platform::IDCANCEL);
    EXPECT_EQ(windows->m_windows[WND_MISSION], nullptr);

    // The request was taken in the details dialog, yet the board behind it has to show the new
    // mark, which is the last two bytes of the row.
    EXPECT_EQ(RowText(&board, 1000, 0).substr(RowText(&board, 1000, 0).size() - 2), "引");
    platform_testing::ChooseRow(&board, 1000, 0);
    test.screen.answers = {true};
    platform_testing::ClickButton(&board, 1005);
    EXPECT_EQ(scenarios.Records[delivery]->State, ScenarioFailed);
    // Giving up takes the goods back, so the player cannot keep them from a failed delivery.
    EXPECT_FALSE(roster.HasItem(player, 20, 0));
    ASSERT_EQ(Listed(board.m_rows), (std::vector<int>{purchase}));

    // The purchase: taken on the board, bought at the shop, handed over.
    platform_testing::ChooseRow(&board, 1000, 0);
    testing_support::CallLog().clear();
    platform_testing::ClickButton(&board, platform::IDOK);
    EXPECT_EQ(Messages().front(), "旅館的主人|買物品的貨款會跟酬勞一併交付的。");
    EXPECT_EQ(scenarios.Records[purchase]->State, ScenarioInAction);
    platform_testing::ClickButton(board.GetParentSheet(), ID_SHEET_CLOSE);

    shop = OpenFacility(FACILITY_ID_ITEM_SHOP);
    ASSERT_NE(shop, nullptr);
    // The sheet is a new one, so the row of the goods is looked up again by id instead of trusting
    // the earlier number.
    for (int r = 0; r < shop->m_buyPage.m_rows.count; ++r) {
        if (shop->m_buyPage.m_rows.ids[r] == goods) row = r;
    }
    platform_testing::ChooseRow(&shop->m_buyPage, 1000, row);
    platform_testing::ClickButton(&shop->m_buyPage, platform::IDOK);
    // Buying the goods is enough to achieve the request; the board is not involved until the
    // hand-over.
    EXPECT_EQ(scenarios.Records[purchase]->State, ScenarioAchieved);
    platform_testing::ClickButton(shop, ID_SHEET_CLOSE);

    // The answer must be ready before the inn opens, because opening its board is what leads to
    // the question.
    test.screen.answers = {true};  // "要交付嗎？"
    CShopMissionPage& again = InnBoard();
    // Lets waiting messages reach the frame, whose handler reports the achieved request, before
    // the results are read.
    PumpPendingMessages();
    EXPECT_EQ(scenarios.Records[purchase]->State, ScenarioEnded);
    EXPECT_FALSE(roster.HasItem(player, goods, 1));
    // The shop's price goes out; the catalogue price and the reward of 1000 come in. With a shop
    // price of 1200 and a catalogue price of 1000 the player would end with 5000 - 1200 + 1000 +
    // 1000 = 5800. The failed delivery changes nothing in the sum.
    EXPECT_EQ(roster.GetGold(player), 5000 - price + items.GetItemPrice(goods) + 1000);
    CShopSheet* inn = dynamic_cast<CShopSheet*>(again.GetParentSheet());
    ASSERT_NE(inn, nullptr);
    ASSERT_TRUE(inn->SetActivePage(&inn->m_infoPage));
    ASSERT_EQ(Listed(inn->m_infoPage.m_rows), (std::vector<int>{0}));
    const std::string report = RowText(&inn->m_infoPage, 1000, 0);
    // The report ends with the name of whoever fulfilled the request, so as many bytes as the name
    // has are cut from the end.
    EXPECT_EQ(report.substr(report.size() - std::string(roster.GetName(player)).size()),
              std::string(roster.GetName(player)));
}

TEST_F(RequestPlayTest, ScreenshotsOfTheRequestBoardAndTheDetails)
{
    const char* folder = std::getenv("VG95_SCREENSHOTS");
    // Without the variable the test counts as skipped, not failed, so ordinary runs write no
    // pictures.
    if (!folder) GTEST_SKIP() << "VG95_SCREENSHOTS names no folder";
    const std::string out(folder);
    const int town = 2;
    const int player = MakePlayerIn(town, 4200);
    AddRequest(0, town, 300, 20);
    const int subjugation = AddRequest(100, town, 12000);
    const int escort = AddRequest(30, town, 1500);
    AddRequest(80, town, -256);
    // Taken by the player beforehand, so the picture shows a taken request among the open ones.
    scenarios.SetTaker(escort, player);
    scenarios.SetState(escort, ScenarioInAction);
    StoreTextField(scenarios.Records[subjugation]->Label, 8, 4, "討伐");
    StoreTextField(scenarios.Records[subjugation]->Description, 512, 500,
                   "北方洞窟深處住著一頭巨龍，附近的村莊接連遭到襲擊。\r\n"
                   "懇請勇敢的冒險者前往討伐，事成之後必有重謝。");
    StoreTextField(scenarios.Records[escort]->Label, 8, 4, "護衛");

    CShopMissionPage& board = InnBoard();
    // Rows follow the order of adding, so row 1 is the subjugation, whose longer description then
    // fills the details.
    platform_testing::ChooseRow(&board, 1000, 1);
    // The picture is taken of the window around the sheet, not of the page or the sheet alone.
    EXPECT_TRUE(platform_testing::SaveWindowPicture(board.GetParentSheet()->GetParent(), out + "/request_board.png"));
    platform_testing::ClickButton(&board, 1004);
    ASSERT_NE(Details(), nullptr);
    EXPECT_TRUE(platform_testing::SaveWindowPicture(Details(), out + "/request_details.png"));
}

}  // namespace
