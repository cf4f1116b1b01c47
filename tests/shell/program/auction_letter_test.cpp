// The royal auction's letter at the inn, answered through the program's own
// windows: yes opens the royal weapon dealer on its buy page, no nothing.
#include <gtest/gtest.h>

#include <initializer_list>
#include <set>
#include <string>
#include <vector>

#include "adventure/town_manager.h"
#include "dialogs/shop_buy_page.h"
#include "dialogs/shop_sheet.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/screen.h"
#include "shell/window_manager.h"
#include "tests/shell/program/new_game_fixture.h"
#include "tests/support/recording_message_box.h"

namespace {

// Delivers the invitation twice in one new world, declined first and accepted second, so the
// declined round begins with no facility window that could hide a wrong opening. The answer is set
// and the record of questions emptied before each delivery, because the question is asked inside
// that call and its return value already reflects the answer.
TEST_F(NewGameTest, TheAuctionLetterOpensTheRoyalDealersBuyPageOnYesAndNothingOnNo)
{
    NewWorld(3);
    ASSERT_NE(GetGame(), nullptr);
    CTownManager& towns = *GetGame()->m_pTowns;
    const CCharRoster& roster = *GetGame()->m_pRoster;
    const int nation = towns.GetTownNation(roster.Record(roster.PlayerIndex).CurrentTown);
    testing_support::MessageBoxes().Reset();
    for (const bool answer : {false, true}) {
        SCOPED_TRACE(answer ? "yes" : "no");
        yes = answer;
        seen.clear();
        EXPECT_EQ(towns.DeliverAuctionInvitation(), answer ? 1 : 0);
        Pump();
        EXPECT_EQ(seen, std::vector<std::string>{"ask 要去看看嗎?"});
        auto* sheet = dynamic_cast<CShopSheet*>(Manager()->GetOpenWindow(WND_TOWN_FACILITY));
        if (!answer) {
            // Checks the window itself, since the cast above also gives null for a window of
            // another type.
            EXPECT_EQ(Manager()->GetOpenWindow(WND_TOWN_FACILITY), nullptr);
            continue;
        }
        ASSERT_NE(sheet, nullptr);
        EXPECT_EQ(sheet->IsRoyalDealer, 1);
        EXPECT_EQ(sheet->GetActivePage(), &sheet->m_buyPage);
        const CShopBuyPage& page = sheet->m_buyPage;
        const std::set<int> offered(page.m_rows.ids, page.m_rows.ids + page.m_rows.count);
        // Each nation has a block of 28 ids, of which the first four must be on offer: nation 2
        // gives 382 to 385.
        for (int j = 0; j < 4; ++j) EXPECT_EQ(offered.count(326 + 28 * nation + j), 1u) << j;
        Manager()->CloseWindow(WND_TOWN_FACILITY);
    }
    EXPECT_TRUE(testing_support::MessageBoxes().boxes.empty());
}

}  // namespace
