/*
 * Checks that menu commands and tool buttons have text for the status bar, and that fixed string
 * numbers give the expected captions. The menu test walks each loaded menu down through its popups
 * and looks up every command's string; the button test needs a started game in town.
 */
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "platform/menu.h"
#include "platform/string_table.h"
#include "platform/testing/frame_probe.h"
#include "platform/win_types.h"
#include "resources/vg95_menus.h"
#include "tests/shell/frame_fixture.h"

using namespace platform;

namespace {

// The status-bar prompt of a command: the first line of its string.
std::string Prompt(UINT id)
{
    // A number without a string becomes an empty prompt, which the callers report as a failure.
    const char* text = FindString(id);
    const std::string whole = text ? text : "";
    // Without a newline, find gives npos and substr keeps the whole string; "a\nb" gives "a".
    return whole.substr(0, whole.find('\n'));
}

void ExpectPrompts(const CMenu& menu, UINT menuId)
{
    for (const CMenu::Item& item : menu.Items()) {
        // The outer menu's number is passed down, so a failure deep in a popup still names the
        // menu loaded.
        if (item.popup) ExpectPrompts(*item.popup, menuId);
        if (item.id != 0) {
            EXPECT_FALSE(Prompt(item.id).empty()) << "menu " << menuId << ", command " << item.id;
        }
    }
}

TEST(CommandPrompts, EveryMenuCommandHasAStatusBarPrompt)
{
    resources::InstallVg95Menus();
    for (UINT id : {128u, 129u, 130u, 131u}) {
        CMenu menu;
        ASSERT_TRUE(menu.LoadMenu(id));
        ExpectPrompts(menu, id);
    }
    // The party members' entries of the window menu, added while playing.
    for (UINT id = 32901; id <= 32913; ++id) {
        if (id != 32907) {
            EXPECT_FALSE(Prompt(id).empty()) << id;
        }
    }
}

TEST_F(FrameTest, ToolBarAndPaletteButtonsShowATipAndAPrompt)
{
    Start();
    EnterTown();  // the game's tool bar and the town palette
    const auto buttons = platform_testing::ToolButtons();
    // Asserted, since front() below needs a non-empty list.
    ASSERT_GE(buttons.size(), 20u);
    for (const auto& button : buttons) {
        EXPECT_FALSE(button.tip.empty());
        EXPECT_FALSE(button.prompt.empty());
        EXPECT_EQ(button.tip.find('\n'), std::string::npos);
        EXPECT_EQ(button.prompt.find('\n'), std::string::npos);
    }
    EXPECT_EQ(buttons.front().tip, u8"視訊視窗");
    EXPECT_EQ(buttons.front().prompt, u8"開啟視訊視窗");
}

}  // namespace

namespace {

TEST(StringTable, CaptionsOfThePictureWindowAndTheFacilities)
{
    EXPECT_STREQ(FindString(132), "視訊視窗");  // the picture window and the yes/no question
    EXPECT_STREQ(FindString(1073), "打招呼");
    const char* const facilities[] = {"旅館", "武器店", "道具店", "寺院", "訓練所", "裝備", "情報屋",
                                      "房子", "移動", "前往洞窟", "使用魔法", "使用道具", "接近探險家", "廣場",
                                      "交付道具", "旅館", "跟伙伴打招呼", "王立武器商", "流動商人"};
    // 33100 reads entry 0 and 33118 entry 18, the last, so range and list must change together.
    for (UINT id = 33100; id <= 33118; ++id) EXPECT_STREQ(FindString(id), facilities[id - 33100]) << id;
}

}  // namespace
