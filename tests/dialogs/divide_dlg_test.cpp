// The share-out dialog opened through its row and worked with the dialog
// probe: the pool listed, "取消" and Esc held back while the game requires
// the share-out, and a whole share-out of three won items: one claimed and
// won at the card table by clicks, one left to a follower, one taken into a
// full bag after sorting it; the dialog closes on a button once the pool is
// empty.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "base/graphics_manager.h"
#include "base/random.h"
#include "dialogs/blackjack_wnd.h"
#include "dialogs/divide_dlg.h"
#include "game/blackjack_state.h"
#include "game/item_record.h"
#include "game/screen.h"
#include "platform/controls.h"
#include "platform/message_box.h"
#include "platform/testing/dialog_probe.h"
#include "platform/wait.h"
#include "resources/data_file_ids.h"
#include "tests/dialogs/facility_fixture.h"
#include "tests/dialogs/loot_fixture.h"
#include "tests/support/run_data.h"

namespace {

using namespace platform;
using namespace platform_testing;

constexpr int kList = 1071;
constexpr int kNotTakingPart = 1012;

class DivideDlgTest : public LootTest {
protected:
    DivideDlgTest()
    {
        graphics.LoadPalette(IDS_PLT_CITY, 0, true);
        graphics.SetCurrentPalette(0);
    }
    ~DivideDlgTest() override
    {
        windows->CloseWindow(WND_BLACKJACK);
        windows->CloseWindow(WND_DIVIDE);
    }
    CDivideDlg* Dialog() const { return dynamic_cast<CDivideDlg*>(windows->GetOpenWindow(WND_DIVIDE)); }
    CBlackJack* Table() const { return dynamic_cast<CBlackJack*>(windows->GetOpenWindow(WND_BLACKJACK)); }
    int Rows() const { return static_cast<CListBox*>(Dialog()->GetDlgItem(kList))->GetCount(); }
    // The list row of the first pool slot holding the id.
    int RowOf(int id) const
    {
        int row = 0;
        for (const ItemRecord& item : world.WonItemsPool) {
            if (item.Id == id) return row;
            row += item.Id != -1;
        }
        return -1;
    }
    // Clicks the first face-down card, or the skip button, until the game
    // is over and its window has closed.
    void PlayCards(bool skip)
    {
        for (int clicks = 0; clicks < 100 && Table(); ++clicks) {
            CBlackJack* table = Table();
            BlackJackState state;
            roster.GetBlackJackState(state);
            int x = 480, y = 200;
            for (int p = 0; p < 12 && !skip; ++p)
                if (state.TableFaces[p] == 0) {
                    x = 38 + 84 * (p % 6) + 20;
                    y = (p < 6 ? 52 : 124) + 20;
                    break;
                }
            ClickClient(table, x, y);
            PumpPendingMessages();

        }
        ASSERT_EQ(Table(), nullptr);
    }

    testing_support::InRunFolder runFolder;
    CGraphicsManager graphics;
    ItemIconSheets icons{test.game};
};

TEST_F(DivideDlgTest, CancelWaitsWhileTheShareOutIsRequired)
{
    PutInPool(prize);
    world.DivisionRequired = 1;
    ASSERT_TRUE(windows->OpenWindow(WND_DIVIDE, nullptr));
    EXPECT_EQ(CaptionText(Dialog()), "分配道具");
    EXPECT_EQ(Rows(), 1);
    EXPECT_FALSE(IsControlEnabled(Dialog(), IDCANCEL));
    PressKeyIn(Dialog(), 0x1B);
    ClickCloseBox(Dialog());
    ASSERT_NE(Dialog(), nullptr);

    world.DivisionRequired = 0;
    Dialog()->Refresh(UPDATE_STATE);
    EXPECT_TRUE(IsControlEnabled(Dialog(), IDCANCEL));
    ClickButton(Dialog(), IDCANCEL);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(PoolCount(), 1);  // the items wait in the pool
}

TEST_F(DivideDlgTest, ThreeWonItemsAreSharedOutThroughTheWindows)
{
    const int potion = FindItem([&](int i) { return items.IsConsumable(i) != 0 && i != prize; });
    const int crown = 46;
    for (int id : {prize, potion, crown}) PutInPool(id);
    world.DivisionRequired = 1;
    ASSERT_TRUE(windows->OpenWindow(WND_DIVIDE, nullptr));
    EXPECT_EQ(Rows(), 3);

    // Claimed and contested: the buttons rest while the cards are played,
    // and the player plays until the player wins (each lost prize goes back
    // into the pool for the next try).
    bool won = false;
    for (uint32_t seed = 1; seed <= 30 && !won; ++seed) {
        SeedRandom(seed);
        ChooseRow(Dialog(), kList, RowOf(prize));
        ClickButton(Dialog(), IDOK);
        ASSERT_NE(Table(), nullptr);
        EXPECT_FALSE(IsControlEnabled(Dialog(), IDOK));
        EXPECT_FALSE(IsControlEnabled(Dialog(), kNotTakingPart));
        PlayCards(seed % 2 == 0);
        EXPECT_TRUE(IsControlEnabled(Dialog(), IDOK));
        EXPECT_FALSE(IsControlEnabled(Dialog(), IDCANCEL));
        won = roster.HasItem(kPlayer, prize, 1);
        if (!won) {
            for (int follower : kFollowers) roster.RemoveItemById(follower, prize, 1);
            PutInPool(prize);
            Dialog()->Refresh(UPDATE_STATE);
        }
    }
    ASSERT_TRUE(won);
    EXPECT_TRUE(Logged(Message(Name(kPlayer) + "先生得到" + ItemName(prize) + "了。")));
    EXPECT_EQ(RowOf(prize), -1);
    EXPECT_EQ(Rows(), 2);

    // Stayed out of: a follower gets it.
    ChooseRow(Dialog(), kList, RowOf(potion));
    ClickButton(Dialog(), kNotTakingPart);
    EXPECT_FALSE(roster.HasItem(kPlayer, potion, 1));
    int holders = 0;
    for (int follower : kFollowers) holders += roster.HasItem(follower, potion, 1);
    EXPECT_EQ(holders, 1);

    // The crown goes to the player, whose full bag is sorted first.
    FillBag(kPlayer, potion);
    test.screen.answers = {true};
    test.screen.sortItems = [&] { roster.RemoveItemAt(kPlayer, 2); };
    ChooseRow(Dialog(), kList, RowOf(crown));
    ClickButton(Dialog(), IDOK);
    EXPECT_TRUE(Logged("SortItems"));
    EXPECT_TRUE(roster.HasItem(kPlayer, crown, 1));
    EXPECT_EQ(PoolCount(), 0);

    // The pool is empty but the dialog stays until a button is pressed.
    ASSERT_NE(Dialog(), nullptr);
    EXPECT_EQ(Rows(), 0);
    ClickButton(Dialog(), IDOK);
    EXPECT_EQ(Dialog(), nullptr);
    EXPECT_EQ(world.DivisionRequired, 0);
}

TEST_F(DivideDlgTest, ClosingTheTableMidGameKeepsThePrizeInThePool)
{
    PutInPool(prize);
    ASSERT_TRUE(windows->OpenWindow(WND_DIVIDE, nullptr));
    ChooseRow(Dialog(), kList, 0);
    ClickButton(Dialog(), IDOK);
    ASSERT_NE(Table(), nullptr);
    windows->CloseWindow(WND_BLACKJACK);
    PumpPendingMessages();
    EXPECT_EQ(Table(), nullptr);
    EXPECT_EQ(PoolCount(), 1);
    EXPECT_TRUE(IsControlEnabled(Dialog(), IDOK));
}

TEST_F(DivideDlgTest, Screenshots)
{
    const char* folder = std::getenv("VG95_SCREENSHOTS");
    if (!folder) GTEST_SKIP() << "VG95_SCREENSHOTS names no folder";
    const int potion = FindItem([&](int i) { return items.IsConsumable(i) != 0 && i != prize; });
    for (int id : {prize, potion, 46}) PutInPool(id);
    ASSERT_TRUE(windows->OpenWindow(WND_DIVIDE, nullptr));
    ChooseRow(Dialog(), kList, 0);
    EXPECT_TRUE(SaveWindowPicture(Dialog(), std::string(folder) + "/loot_divide.png"));
    SeedRandom(4);
    ClickButton(Dialog(), IDOK);
    ASSERT_NE(Table(), nullptr);
    ClickClient(Table(), 38 + 20, 52 + 20);
    EXPECT_TRUE(SaveWindowPicture(Table(), std::string(folder) + "/loot_cards.png"));
}

}  // namespace
