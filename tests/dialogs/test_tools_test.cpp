// The test modes' tools: the dungeon list, the new adventurer's item and the
// store page of the equipment sheet.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "adventure/dungeon.h"
#include "dialogs/equip_sheet.h"
#include "dialogs/test_tools.h"
#include "game/screen.h"
#include "platform/controls.h"
#include "platform/cstring.h"
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/testing/dialog_probe.h"
#include "platform/window_styles.h"
#include "resources/vg95_dialogs.h"
#include "tests/dialogs/facility_fixture.h"
#include "tests/support/call_log.h"

namespace {

using namespace platform;
using namespace platform_testing;

// Drives the test dialogs and the equipment sheet by control ids, then checks list rows, the
// dialogs' members and the player's inventory. A modal dialog holds its caller until it closes, so
// its answers are registered before DoModal; the equipment sheet is clicked directly after it
// opens.
class TestToolsTest : public FacilityTest {
protected:
    void SetUp() override
    {
        resources::InstallVg95Dialogs();
        MakePlayerIn(0);
    }
    // The casts are unchecked: dialog must be a CDialog, and list the id of a list box in it.
    std::string Row(CWnd* dialog, int list, int row)
    {
        CString text;
        static_cast<CListBox*>(static_cast<CDialog*>(dialog)->GetDlgItem(list))->GetText(row, text);
        return static_cast<const char*>(text);
    }
    int Rows(CWnd* dialog, int list)
    {
        return static_cast<CListBox*>(static_cast<CDialog*>(dialog)->GetDlgItem(list))->GetCount();
    }
};

TEST_F(TestToolsTest, TheDungeonListHas70NumberedRowsAndOkWaitsForOne)
{
    CTestDungeonDlg dialog;
    AnswerNextModal([&](CWnd* shown) {
        ASSERT_EQ(Rows(shown, 1061), 70);
        // Numbers are padded with blanks to three places. The row is also the dungeon's number, so
        // choosing row 63 gives an m_nChosen of 63.
        EXPECT_EQ(Row(shown, 1061, 0), "  0:" + std::string(CDungeon::GetDungeonName(0)));
        EXPECT_EQ(Row(shown, 1061, 69), " 69:" + std::string(CDungeon::GetDungeonName(69)));
        ClickButton(shown, IDOK);
        EXPECT_TRUE(IsWindowUsable(shown));  // nothing chosen: still open
        ChooseRow(shown, 1061, 63);
        ClickButton(shown, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_nChosen, 63);
}

TEST_F(TestToolsTest, TheItemDialogGivesOnlyACatalogueItem)
{
    // Nothing typed, 446 and -1 leave the inventory as it was, with 10 in the first slot. The
    // twenty nines exceed even 64 bits and are expected to end as item 0, which is given like any
    // other; 20 gives item 20.
    const struct {
        const char* typed;  // nullptr: nothing typed
        int expectedFirst;  // the first slot's id afterwards
    } cases[] = {{nullptr, 10}, {"446", 10}, {"-1", 10}, {"99999999999999999999", 0}, {"20", 20}};
    for (const auto& c : cases) {
        roster.ClearInventory(kPlayer);
        roster.AddItemById(kPlayer, 10, 0);
        roster.AddItemById(kPlayer, 11, 0);
        CTestItemDlg dialog;
        AnswerNextModal([&](CWnd* shown) {
            EXPECT_EQ(CaptionText(shown), "DEBUG::道具選擇");
            if (c.typed) static_cast<CDialog*>(shown)->SetDlgItemText(1034, c.typed);
            ClickButton(shown, IDOK);
        });
        // The dialog closes with IDOK for refused input too, so a refusal shows only in the
        // inventory after GiveTo.
        ASSERT_EQ(dialog.DoModal(), IDOK);
        dialog.GiveTo(kPlayer);
        EXPECT_EQ(roster.Record(kPlayer).Items[0].Id, c.expectedFirst) << (c.typed ? c.typed : "(none)");
        // A given item replaces the whole inventory, so the second slot goes from 11 to -1; a
        // refused one leaves 11 there.
        const bool replaced = c.expectedFirst != 10;
        EXPECT_EQ(roster.Record(kPlayer).Items[1].Id, replaced ? -1 : 11) << (c.typed ? c.typed : "(none)");
    }
}

TEST_F(TestToolsTest, TheStorePageFollowsTheTestFlagAndGivesAndTakes)
{
    CEquipSheet* sheet = OpenEquipment();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(sheet->GetPageCount(), 1);
    // The sheet is closed before the names change and opened anew afterwards, when it must have
    // the second page.
    windows->CloseWindow(WND_EQUIP);

    std::strcpy(world.WorldName, "R8P2WOL");  // the test mode of the item picker
    std::strcpy(roster.Record(kPlayer).Name, "GoodsScan@@@");
    roster.AddItemById(kPlayer, 20, 0);
    sheet = OpenEquipment();
    ASSERT_NE(sheet, nullptr);
    ASSERT_EQ(sheet->GetPageCount(), 2);
    EXPECT_EQ(std::string(sheet->GetPage(1)->GetTabCaption()), "立方體");
    ClickTab(sheet, 1);
    CDebugGiveTake& page = sheet->m_giveTakePage;
    EXPECT_EQ(page.m_nOwnerRowCount, 1);
    EXPECT_GT(page.m_nStoreRowCount, 400);
    EXPECT_EQ(Row(&page, 1058, 0).substr(0, 4), "000:");

    ChooseRow(&page, 1058, 5);
    ClickButton(&page, 1060);  // << 接受
    // The item 20 added above and the one just taken from the store. Each transfer also resets the
    // selection it used to -1.
    EXPECT_EQ(page.m_nOwnerRowCount, 2);
    EXPECT_EQ(page.m_nSelectedItem, -1);
    ChooseRow(&page, 1057, 0);
    ClickButton(&page, 1059);  // 交付 >>
    EXPECT_EQ(page.m_nOwnerRowCount, 1);
    EXPECT_EQ(page.m_nSelectedSlot, -1);

    while (roster.FindFreeItemSlot(kPlayer) != -1) roster.AddItemById(kPlayer, 20, 0);
    // The inventory was filled directly in the roster, so leaving the page and coming back lets it
    // start from the full bag.
    ClickTab(sheet, 0);
    ClickTab(sheet, 1);
    // Cleared so that the refusal found below comes from this last click.
    testing_support::CallLog().clear();
    ChooseRow(&page, 1058, 5);
    ClickButton(&page, 1060);
    EXPECT_TRUE(Logged("ShowCannotAddMore"));
    windows->CloseWindow(WND_EQUIP);
}

}  // namespace
