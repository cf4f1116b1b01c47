// The frame's menus, tool bar and palette as the player sees them in each
// mode, before any dialog and after the modal loops of a question and of a
// dialog; commands that reach the frame outside their mode; and the palette
// and the keys held while a modal dialog waits.
#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <ostream>
#include <string>
#include <vector>

#include "adventure/dungeon.h"
#include "battle/battle.h"
#include "game/screen.h"
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/testing/dialog_probe.h"
#include "platform/testing/frame_probe.h"
#include "platform/testing/input_probe.h"
#include "platform/win_types.h"
#include "shell/frame_mode.h"
#include "tests/shell/frame_command_fixture.h"
#include "tests/shell/window_manager_double.h"
#include "tests/support/call_log.h"

using namespace platform;

namespace {

std::string Flags(const std::vector<bool>& states)
{
    std::string flags;
    for (bool on : states) flags += on ? '1' : '0';
    return flags;
}

// '1' for each enabled entry, '0' for each greyed one.
struct FrameLook {
    std::string menus;    // the top-level menus
    std::string items;    // the first item of 城鎮, 洞窟 and 戰鬥 (the game menu only)
    std::string toolBar;  // the tool bar's buttons
    std::string palette;  // the palette's buttons; empty while it is hidden

    bool operator==(const FrameLook& other) const
    {
        return menus == other.menus && items == other.items && toolBar == other.toolBar && palette == other.palette;
    }
};

std::ostream& operator<<(std::ostream& out, const FrameLook& look)
{
    return out << "{" << look.menus << " " << look.items << " " << look.toolBar << " " << look.palette << "}";
}

FrameLook Look()
{
    FrameLook look;
    std::vector<bool> states;
    const std::vector<platform_testing::TopMenu> menus = platform_testing::MainMenuBar();
    for (const platform_testing::TopMenu& menu : menus) states.push_back(menu.enabled);
    look.menus = Flags(states);
    states.clear();
    if (menus.size() == 8) {
        for (int menu : {2, 3, 4}) {
            const std::vector<platform_testing::TopMenu> items = platform_testing::OpenedMenuStates({menu});
            states.push_back(!items.empty() && items[0].enabled);
        }
    }
    look.items = Flags(states);
    states.clear();
    for (const platform_testing::ToolButtonState& button : platform_testing::ToolBarButtonStates())
        states.push_back(button.usable);
    look.toolBar = Flags(states);
    states.clear();
    for (const platform_testing::ToolButtonState& button : platform_testing::PaletteButtonStates())
        states.push_back(button.usable);
    look.palette = Flags(states);
    return look;
}

class FrameModesLookTest : public FrameCommandTest {
protected:
    // A modal dialog of the game's templates run to its end: the yes/no
    // question (132, system-modal) or the rest's (173).
    void RunModal(UINT templateId)
    {
        CDialog dialog(templateId, frame);
        platform_testing::AnswerNextModal([](CWnd* shown) { static_cast<CDialog*>(shown)->EndDialog(IDCANCEL); });
        dialog.DoModal();
        EXPECT_EQ(platform_testing::PendingModalAnswers(), 0);
        Pump();
    }

    // Whether the command opened or closed a window.
    bool RanSinceCleared() const
    {
        for (const std::string& call : testing_support::CallLog()) {
            if (call.rfind("OpenWindow", 0) == 0 || call.rfind("CloseWindow", 0) == 0) return true;
        }
        return false;
    }
};

constexpr UINT kQuestion = 132;
constexpr UINT kRestDialog = 173;

TEST_F(FrameModesLookTest, TheMenusAndBarsFollowTheModeBeforeAndAfterEveryModalLoop)
{
    // Tool bar: the window buttons (5), closing the party windows, equipment,
    // magic, items, requests, talk, hand over, separate, approach, formation,
    // keys, share-out (no won items) and rest.
    const struct {
        const char* name;
        int mode;
        FrameLook look;
    } cases[] = {
        {"title", ModeTitle, {"1111", "", "000000000000000000", ""}},
        {"town", ModeTown, {"11100111", "100", "111111111111111100", "110101011"}},
        {"dungeon", ModeDungeon, {"11010111", "010", "111111111111111101", "111111"}},
        {"outside town", ModeOutsideTown, {"11000111", "000", "111111111111001100", ""}},
        {"travelling", ModeTravelling, {"10000111", "000", "000000000000000000", ""}},
        {"battle", ModeBattle, {"10001111", "001", "111110000000000000", "11111111"}},
        {"dividing loot", ModeDividingLoot, {"10000111", "000", "000000000000000000", "000000000"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frame->SetMode(ModeTown);
        frame->SetMode(c.mode);
        Pump();
        EXPECT_EQ(Look(), c.look) << "before any dialog";
        RunModal(kQuestion);
        EXPECT_EQ(Look(), c.look) << "after a question";
        RunModal(kRestDialog);
        EXPECT_EQ(Look(), c.look) << "after the rest's dialog";
    }
}

TEST_F(FrameModesLookTest, ACommandOutsideItsModeDoesNothing)
{
    frame->SetMode(ModeDungeon);
    RunModal(kRestDialog);
    // After a rest in a dungeon no facility of the town opens, from the menu
    // left open or from a key.
    for (UINT id : {ID_INN, ID_WEAPON_SHOP, ID_TEMPLE, ID_GO_TO_DUNGEON, ID_GO_TO_OTHER_TOWN})
        EXPECT_EQ(CallsOf(id), Calls{}) << id;
    EXPECT_EQ(CallsOf(ID_REST), Calls{"OpenWindow(31,-1,-1)"});

    CDungeon& dungeon = *app->m_pGame->m_pDungeon;
    frame->SetMode(ModeTown);
    const int command = dungeon.GetCommand();
    Command(ID_MOVE_NORTH);
    EXPECT_EQ(dungeon.GetCommand(), command);
    EXPECT_EQ(CallsOf(ID_REST), Calls{});
    CBattle& battle = *app->m_pGame->m_pBattle;
    battle.AwaitingCommand = 1;
    EXPECT_EQ(CallsOf(32866), Calls{});  // attack, outside a battle
    battle.AwaitingCommand = 0;
    Command(32867);
    EXPECT_NE(battle.PendingMenuCommand, 32867);

    frame->SetMode(ModeBattle);
    EXPECT_EQ(CallsOf(ID_EQUIP), Calls{});
    EXPECT_EQ(CallsOf(ID_INN), Calls{});
}

// The palette's inn clicked and Ctrl+S pressed while a modal dialog waits:
// neither reaches the frame; the same click afterwards opens the inn.
class HeldPaletteTest : public FrameModesLookTest {
protected:
    void SetUp() override
    {
        FrameModesLookTest::SetUp();
        Command(ID_SHEET_CLOSED);  // the bars take the player's town
        testing_support::CallLog().clear();
    }

    static bool InnUsable()
    {
        for (const platform_testing::ToolButtonState& button : platform_testing::PaletteButtonStates()) {
            if (button.command == ID_INN) return button.usable;
        }
        return false;
    }

    void TryThePaletteAndTheKeys(CWnd* dialog, const char* caption)
    {
        EXPECT_EQ(platform_testing::CaptionText(dialog), caption);
        testing_support::CallLog().clear();
        EXPECT_TRUE(platform_testing::ClickPaletteButton(ID_INN));
        platform_testing::PressKey('S', true);
        Pump();
        EXPECT_FALSE(RanSinceCleared()) << caption;
        platform_testing::ClickButton(dialog, IDCANCEL);
    }
};

TEST_F(HeldPaletteTest, TheConfirmSaveDialogHoldsThePaletteAtRetirementAndAtQuitting)
{
    ASSERT_TRUE(InnUsable());
    testing_support::WindowManagerScript().modalResults = {IDOK};  // "真的要退休嗎？"
    platform_testing::AnswerNextModal([this](CWnd* dialog) { TryThePaletteAndTheKeys(dialog, "確定要保存"); });
    Command(ID_RETIRE);
    EXPECT_EQ(platform_testing::PendingModalAnswers(), 0);
    EXPECT_EQ(Roster().PlayerIndex, 5);  // cancelled: still the player's life

    platform_testing::AnswerNextModal([this](CWnd* dialog) { TryThePaletteAndTheKeys(dialog, "確定要保存"); });
    EXPECT_EQ(frame->QueryClose(0), 0);
    EXPECT_EQ(platform_testing::PendingModalAnswers(), 0);

    ASSERT_TRUE(InnUsable());
    testing_support::CallLog().clear();
    EXPECT_TRUE(platform_testing::ClickPaletteButton(ID_INN));
    Pump();
    EXPECT_TRUE(RanSinceCleared());
}

TEST_F(HeldPaletteTest, TheSaveDialogHoldsThePalette)
{
    ASSERT_TRUE(InnUsable());
    platform_testing::AnswerNextModal([this](CWnd* dialog) { TryThePaletteAndTheKeys(dialog, "儲存資料"); });
    Command(ID_SAVE);
    EXPECT_EQ(platform_testing::PendingModalAnswers(), 0);
}

// Pictures for tools/take_screenshots.sh (when VG95_SCREENSHOTS names a
// folder): the frame in a dungeon after a rest, its town and battle menus
// grey, and the frame held by the retirement's confirm-save dialog, with
// the palette beside it.
TEST_F(FrameModesLookTest, ScreenshotOfTheDungeonMenusAfterARest)
{
    const char* folder = std::getenv("VG95_SCREENSHOTS");
    if (!folder) GTEST_SKIP() << "VG95_SCREENSHOTS names no folder";
    frame->SetMode(ModeDungeon);
    RunModal(kRestDialog);
    EXPECT_TRUE(platform_testing::SaveMainWindowPicture(std::string(folder) + "/dungeon_menus_after_rest.png"));
}

TEST_F(HeldPaletteTest, ScreenshotOfTheRetirementsConfirmSaveDialog)
{
    const char* folder = std::getenv("VG95_SCREENSHOTS");
    if (!folder) GTEST_SKIP() << "VG95_SCREENSHOTS names no folder";
    testing_support::WindowManagerScript().modalResults = {IDOK};
    platform_testing::AnswerNextModal([folder](CWnd* dialog) {
        EXPECT_TRUE(platform_testing::SaveMainWindowPicture(std::string(folder) + "/retirement_confirm_save.png"));
        EXPECT_TRUE(platform_testing::SavePalettePicture(std::string(folder) + "/retirement_confirm_save_palette.png"));
        platform_testing::ClickButton(dialog, IDCANCEL);
    });
    Command(ID_RETIRE);
}

}  // namespace
