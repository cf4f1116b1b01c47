// An item's explanation (說明) as the player uses it: opened from the item
// sheet by Return on its explain button, it waits for any key or mouse
// button and closes at the first, which does nothing else (Return does not
// open it again).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>

#include "dialogs/item_sheet.h"
#include "game/screen.h"
#include "platform/testing/dialog_probe.h"
#include "platform/testing/input_probe.h"
#include "platform/wait.h"
#include "platform/window_messages.h"
#include "platform/wnd.h"
#include "shell/explanation_wnd.h"
#include "shell/frame_mode.h"
#include "shell/window_manager.h"
#include "tests/shell/program/new_game_fixture.h"

namespace {

using namespace platform_testing;

constexpr uint32_t kSeed = 7;
constexpr int kItemList = 1031;
constexpr int kExplain = 1012;
constexpr int kReturn = 0x0D;

class ExplanationKeysTest : public NewGameTest {
protected:
    static int ExplanationsShown()
    {
        int shown = 0;
        for (CWnd* window : VisibleTopLevelWindows()) shown += dynamic_cast<CExplanationWnd*>(window) != nullptr;
        return shown;
    }
};

TEST_F(ExplanationKeysTest, AnyKeyOrButtonClosesTheExplanationAndDoesNothingElse)
{
    NewWorld(kSeed);
    ExpectInTownWithTheFramesWindows();
    frame->SendMessage(platform::WM_COMMAND, ID_USE_ITEM);
    Pump();
    auto* sheet = dynamic_cast<CItemSheet*>(Manager()->GetOpenWindow(WND_ITEM));
    ASSERT_NE(sheet, nullptr);
    CWnd* page = sheet->GetActivePage();
    ASSERT_NE(page, nullptr);
    ActivateWindow(sheet);
    Pump();
    ChooseRow(page, kItemList, 0);

    const struct {
        const char* what;
        std::function<void()> press;
    } inputs[] = {
        {"Return", [] { PressKey(kReturn); }},
        {"Enter on the keypad", [] { PressKey(kReturn, false, true); }},
        {"Space", [] { PressKey(0x20); }},
        {"Escape", [] { PressKey(0x1B); }},
        {"a letter", [] { PressKey('Q'); }},
        {"the left button", [] { ClickMouse(MouseButton::Left); }},
    };
    // The program's own waits, which end at the player's input.
    platform::WaitBackend* counting = platform::SetWaitBackend(nullptr);
    for (const auto& input : inputs) {
        SCOPED_TRACE(input.what);
        FocusControl(page, kExplain);
        int shown = 0;
        bool again = false;
        RunInNextWait([&] {
            shown = ExplanationsShown();
            input.press();
        });
        RunInNextWait([&] {  // only if the popup opened again
            again = true;
            PressKey(0x1B);
        });
        PressKeyIn(page, kReturn);  // returns once the popup is gone
        Pump();
        EXPECT_EQ(shown, 1);
        EXPECT_FALSE(again);
        EXPECT_EQ(PendingWaitActions(), again ? 0 : 1);
        EXPECT_EQ(ExplanationsShown(), 0);
        EXPECT_TRUE(HasFocus(page, kExplain));
    }
    platform::SetWaitBackend(counting);
}

}  // namespace
