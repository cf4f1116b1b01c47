/*
 * Checks how a window's outer size is worked out from its client size, style, caption and borders,
 * and how client sizes convert to and from font units. Fields hold -1 until a size is given.
 */
#include "base/wnd_sizer.h"

#include <gtest/gtest.h>

namespace {

TEST(CWndSizer, EveryFieldIsUnsetUntilASizeIsGiven)
{
    const CWndSizer sizer(1);
    EXPECT_EQ(sizer.m_nOuterWidth, -1);
    EXPECT_EQ(sizer.m_nClientHeight, -1);
    EXPECT_EQ(sizer.m_nUnitWidth, -1);
}

TEST(CWndSizer, AddsCaptionBordersAndEdgesByStyle)
{
    // A caption or border of -1 means the system's value. For the child frame that gives 624 + 10
    // = 634 by 19 + 10 + 336 = 365.
    struct Case {
        int style, width, height, caption, borderWidth, borderHeight;
        int outerWidth, outerHeight;
    };
    // System metrics: caption 19, border 1, edge 2.
    const Case cases[] = {
        {1, 624, 336, -1, -1, -1, 624 + 2 * (1 + 4), 19 + 2 * (1 + 4) + 336},  // child frame: edges twice
        {0, 280, 208, -1, -1, -1, 280 + 2 * (1 + 2), 19 + 2 * (1 + 2) + 208},  // popup
        {0, 624, 336, 0, -1, -1, 624 + 2, 336 + 2},                            // no caption: no edges
        {1, 100, 50, 25, 3, 4, 106, 25 + 8 + 50},                              // given borders: no edges
    };
    for (const Case& c : cases) {
        CWndSizer sizer(c.style);
        sizer.SetClientSize(c.width, c.height, c.caption, c.borderWidth, c.borderHeight);
        EXPECT_EQ(sizer.m_nOuterWidth, c.outerWidth) << c.width;
        EXPECT_EQ(sizer.m_nOuterHeight, c.outerHeight) << c.width;
        EXPECT_EQ(sizer.m_nOuterLeft, 0);
        EXPECT_EQ(sizer.m_nClientWidth, c.width);
    }
}

TEST(CWndSizer, FontUnitsAreSixteenthsOfTheWidthAndThirtySecondsOfTheHeight)
{
    CWndSizer sizer;
    sizer.SetClientSizeInFontUnits(754, 96, -1, -1, -1);  // the 8 x 16 system font
    EXPECT_EQ(sizer.m_nClientWidth, 754 * 8 / 16);
    // 96 units * 16 pixels / 32 = 48.
    EXPECT_EQ(sizer.m_nClientHeight, 48);
    EXPECT_EQ(sizer.m_nOuterWidth, 377 + 6);

    sizer.SetClientSize(300, 100, -1, -1, -1);
    // The division comes first: 300 / 8 = 37 and 37 * 16 = 592, not 600. Converting back would
    // give 296 pixels.
    EXPECT_EQ(sizer.m_nUnitWidth, 300 / 8 * 16);  // truncated
    EXPECT_EQ(sizer.m_nUnitHeight, 100 / 16 * 32);
}

}  // namespace
