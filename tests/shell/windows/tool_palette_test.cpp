#include <gtest/gtest.h>

#include "platform/geometry.h"
#include "platform/testing/frame_probe.h"
#include "platform/tool_bar.h"
#include "platform/win_types.h"
#include "shell/mv_tool_bar.h"
#include "tests/shell/windows/test_windows.h"

using namespace platform;

namespace {

using ToolPaletteTest = windows_tests::WindowsTest;

TEST_F(ToolPaletteTest, ColumnsWrapAfterEveryNthButton)
{
    CToolPaletteBar palette;
    ASSERT_TRUE(palette.CreatePalette(&frame));
    const UINT ids[10] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    palette.SetButtons(ids, 10);
    palette.SetColumns(3);
    for (int i = 0; i < 10; ++i) {
        const bool wraps = (palette.GetButtonStyle(i) & TBBS_WRAPPED) != 0;
        EXPECT_EQ(wraps, i == 2 || i == 5 || i == 8) << i;
    }
    palette.SetColumns(2);
    EXPECT_FALSE(palette.GetButtonStyle(2) & TBBS_WRAPPED);
    EXPECT_TRUE(palette.GetButtonStyle(3) & TBBS_WRAPPED);
}

// Each new set of buttons, new columns or new sizes lays the palette out
// afresh: the buttons it had before leave it at once, none stays behind the
// new ones in the same place.
TEST_F(ToolPaletteTest, ALaidOutPaletteHoldsOnlyItsCurrentButtons)
{
    CToolPaletteBar palette;
    ASSERT_TRUE(palette.CreatePalette(&frame));
    const UINT ids[4] = {1, 2, 3, 4};
    palette.SetButtons(ids, 4);
    palette.SetColumns(2);
    palette.SetSizes(SIZE{31, 30}, SIZE{24, 24});
    palette.SetButtons(ids, 3);
    palette.SetColumns(2);
    EXPECT_EQ(platform_testing::ToolButtons().size(), 3u);
    RECT first, second, third;
    palette.GetItemRect(0, &first);
    palette.GetItemRect(1, &second);
    palette.GetItemRect(2, &third);
    EXPECT_EQ(second.top, first.top);
    EXPECT_GT(second.left, first.left);
    EXPECT_GT(third.top, first.top);
}

// A new palette floats first at the top left of the frame's client area,
// where it stood as a bar of the frame; later it stays where it was put.
TEST_F(ToolPaletteTest, ANewPaletteFloatsAtTheTopLeftOfTheFramesClientArea)
{
    frame.MoveWindow(120, 80, 800, 600);
    CToolPaletteBar palette;
    ASSERT_TRUE(palette.CreatePalette(&frame));
    const UINT ids[3] = {1, 2, 3};
    palette.SetButtons(ids, 3);
    POINT client{0, 0};
    frame.ClientToScreen(&client);
    RECT place;
    palette.GetWindowRect(&place);
    EXPECT_EQ(place.left, client.x);
    EXPECT_EQ(place.top, client.y);
    palette.FloatAt(POINT{place.left + 40, place.top + 30});
    palette.ShowWindow(true);
    palette.GetWindowRect(&place);
    EXPECT_EQ(place.left, client.x + 40);
    EXPECT_EQ(place.top, client.y + 30);
}

}  // namespace
