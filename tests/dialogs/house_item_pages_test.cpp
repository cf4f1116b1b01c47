// The house's storage and exhibit pages: the slot tables behind the two
// lists after items move, the refusals of a full house and a full bag, and
// the house picture drawn on each move.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/dib_surface.h"
#include "dialogs/house_item_pages.h"
#include "dialogs/shop_sheet.h"
#include "platform/testing/dialog_probe.h"
#include "tests/dialogs/house_fixture.h"
#include "tests/support/call_log.h"
#include "tests/support/run_data.h"

namespace {

// Drives the storage and exhibit pages through simulated list and button input, then compares the
// roster's records, the page's slot tables and the rows on screen. A slot table maps a row to a
// slot, and its selectedId is a slot number, not an item number. House slots keep their places
// when one is emptied, so that table can have gaps, while the bag closes up after a removal. The
// tests fill the roster first and open the house afterwards.
class HouseItemsTest : public HouseTest {
protected:
    // Writes the item straight into the given slot, past the page and its choice of a free place,
    // so a test can leave gaps. An ASSERT in a helper ends only the helper: a record left at -1 is
    // reported, but the calling test goes on.
    void Store(int slot, int id)
    {
        items.GetItemRecord(roster.Storage[slot], id);
        ASSERT_NE(roster.Storage[slot].Id, -1);
    }
    // Copies only the first count entries, so what lies behind them has to be checked on its own,
    // as ids[2] is below.
    static std::vector<int> Slots(const HouseSlotTable& table) { return {table.ids, table.ids + table.count}; }
    static std::vector<int> Slots(const CarriedSlotTable& table) { return {table.ids, table.ids + table.count}; }
};

TEST_F(HouseItemsTest, TakingOutTheMiddleRowSelectsTheRowThatHeldTheNextSlot)
{
    const int player = MakeOwner();
    Store(0, 1);
    Store(5, 13);
    Store(9, 17);
    roster.AddItemById(player, 0, 0);
    CHouseStragePage& page = OpenHouse()->m_stragePage;
    EXPECT_EQ(Slots(page.m_houseSlots), (std::vector<int>{0, 5, 9}));
    EXPECT_EQ(Rows(page, 1025), (std::vector<std::string>{ItemName(1), ItemName(13), ItemName(17)}));
    EXPECT_EQ(Slots(page.m_carriedSlots), (std::vector<int>{0}));

    platform_testing::ChooseRow(&page, 1025, 1);
    EXPECT_EQ(page.m_houseSlots.selectedId, 5);
    testing_support::CallLog().clear();
    platform_testing::ClickButton(&page, 1024);
    EXPECT_EQ(roster.Storage[5].Id, -1);
    EXPECT_EQ(Slots(page.m_houseSlots), (std::vector<int>{0, 9}));
    // The table shrank from three entries to two, and the entry given up is reset to -1 rather
    // than left at 9.
    EXPECT_EQ(page.m_houseSlots.ids[2], -1);
    // The row number stays 1 while the slot behind it changes: with slot 5 gone from {0, 5, 9},
    // row 1 now means slot 9.
    EXPECT_EQ(page.m_houseSlots.selectedRow, 1);
    EXPECT_EQ(page.m_houseSlots.selectedId, 9);
    EXPECT_EQ(List(page, 1025).GetCurSel(), 1);
    EXPECT_EQ(Rows(page, 1008).size(), 2u);
    EXPECT_EQ(Slots(page.m_carriedSlots), (std::vector<int>{0, 1}));

    // The last row taken out leaves nothing chosen.
    platform_testing::DoubleClickRow(&page, 1025, 1);
    EXPECT_EQ(Slots(page.m_houseSlots), (std::vector<int>{0}));
    EXPECT_EQ(page.m_houseSlots.selectedId, -1);
    EXPECT_EQ(page.m_houseSlots.selectedRow, -1);
}

TEST_F(HouseItemsTest, PuttingInTheLastItemLeavesTheBagEmptyAndNothingChosen)
{
    const int player = MakeOwner();
    roster.AddItemById(player, 1, 0);
    roster.AddItemById(player, 13, 0);
    CHouseStragePage& page = OpenHouse()->m_stragePage;
    // Nothing chosen: the buttons do nothing.
    platform_testing::ClickButton(&page, 1023);
    platform_testing::ClickButton(&page, 1024);
    EXPECT_EQ(Rows(page, 1008).size(), 2u);
    EXPECT_EQ(Rows(page, 1025).size(), 0u);

    platform_testing::ChooseRow(&page, 1008, 0);
    platform_testing::ClickButton(&page, 1023);
    // The bag closed up: the second item is now in row 0 and stays chosen.
    EXPECT_EQ(Rows(page, 1008), (std::vector<std::string>{ItemName(13)}));
    EXPECT_EQ(page.m_carriedSlots.selectedRow, 0);
    EXPECT_EQ(page.m_carriedSlots.selectedId, 0);
    EXPECT_EQ(Rows(page, 1025), (std::vector<std::string>{ItemName(1)}));
    // No row is chosen anew: this click relies on the selection that passed to the second item.
    platform_testing::ClickButton(&page, 1023);
    EXPECT_TRUE(Rows(page, 1008).empty());
    EXPECT_EQ(page.m_carriedSlots.selectedId, -1);
    EXPECT_EQ(page.m_carriedSlots.selectedRow, -1);
    EXPECT_EQ(Slots(page.m_houseSlots), (std::vector<int>{0, 1}));
    EXPECT_EQ(roster.Record(player).Items[0].Id, -1);
}

TEST_F(HouseItemsTest, AFullHouseAndAFullBagRefuseAndChangeNeitherList)
{
    const int player = MakeOwner(0);
    // This size of house holds 32 items in each list and the bag holds 16, so both lists and the
    // bag start without a free place.
    for (int slot = 0; slot < 32; ++slot) {
        Store(slot, 1);
        items.GetItemRecord(roster.Exhibit[slot], 13);
    }
    for (int i = 0; i < 16; ++i) roster.AddItemById(player, 17, 0);
    CShopSheet* sheet = OpenHouse();
    // Both pages are used through their common base, so one loop body serves the two; tab, control
    // numbers and refusal text come from the table.
    const struct {
        CHouseItemsPage& page;
        Tab tab;
        int houseList, bagList, putIn, takeOut;
        const char* full;
    } cases[] = {
        {sheet->m_stragePage, kStorage, 1025, 1008, 1023, 1024, "ShowInfoBox(確定|再多就不能保管了。)"},
        {sheet->m_exhibitPage, kExhibit, 1026, 1027, 1028, 1029, "ShowInfoBox(確定|再多就不能陳列了。)"},
    };
    for (const auto& c : cases) {
        ShowTab(sheet, c.tab, c.page);
        ASSERT_EQ(Rows(c.page, c.houseList).size(), 32u);
        // Both pages show the same bag, so the second round starts from 16 only if the first one
        // moved nothing.
        ASSERT_EQ(Rows(c.page, c.bagList).size(), 16u);
        testing_support::CallLog().clear();
        platform_testing::ChooseRow(&c.page, c.bagList, 3);
        platform_testing::ClickButton(&c.page, c.putIn);
        EXPECT_EQ(Calls("Show"), (std::vector<std::string>{c.full}));
        platform_testing::ChooseRow(&c.page, c.houseList, 4);
        platform_testing::ClickButton(&c.page, c.takeOut);
        EXPECT_TRUE(Logged("ShowCannotAddMore"));
        EXPECT_EQ(Rows(c.page, c.houseList).size(), 32u);
        EXPECT_EQ(Rows(c.page, c.bagList).size(), 16u);
        // With no gaps in either list, rows 4 and 3 stand for slots 4 and 3; a refusal keeps both
        // selections.
        EXPECT_EQ(c.page.m_houseSlots.selectedId, 4);
        EXPECT_EQ(c.page.m_carriedSlots.selectedId, 3);
    }
    EXPECT_EQ(roster.Storage[4].Id, 1);
    EXPECT_EQ(roster.Exhibit[4].Id, 13);
}

TEST_F(HouseItemsTest, TheExhibitPageMovesItemsToTheShelvesAndBack)
{
    const int player = MakeOwner(1);
    roster.AddItemById(player, 13, 0);
    CShopSheet* sheet = OpenHouse();
    CHouseExhibitPage& page = ShowTab(sheet, kExhibit, sheet->m_exhibitPage);
    platform_testing::DoubleClickRow(&page, 1027, 0);
    EXPECT_EQ(roster.Exhibit[0].Id, 13);
    EXPECT_EQ(roster.Storage[0].Id, -1);
    EXPECT_EQ(Rows(page, 1026), (std::vector<std::string>{ItemName(13)}));
    EXPECT_TRUE(Rows(page, 1027).empty());
    platform_testing::DoubleClickRow(&page, 1026, 0);
    EXPECT_EQ(roster.Exhibit[0].Id, -1);
    EXPECT_EQ(roster.Record(player).Items[0].Id, 13);
    EXPECT_EQ(Rows(page, 1027), (std::vector<std::string>{ItemName(13)}));
}

TEST_F(HouseItemsTest, ThePictureOfTheHouseIsDrawnAgainAfterEachPutAndTake)
{
    testing_support::InRunFolder runFolder;  // the house pictures and the item icons
    CDibSurface icons{383, nullptr, nullptr, true};
    CDibSurface picture{624, 336, nullptr, nullptr};
    test.game.m_pSurface[4] = &icons;
    test.game.m_pVisualSurface = &picture;
    constexpr int kWiped = 7;
    const auto pixels = [](const CDibSurface& surface) {
        std::string all;
        for (int y = 0; y < surface.Height(); ++y)
            all.append(reinterpret_cast<const char*>(surface.Row(y)), surface.Width());
        return all;
    };
    // The storage as the player should see it now, drawn apart.
    const auto expected = [&] {
        // The drawing goes to m_pVisualSurface, so the local surface takes its place for one call.
        // The picture has to be put back before work goes out of scope and before the page draws
        // again.
        CDibSurface work{624, 336, nullptr, nullptr};
        work.FillRect({0, 0, 624, 336}, kWiped);
        test.game.m_pVisualSurface = &work;
        roster.DrawHouseItems(0);
        test.game.m_pVisualSurface = &picture;
        return pixels(work);
    };
    const int player = MakeOwner();
    roster.AddItemById(player, 1, 0);
    CHouseStragePage& page = OpenHouse()->m_stragePage;
    const std::string empty = expected();

    // Wiping proves the redraw: without one the picture would stay filled with kWiped and differ
    // from the expected drawing.
    picture.FillRect({0, 0, 624, 336}, kWiped);
    platform_testing::DoubleClickRow(&page, 1008, 0);  // put in
    ASSERT_NE(roster.Storage[0].Id, -1);
    const std::string stored = expected();
    EXPECT_NE(stored, empty);  // the item's icon is in the picture
    // EXPECT_TRUE on the comparison keeps a mismatch from printing two strings of 624 * 336 =
    // 209664 bytes.
    EXPECT_TRUE(pixels(picture) == stored);

    picture.FillRect({0, 0, 624, 336}, kWiped);
    platform_testing::DoubleClickRow(&page, 1025, 0);  // taken out again
    ASSERT_EQ(roster.Storage[0].Id, -1);
    // Compared with the drawing made before the item was put in, so an icon left behind would
    // show.
    EXPECT_TRUE(pixels(picture) == empty);
    // Both surfaces end with this body while the fixture lives on, so the game must not keep
    // pointers to them.
    test.game.m_pVisualSurface = nullptr;
    test.game.m_pSurface[4] = nullptr;
}

}  // namespace
