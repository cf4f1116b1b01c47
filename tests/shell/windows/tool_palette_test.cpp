#include <gtest/gtest.h>

#include "platform/tool_bar.h"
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

}  // namespace
