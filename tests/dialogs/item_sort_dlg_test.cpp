// The item-sorting dialog worked as the player works it: the bag and the
// party listed, an item explained, used and thrown away, and the lists built
// again after each use or discard.
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "adventure/town_manager.h"
#include "dialogs/facility_page.h"
#include "dialogs/item_sort_dlg.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/item_record.h"
#include "platform/controls.h"
#include "platform/cstring.h"
#include "platform/message_box.h"
#include "platform/testing/dialog_probe.h"
#include "tests/dialogs/facility_fixture.h"
#include "tests/dialogs/item_fixture.h"
#include "tests/support/call_log.h"

namespace {

using namespace platform;
using namespace platform_testing;

// Drives CItemSortDlg through its controls while it is modal, then compares its row arrays and
// selection with the roster. Steps must be queued with AnswerNextModal before DoModal, which
// returns once the dialog has closed. The effects are read from two places: the roster's bag, and
// the call log in which messages, questions and window refreshes leave entries. Log and training
// flag are shared by the tests, so the fixture clears the one and resets the other.
constexpr int kItems = 1031;
constexpr int kTargets = 1032;
constexpr int kUse = 1049;
constexpr int kExplain = 1012;
constexpr int kDiscard = 1033;

// Puts three items in the player's bag and one companion in the party, so that both lists have
// more than one row to choose from.
class ItemSortTest : public FacilityTest {
protected:
    ItemSortTest()
    {
        const int player = MakePlayerIn(TownWith(FACILITY_INN));
        for (int id : kCarried) roster.AddItemById(player, id, 0);
        // Membership is a link: the leader carries the marker kPartyLeader and a companion carries
        // the leader's index. Without both, the target list would not show the two names.
        roster.Record(player).PartyLink = kPartyLeader;
        roster.Record(kCompanion).PartyLink = player;
        // Cleared last, so that entries made while setting up cannot satisfy a later Logged check.
        testing_support::CallLog().clear();
    }
    // The flag is global and outlives the fixture; left at 1 it would silence the questions and
    // refreshes that other tests expect.
    ~ItemSortTest() override { TrainingInProgress = 0; }

    // The dialog run modally, worked by the steps, then closed with "結束".
    int Run(const std::function<void(CItemSortDlg&)>& steps)
    {
        CItemSortDlg dialog;
        AnswerNextModal([&](CWnd* window) {
            steps(dialog);
            // A failed ASSERT inside the steps returns from the steps alone, so this click still
            // closes the dialog and DoModal does not hang.
            ClickButton(window, IDOK);
        });
        return dialog.DoModal();
    }
    // The cast is unchecked: pass no id but that of a list box, kItems or kTargets.
    static CListBox& List(CItemSortDlg& dialog, int id) { return *static_cast<CListBox*>(dialog.GetDlgItem(id)); }
    static int Rows(CItemSortDlg& dialog, int id) { return List(dialog, id).GetCount(); }
    static std::vector<std::string> Texts(CItemSortDlg& dialog, int id)
    {
        std::vector<std::string> texts;
        for (int row = 0; row < Rows(dialog, id); ++row) {
            CString text;
            List(dialog, id).GetText(row, text);
            texts.push_back(text.GetString());
        }
        return texts;
    }
    // The list row of the carried item of that id.
    int RowOf(const CItemSortDlg& dialog, int id) const
    {
        // m_ItemRows turns a list row into a bag slot. The two differ as soon as the bag has a
        // gap, because empty slots get no row.
        for (int row = 0; row < dialog.m_nItemCount; ++row)
            if (roster.Record(kPlayer).Items[dialog.m_ItemRows[row]].Id == id) return row;
        return -1;
    }
    int CarriedCount() const
    {
        int count = 0;
        // An empty slot has id -1. Zero is a real item id, and one of the carried ones, so a test
        // for non-zero would count one too few.
        for (const ItemRecord& item : roster.Record(kPlayer).Items) count += item.Id != -1;
        return count;
    }

    static constexpr int kCompanion = 30;
    static constexpr int kCarried[] = {0, 93, 437};
};

// The expected names and slots are gathered from the bag itself in slot order, so the test does
// not depend on which slots the items were given.
TEST_F(ItemSortTest, TheBagAndThePartyAreListedInOrder)
{
    EXPECT_EQ(Run([&](CItemSortDlg& dialog) {
                  EXPECT_EQ(dialog.m_nOwner, kPlayer);
                  std::vector<std::string> expected;
                  std::vector<int> slots;
                  for (int slot = 0; slot < 16; ++slot) {
                      const ItemRecord& item = roster.Record(kPlayer).Items[slot];
                      if (item.Id == -1) continue;
                      CString name;
                      items.FormatItemName(name, item);
                      expected.push_back(name.GetString());
                      slots.push_back(slot);
                  }
                  ASSERT_EQ(expected.size(), 3u);
                  EXPECT_EQ(Texts(dialog, kItems), expected);
                  EXPECT_EQ(std::vector<int>(dialog.m_ItemRows, dialog.m_ItemRows + dialog.m_nItemCount), slots);
                  // The three items take rows 0 to 2, and the entry after the last row must read
                  // -1, not an old slot.
                  EXPECT_EQ(dialog.m_ItemRows[3], -1);
                  ChooseRow(&dialog, kItems, 2);
                  // Choosing a row stores the bag slot behind it, not the row number.
                  EXPECT_EQ(dialog.m_nItem, slots[2]);

                  EXPECT_EQ(Texts(dialog, kTargets),
                            (std::vector<std::string>{roster.GetName(kPlayer).GetString(),
                                                      roster.GetName(kCompanion).GetString()}));
                  // The target rows hold roster indexes, the player first and then the companion,
                  // closed by -1 like the item rows.
                  EXPECT_EQ(dialog.m_TargetRows[0], kPlayer);
                  EXPECT_EQ(dialog.m_TargetRows[1], kCompanion);
                  EXPECT_EQ(dialog.m_TargetRows[2], -1);
                  ChooseRow(&dialog, kTargets, 1);
                  EXPECT_EQ(dialog.m_nTarget, kCompanion);
              }),
              IDOK);
    EXPECT_EQ(CarriedCount(), 3);  // "結束" alone frees nothing
}

TEST_F(ItemSortTest, ExplainingShowsTheChosenItemOnly)
{
    Run([&](CItemSortDlg& dialog) {
        ClickButton(&dialog, kExplain);  // nothing chosen
        EXPECT_FALSE(Logged("ExplainItem(437)"));
        const int row = RowOf(dialog, 437);
        ASSERT_GE(row, 0);
        ChooseRow(&dialog, kItems, row);
        ClickButton(&dialog, kExplain);
        EXPECT_TRUE(Logged("ExplainItem(437)"));
        // The button has already logged this same entry; without clearing, the double click would
        // pass even if it did nothing.
        testing_support::CallLog().clear();
        DoubleClickRow(&dialog, kItems, row);
        EXPECT_TRUE(Logged("ExplainItem(437)"));
    });
}

TEST_F(ItemSortTest, DiscardingAsksFirstAndRebuildsTheLists)
{
    Run([&](CItemSortDlg& dialog) {
        ClickButton(&dialog, kDiscard);  // nothing chosen: no question, a refresh all the same
        EXPECT_FALSE(Logged("AskYesNo(要捨棄嗎？)"));
        EXPECT_TRUE(Logged("RefreshWindows(4096)"));

        testing_support::CallLog().clear();
        ChooseRow(&dialog, kItems, RowOf(dialog, 0));
        // A target is chosen as well, so that its return to -1 after the discard can be seen.
        ChooseRow(&dialog, kTargets, 0);
        // Answering no keeps the item, yet the windows are refreshed all the same.
        test.screen.answers = {false};
        ClickButton(&dialog, kDiscard);
        EXPECT_TRUE(Logged("AskYesNo(要捨棄嗎？)"));
        EXPECT_TRUE(Logged("RefreshWindows(4096)"));
        EXPECT_EQ(CarriedCount(), 3);

        testing_support::CallLog().clear();
        test.screen.answers = {true};
        // No row is chosen again here, so the discard succeeds only if the selection outlived the
        // refusal.
        ClickButton(&dialog, kDiscard);
        EXPECT_EQ(CarriedCount(), 2);
        EXPECT_FALSE(roster.HasItem(kPlayer, 0, 1));
        EXPECT_EQ(dialog.m_nItemCount, 2);
        EXPECT_EQ(Rows(dialog, kItems), 2);
        EXPECT_EQ(Rows(dialog, kTargets), 2);
        // The rebuilt lists have new rows, so an old selection could point at another item; both
        // selections go back to -1.
        EXPECT_EQ(dialog.m_nItem, -1);
        EXPECT_EQ(dialog.m_nTarget, -1);
        EXPECT_TRUE(Logged("RefreshWindows(4096)"));
    });
    EXPECT_GE(roster.FindFreeItemSlot(kPlayer), 0);
}

TEST_F(ItemSortTest, DuringTrainingAnItemGoesWithoutAQuestionOrARefresh)
{
    // Set before the dialog opens. The log is read after it has closed, so the closing must not
    // refresh the windows either.
    TrainingInProgress = 1;
    Run([&](CItemSortDlg& dialog) {
        ChooseRow(&dialog, kItems, RowOf(dialog, 93));
        ClickButton(&dialog, kDiscard);
    });
    EXPECT_EQ(CarriedCount(), 2);
    EXPECT_FALSE(roster.HasItem(kPlayer, 93, 1));
    EXPECT_FALSE(Logged("AskYesNo(要捨棄嗎？)"));
    EXPECT_FALSE(Logged("RefreshWindows(4096)"));
}

TEST_F(ItemSortTest, AFailedUseKeepsTheItemAndRebuildsTheLists)
{
    Run([&](CItemSortDlg& dialog) {
        ClickButton(&dialog, kUse);  // nothing chosen: nothing at all
        EXPECT_FALSE(Logged("RefreshWindows(4096)"));
        ChooseRow(&dialog, kItems, 1);
        ChooseRow(&dialog, kTargets, 1);
        ClickButton(&dialog, kUse);  // no battle to use it in: the use fails
        EXPECT_EQ(CarriedCount(), 3);
        // The selection is dropped even though the item stayed, because a failed use rebuilds the
        // lists too.
        EXPECT_EQ(dialog.m_nItem, -1);
        EXPECT_EQ(dialog.m_nTarget, -1);
        EXPECT_EQ(Rows(dialog, kItems), 3);
        EXPECT_TRUE(Logged("RefreshWindows(4096)"));
    });
}

// With the battle object in place an item is used for real.
class ItemSortUseTest : public ItemSheetTest {};

// A use that moves the bag's items about: the item used up is found again by
// what it is, and nothing else leaves the bag.
TEST_F(ItemSortUseTest, AUsedUpItemIsFoundAgainWhenTheUseMovedTheBag)
{
    constexpr int kShortSword = 1;
    constexpr int kYouthPill = 260;  // tells the player what it did
    // Sword in slot 0 and pill in slot 1: row 1 below is then the pill, and the swap of slots 0
    // and 1 exchanges exactly these two.
    ASSERT_EQ(Give(kPlayer, kShortSword), 0);
    ASSERT_EQ(Give(kPlayer, kYouthPill), 1);
    CharRecord& player = roster.Record(kPlayer);
    bool moved = false;
    CItemSortDlg dialog;
    AnswerNextModal([&](CWnd* window) {
        ChooseRow(&dialog, kItems, 1);
        ChooseRow(&dialog, kTargets, 0);
        // The bag is turned round while the use tells its result.
        testing_support::CallHook() = [&](const std::string&) {
            // The hook may be called more than once, and a second swap would put the bag back in
            // its first order.
            if (moved) return;
            std::swap(player.Items[0], player.Items[1]);
            moved = true;
        };
        ClickButton(&dialog, kUse);
        // The hook holds references to locals of this test, so it is taken away before they go out
        // of scope.
        testing_support::CallHook() = nullptr;
        ClickButton(window, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    ASSERT_TRUE(moved);
    // After the swap the pill lies in slot 0 and the sword in slot 1. Emptying the remembered slot
    // 1 would lose the sword and keep the pill.
    EXPECT_EQ(SlotOf(kPlayer, kYouthPill), -1);
    EXPECT_NE(SlotOf(kPlayer, kShortSword), -1);
}

TEST_F(ItemSortTest, EscapeAndTheCloseBoxEndTheDialog)
{
    // Both ways out must return IDCANCEL, unlike the button, and leave the bag as it was.
    for (bool closeBox : {false, true}) {
        CItemSortDlg dialog;
        AnswerNextModal([&](CWnd* window) {
            if (closeBox) {
                ClickCloseBox(window);
            } else {
                PressKeyIn(window, 0x1B);
            }
        });
        EXPECT_EQ(dialog.DoModal(), IDCANCEL) << closeBox;
    }
    EXPECT_EQ(CarriedCount(), 3);
}

}  // namespace
