// The character detail popup on the offscreen display: its place and size,
// the page buttons, what each page draws, the page kept from one opening to
// the next, and the charts' pixels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "game/char_enums.h"
#include "partyporter/char_detail_wnd.h"
#include "platform/geometry.h"
#include "platform/testing/dialog_probe.h"
#include "platform/wait.h"
#include "tests/partyporter/detail_fixture.h"

namespace partyporter_tests {
namespace {

using platform_testing::PixelOf;

TEST_F(DetailWndTest, ItOpensAtTheOwnersClientCornerInUnitsOfTheSystemFont)
{
    EXPECT_FALSE(popup.IsOpen());
    Open(kFirst);
    ASSERT_TRUE(popup.IsOpen());
    EXPECT_EQ(popup.GetSlot(), kFirst);
    EXPECT_EQ(popup.GetRoster(), &roster);
    EXPECT_EQ(platform_testing::CaptionText(&popup), "詳細情報");
    platform::RECT window{}, client{};
    popup.GetWindowRect(&window);
    popup.GetClientRect(&client);
    const platform::SIZE outer = popup.GetOuterSize(232, 336);
    EXPECT_EQ(window.left, 100);
    EXPECT_EQ(window.top, 80);
    EXPECT_EQ(window.right - window.left, outer.cx);
    EXPECT_EQ(window.bottom - window.top, outer.cy);
    EXPECT_EQ(client.right, popup.UnitsToPixelsX(232));
    EXPECT_EQ(client.bottom, popup.UnitsToPixelsY(336));
    EXPECT_GE(popup.paints, 1);

    popup.Close();
    EXPECT_FALSE(popup.IsOpen());
    popup.Close();  // closing a closed popup does nothing

    // The main dialog's end deletes the object with its window open.
    auto* other = new CCharDetailWnd;
    other->Show(&owner, kSecond, &roster);
    ASSERT_TRUE(other->IsOpen());
    delete other;
    PumpPendingMessages();
    EXPECT_EQ(platform_testing::VisibleTopLevelWindows().size(), 1u);  // the owner
}

TEST_F(DetailWndTest, EachPageButtonIsDisabledWhileItsPageShows)
{
    Open(kFirst);
    EXPECT_EQ(PageShown(), CCharDetailWnd::PageStatus);
    EXPECT_TRUE(platform_testing::IsControlEnabled(&popup, CCharDetailWnd::IDC_CLOSE_DETAIL));
    struct Step {
        int button;
        int page;
    };
    const Step steps[] = {
        {CCharDetailWnd::IDC_ITEM_PAGE1, CCharDetailWnd::PageItems1},
        {CCharDetailWnd::IDC_ITEM_PAGE1, CCharDetailWnd::PageItems1},  // disabled: nothing
        {CCharDetailWnd::IDC_ITEM_PAGE2, CCharDetailWnd::PageItems2},
        {CCharDetailWnd::IDC_STATUS_PAGE, CCharDetailWnd::PageStatus},
        {CCharDetailWnd::IDC_ITEM_PAGE2, CCharDetailWnd::PageItems2},
    };
    for (const Step& step : steps) {
        Press(step.button);
        EXPECT_EQ(PageShown(), step.page) << step.button;
        EXPECT_TRUE(platform_testing::IsControlEnabled(&popup, CCharDetailWnd::IDC_CLOSE_DETAIL));
        // The status page's labels show on it alone.
        EXPECT_EQ(Find("體力") != nullptr, step.page == CCharDetailWnd::PageStatus) << step.button;
    }
}

TEST_F(DetailWndTest, TheStatusPageShowsEveryLabelAndValueInItsPlace)
{
    Open(kFirst);
    // Agility 71 with 4 from equipment: evasion 25, level 8; attack 91: 10;
    // defence 45: 5.
    std::vector<DrawnLabel> expected = {
        {8, 32, "性別", true},       {8, 56, "年齡", true},         {136, 32, "性格", true},
        {8, 8, "流浪的", true},       {112, 8, "艾莉絲", true},      {48, 32, "女", false},
        {48, 56, "23", false},       {8, 88, "體力", true},         {48, 88, "145", false},
        {88, 88, "膂力", true},       {128, 88, " 62", false},      {160, 88, "聰敏", true},
        {200, 88, " 71", false},     {8, 112, "魔力", true},        {48, 112, " 38", false},
        {88, 112, "智力", true},      {128, 112, " 55", false},     {160, 112, "魅力", true},
        {200, 112, " 80", false},    {8, 144, "一般戰鬥力", true},   {40, 168, "攻擊", true},
        {80, 168, "10", false},      {104, 168, "防禦", true},      {144, 168, " 5", false},
        {168, 168, "回避", true},     {208, 168, " 8", false},      {8, 194, "魔法攻擊力", true},
        {128, 194, "魔法防禦力", true}, {8, 280, "所有金", true},       {64, 280, "   123456 G", false},
    };
    std::vector<DrawnLabel> drawn = popup.labels;
    std::sort(expected.begin(), expected.end());
    std::sort(drawn.begin(), drawn.end());
    EXPECT_EQ(drawn, expected);

    // The other character: a man of 41 whose levels are all 1.
    Open(kSecond);
    ASSERT_NE(Find("男"), nullptr);
    EXPECT_EQ(Find("大衛")->x, 112);
    EXPECT_EQ(Find("41")->y, 56);
    EXPECT_EQ(std::count_if(popup.labels.begin(), popup.labels.end(), [](const DrawnLabel& l) { return l.text == " 1"; }),
              3);
    EXPECT_NE(Find("        0 G"), nullptr);
}

TEST_F(DetailWndTest, NineItemsShowEightOnTheFirstItemPageAndTheNinthAloneOnTheSecond)
{
    const std::vector<std::string> names = GiveItems(kFirst, 9);
    ASSERT_EQ(names.size(), 9u);
    EXPECT_NE(names[8].find(" +3"), std::string::npos);
    Open(kFirst);

    Press(CCharDetailWnd::IDC_ITEM_PAGE1);
    for (int k = 0; k < 8; ++k) {
        const DrawnLabel* label = Find(names[static_cast<size_t>(k)]);
        ASSERT_NE(label, nullptr) << k;
        EXPECT_EQ(label->x, 16);
        EXPECT_EQ(label->y, 104 + 24 * k);
        EXPECT_FALSE(label->emphasis);
    }
    EXPECT_EQ(Find(names[8]), nullptr);
    EXPECT_EQ(Find("體力"), nullptr);
    EXPECT_NE(Find("艾莉絲"), nullptr);  // the head of every page

    Press(CCharDetailWnd::IDC_ITEM_PAGE2);
    std::vector<DrawnLabel> rows;
    for (const DrawnLabel& l : popup.labels)
        if (l.y >= 100) rows.push_back(l);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0], (DrawnLabel{16, 104, names[8], false}));
    // Every box is framed, filled or not: light grey at the left edge of each.
    for (int k = 0; k < 8; ++k) EXPECT_EQ(PixelOf(&popup, popup.UnitsToPixelsX(8), popup.UnitsToPixelsY(110 + 24 * k)), 0xC0C0C0u) << k;
}

TEST_F(DetailWndTest, ThePageStaysWhenThePopupClosesAndOpensAgain)
{
    Open(kFirst);
    Press(CCharDetailWnd::IDC_ITEM_PAGE2);
    Press(CCharDetailWnd::IDC_CLOSE_DETAIL);
    EXPECT_FALSE(popup.IsOpen());
    EXPECT_EQ(popup.GetSlot(), kFirst);

    Open(kSecond);
    ASSERT_TRUE(popup.IsOpen());
    EXPECT_EQ(PageShown(), CCharDetailWnd::PageItems2);
    EXPECT_NE(Find("大衛"), nullptr);
    EXPECT_EQ(Find("體力"), nullptr);
}

TEST_F(DetailWndTest, ShowingAnotherCharacterWhileOpenRepaintsOnTheSamePage)
{
    Open(kFirst);
    Press(CCharDetailWnd::IDC_ITEM_PAGE1);
    const int paints = popup.paints;
    popup.Show(&owner, kSecond, &roster);  // painted at once
    EXPECT_GT(popup.paints, paints);
    EXPECT_EQ(popup.GetSlot(), kSecond);
    EXPECT_EQ(PageShown(), CCharDetailWnd::PageItems1);
    EXPECT_NE(Find("大衛"), nullptr);
    EXPECT_EQ(Find("艾莉絲"), nullptr);
    EXPECT_EQ(Find("體力"), nullptr);
}

TEST_F(DetailWndTest, TheChartsAreDrawnWithTheMarkerAtThePersonalityPoint)
{
    Open(kSecond);  // order, chaos, good, evil all 50
    auto at = [&](int x, int y) { return PixelOf(&popup, popup.UnitsToPixelsX(x), popup.UnitsToPixelsY(y)); };
    // The marker over the centre (200, 56): its top-left pixel one up and left.
    EXPECT_EQ(at(199, 55), 0x000080u);  // navy corner
    EXPECT_EQ(at(200, 55), 0x00FFFFu);  // cyan edge
    EXPECT_EQ(at(200, 56), 0xFFFFFFu);  // white centre
    EXPECT_EQ(at(201, 57), 0xFFFFFFu);
    EXPECT_EQ(at(202, 58), 0x000080u);
    // The chart around it: white corners, the navy disc, the dark grey cross.
    EXPECT_EQ(at(176, 32), 0xFFFFFFu);
    EXPECT_EQ(at(190, 46), 0x000080u);
    EXPECT_EQ(at(200, 36), 0x808080u);
    EXPECT_EQ(at(180, 56), 0x808080u);
    // The magic attack diamond of 50 each: its top point half way up the box.
    EXPECT_EQ(at(80, 228), 0xFFFF00u);
    EXPECT_EQ(at(80, 252), 0xFFFF00u);

    // Order 100 and good 100: the marker moves up and left onto the circle.
    roster.Record(kSecond).Alignment[AlignOrder] = 100;
    roster.Record(kSecond).Alignment[AlignChaos] = 0;
    roster.Record(kSecond).Alignment[AlignGood] = 100;
    roster.Record(kSecond).Alignment[AlignEvil] = 0;
    Open(kSecond);
    EXPECT_EQ(at(184, 40), 0xFFFFFFu);
    EXPECT_EQ(at(200, 56), 0x808080u);  // the cross shows again at the centre
}

TEST_F(DetailWndTest, ScreenshotOfACharactersStatusAndItems)
{
    const char* folder = std::getenv("VG95_SCREENSHOTS");
    if (!folder) GTEST_SKIP() << "VG95_SCREENSHOTS names no folder";
    GiveItems(kFirst, 11);
    Open(kFirst);
    EXPECT_TRUE(platform_testing::SaveWindowPicture(&popup, std::string(folder) + "/partyporter_detail.png"));
    Press(CCharDetailWnd::IDC_ITEM_PAGE1);
    EXPECT_TRUE(platform_testing::SaveWindowPicture(&popup, std::string(folder) + "/partyporter_detail_items.png"));
}

}  // namespace
}  // namespace partyporter_tests
