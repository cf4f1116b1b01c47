#include "platform/window_message_box.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/dialog.h"
#include "platform/geometry.h"
#include "platform/message_box.h"
#include "platform/testing/dialog_probe.h"
#include "platform/testing/input_probe.h"
#include "platform/testing/window_probe.h"
#include "platform/wait.h"
#include "platform/win_types.h"
#include "platform/window_messages.h"
#include "platform/wnd.h"
#include "tests/platform/dialog_fixture.h"
#include "tests/platform/recording_window.h"

using namespace platform;
using platform_testing::MessageBoxView;

namespace {

// Shows a box through the window backend; while it is on screen, look runs
// (from a posted message, so inside the box's own loop) and answers it.
int ShowBox(const char* text, const char* caption, unsigned type, const std::function<void()>& look)
{
    MessageBoxBackend* recorder = SetMessageBoxBackend(&WindowMessageBoxes());
    platform_tests::RecordingWindow window;
    window.react = [&look](UINT message, WPARAM, LPARAM) {
        if (message == WM_USER) look();
        return true;
    };
    window.PostMessage(WM_USER);
    const int answer = MessageBox(text, caption, type);
    SetMessageBoxBackend(recorder);
    return answer;
}

TEST(WindowMessageBox, ShowsTextCaptionAndButtonsInTheSystemsLanguage)
{
    MessageBoxView view;
    const int answer = ShowBox("秒表不足\n請關閉其他的程式", nullptr, MB_OK | MB_ICONHAND | MB_SYSTEMMODAL, [&] {
        view = platform_testing::ActiveMessageBox();
        platform_testing::PressKey(0x0D);
    });
    EXPECT_EQ(answer, IDOK);
    EXPECT_TRUE(view.shown);
    EXPECT_EQ(view.text, u8"秒表不足\n請關閉其他的程式");
    EXPECT_EQ(view.title, DefaultMessageBoxCaption());
    EXPECT_EQ(view.buttons, u8"確定");
    EXPECT_TRUE(view.applicationModal);
    EXPECT_TRUE(view.staysOnTop);
}

TEST(WindowMessageBox, AnswersByButtonAndKey)
{
    struct Case {
        unsigned type;
        int key;
        const char* buttons;
        int answer;
    };
    const Case cases[] = {
        {MB_OKCANCEL, 0x0D, u8"確定|取消", IDOK},
        {MB_OKCANCEL, 0x1B, u8"確定|取消", IDCANCEL},
        {MB_YESNO, 0x0D, u8"是(&Y)|否(&N)", IDYES},
        {MB_YESNO, 'N', u8"是(&Y)|否(&N)", IDNO},
        {MB_YESNOCANCEL, 0x1B, u8"是(&Y)|否(&N)|取消", IDCANCEL},
    };
    for (const Case& c : cases) {
        MessageBoxView view;
        const int answer = ShowBox("?", "警告", c.type | MB_ICONQUESTION, [&] {
            view = platform_testing::ActiveMessageBox();
            platform_testing::PressKey(c.key);
        });
        EXPECT_EQ(answer, c.answer) << c.type << " " << c.key;
        EXPECT_EQ(view.buttons, c.buttons);
        EXPECT_EQ(view.title, u8"警告");
        EXPECT_FALSE(view.staysOnTop);
    }
}

TEST(WindowMessageBox, AYesOrNoBoxCantBeEscaped)
{
    bool stillShown = false;
    const int answer = ShowBox("?", nullptr, MB_YESNO, [&] {
        platform_testing::PressKey(0x1B);
        stillShown = platform_testing::ActiveMessageBox().shown;
        platform_testing::PressKey('N');
    });
    EXPECT_TRUE(stillShown);
    EXPECT_EQ(answer, IDNO);
}

// A box is at least as wide as its title bar needs for the whole caption:
// the caption at half a system-font cell (8) a byte, beside four boxes of
// the caption's height (19), two dialog borders (3) and two margins of half
// a cell. A caption with room in the box its text makes keeps that size.
TEST(WindowMessageBox, IsAsWideAsItsCaptionNeeds)
{
    const auto width = [](const char* text, const char* caption) {
        int shown = 0;
        ShowBox(text, caption, MB_OK | MB_ICONINFORMATION, [&] {
            shown = platform_testing::ActiveMessageBox().width;
            platform_testing::PressKey(0x0D);
        });
        return shown;
    };
    EXPECT_GE(width("儲存結束", "報告"), 4 * 8 + 4 * 19 + 2 * 3 + 2 * 8);
    EXPECT_GE(width("開戰了！", "確定"), 4 * 8 + 4 * 19 + 2 * 3 + 2 * 8);
    EXPECT_GE(width("好", "一二三四五六七八九十一二三四五六七八九十"), 40 * 8 + 4 * 19 + 2 * 3 + 2 * 8);

    const char* wide = "無法使用這台電腦的音效裝置，遊戲將不播放音效。";
    const int own = width(wide, "X");
    ASSERT_GT(own, 4 * 8 + 4 * 19 + 2 * 3 + 2 * 8) << "the text alone makes the box wider than a short caption needs";
    EXPECT_EQ(width(wide, "警告"), own);
}

// A box on the screen laid out anew keeps its size: resized there, the
// window system would be told again the place it last reported, which may
// be one from before the box was placed (the screen's corner).
TEST(WindowMessageBox, KeepsItsSizeWhenLaidOutAgainOnTheScreen)
{
    struct Case {
        const char* text;
        const char* caption;
    };
    const Case cases[] = {
        {"開戰了！", "確定"},  // the caption needs more room than the text
        {"無法使用這台電腦的音效裝置，遊戲將不播放音效。", "X"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        int resizes = -1;
        ShowBox(c.text, c.caption, MB_OK | MB_ICONINFORMATION, [&] {
            resizes = platform_testing::ResizesOfActiveMessageBoxOnNewLayout();
            platform_testing::PressKey(0x0D);
        });
        EXPECT_EQ(resizes, 0);
    }
}

using WindowMessageBoxOverWindows = platform_tests::FrameFixture;

// The window the player was working in (a dialog beside the frame) is active
// again once the box is answered.
TEST_F(WindowMessageBoxOverWindows, TheWindowActiveBeforeTheBoxIsActiveAfterIt)
{
    CDialog dialog(9001);
    ASSERT_TRUE(dialog.Create(9001, &frame));
    platform_testing::ActivateWindow(&dialog);
    PumpPendingMessages();
    ASSERT_TRUE(platform_testing::IsActiveWindow(&dialog));
    bool shown = false;
    ShowBox("?", nullptr, MB_OK, [&] {
        shown = platform_testing::ActiveMessageBox().shown;
        platform_testing::PressKey(0x0D);
    });
    PumpPendingMessages();
    EXPECT_TRUE(shown);
    EXPECT_TRUE(platform_testing::IsActiveWindow(&dialog));
    dialog.DestroyWindow();
}

// A box sits over the window the program works in, whatever the window
// system has answered yet, with its frame on the screen, title bar first.
// The window manager here frames every window with a title bar of 22 and
// borders of 4.
TEST_F(WindowMessageBoxOverWindows, SitsOverItsOwnerWithItsTitleBarOnTheScreen)
{
    const platform_testing::FramedWindows framed(4, 22, 4, 4);
    struct Case {
        const char* what;
        int dialogLeft;
        int dialogTop;
        bool hiddenFirst;  // the dialog hides itself just before the box
    };
    const Case cases[] = {
        // A dialog at the screen's corner, partly off it: the box's middle
        // would be above and left of the screen.
        {"over a dialog at the screen's corner", -380, -300, false},
        // As the journey's dialog does before it announces a fight: the
        // window system still has the hidden dialog active.
        {"over the frame, after the dialog at the corner hid itself", -380, -300, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CDialog dialog(9001);
        ASSERT_TRUE(dialog.Create(9001, &frame));
        dialog.SetWindowPos(c.dialogLeft, c.dialogTop);
        platform_testing::ActivateWindow(&dialog);
        PumpPendingMessages();
        ASSERT_TRUE(platform_testing::IsActiveWindow(&dialog));
        if (c.hiddenFirst) dialog.ShowWindow(SW_HIDE);
        MessageBoxView view;
        ShowBox("開戰了！", "確定", MB_OK, [&] {
            view = platform_testing::ActiveMessageBox();
            platform_testing::PressKey(0x0D);
        });
        PumpPendingMessages();
        ASSERT_TRUE(view.shown);
        EXPECT_EQ(view.owner, c.hiddenFirst ? static_cast<CWnd*>(&frame) : &dialog);
        EXPECT_GE(view.left, 4);
        EXPECT_GE(view.top, 22);
        if (c.hiddenFirst) {
            RECT over;
            frame.GetWindowRect(&over);
            const int middleX = view.left + view.width / 2;
            const int middleY = view.top + view.height / 2;
            EXPECT_TRUE(middleX > over.left && middleX < over.right && middleY > over.top && middleY < over.bottom)
                << middleX << "," << middleY << " outside " << over.left << "," << over.top << "-" << over.right << ","
                << over.bottom;
        }
        dialog.DestroyWindow();
    }
}

}  // namespace
