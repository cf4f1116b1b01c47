/*
 * Exercises the yes/no question, the message popup and the message boxes through the same free
 * functions the game calls. Those calls block until answered, so each test installs its reaction
 * first: a callback for the next modal dialog, or one that runs inside the wait. What the callback
 * sees while the window is up is checked there or copied out to locals, since the popup is gone
 * once the call returns. Popup heights are also checked without a window, by asking the class to
 * measure text directly.
 */
#include "game/screen.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "adventure/dungeon.h"
#include "platform/geometry.h"
#include "platform/message_box.h"
#include "platform/testing/dialog_probe.h"
#include "platform/testing/input_probe.h"
#include "platform/wnd.h"
#include "shell/message_popup_wnd.h"
#include "shell/yesno_dlg.h"
#include "tests/support/counting_wait.h"
#include "tests/support/recording_message_box.h"
#include "tests/shell/windows/test_windows.h"

using namespace platform;
using namespace windows_tests;

namespace {

// Returns the first visible top-level window that is a message popup, or null when there is none.
// The tests use null as proof that a popup has closed.
CMessagePopupWnd* ShownMessagePopup()
{
    for (CWnd* window : platform_testing::VisibleTopLevelWindows()) {
        if (auto* popup = dynamic_cast<CMessagePopupWnd*>(window)) return popup;
    }
    return nullptr;
}

TEST_F(WindowsTest, AskYesNoAsksInTheTitleBarAndOnlyYesIsTrue)
{
    struct Case {
        const char* how;
        bool answer;
    };
    for (const Case& c : {Case{"yes", true}, Case{"no", false}, Case{"escape", false}, Case{"close", false},
                          Case{"enter", true}}) {
        // A std::string copy, so the comparisons in the callback compare text and not pointers.
        const std::string how = c.how;
        // Must be set before AskYesNo, which does not return until its dialog is answered. One
        // answer serves one dialog, hence a new one on each pass.
        platform_testing::AnswerNextModal([how](CWnd* dialog) {
            EXPECT_NE(dynamic_cast<CYesnoDlg*>(dialog), nullptr);
            EXPECT_EQ(platform_testing::CaptionText(dialog), "要比賽嗎？");
            if (how == "yes") platform_testing::ClickButton(dialog, IDOK);
            if (how == "no") platform_testing::ClickButton(dialog, IDCANCEL);
            if (how == "escape") platform_testing::PressKeyIn(dialog, 0x1B);
            if (how == "close") platform_testing::ClickCloseBox(dialog);
            if (how == "enter") platform_testing::PressKeyIn(dialog, 0x0D);
        });
        EXPECT_EQ(AskYesNo("要比賽嗎？"), c.answer) << c.how;
    }
}

TEST_F(WindowsTest, ALongQuestionWrapsInItsTitleBar)
{
    const char* question = "城裡的人們都說西邊的洞窟裡住著可怕的怪物，你真的要一個人去那裡探險嗎？";
    int shortHeight = 0;
    int longHeight = 0;
    // Both passes run the same checks. The pointer comparison with question picks which height is
    // stored, so the loop has to use that very pointer.
    for (const char* text : {"要嗎？", question}) {
        platform_testing::AnswerNextModal([&, text](CWnd* dialog) {
            RECT rect;
            dialog->GetWindowRect(&rect);
            (text == question ? longHeight : shortHeight) = rect.bottom - rect.top;
            EXPECT_EQ(platform_testing::CaptionText(dialog), text);
            const platform_testing::CaptionInk ink = platform_testing::CaptionTextInk(dialog);
            // Without this, a caption that drew nothing would pass the next check as 0 equals 0.
            EXPECT_GT(ink.whole, 0);
            EXPECT_EQ(ink.drawn, ink.whole) << "the whole question is drawn inside the caption bar";
            platform_testing::ClickButton(dialog, IDCANCEL);
        });
        AskYesNo(text);
    }
    EXPECT_GT(longHeight, shortHeight);  // the caption took more lines
}

TEST_F(WindowsTest, MessagesWaitForTheirClickOrShowFiveSeconds)
{
    testing_support::CountingWait waits;
    std::string caption;
    std::string text;
    RECT rect{0, 0, 0, 0};
    // Runs during each wait, while the popup still exists, and overwrites the same locals, so the
    // checks after a call describe the latest popup only.
    waits.onWait = [&] {
        CMessagePopupWnd* popup = ShownMessagePopup();
        ASSERT_NE(popup, nullptr);
        caption = platform_testing::CaptionText(popup);
        text = popup->m_strText.GetString();
        popup->GetClientRect(&rect);
    };
    ShowGoldGained(1500, "道場師傅代理人");
    EXPECT_EQ(caption, "道場師傅代理人");
    EXPECT_EQ(text, "1500Ｇ黃金到手了。");
    // The width scales by 8/16: 754 units give 377 pixels. A text line is 16 pixels high, so one
    // line plus the margin is 32 and three lines plus the margin are 64.
    EXPECT_EQ(rect.right, 754 * 8 / 16);
    EXPECT_EQ(rect.bottom, 16 * 2);  // one line of text and the margin line
    EXPECT_EQ(waits.durations, (std::vector<unsigned>{0}));  // until a key or a click

    ShowMessage("第一行\n第二行\n第三行", "確定");
    EXPECT_EQ(rect.bottom, 16 * 4);  // every line of the text, and the margin

    ShowMessageNoWait("生日到了。", "生日");
    EXPECT_EQ(waits.durations.back(), 5000u);
    // An empty message still opens a popup and waits; otherwise the caption and height would keep
    // the values of the birthday message.
    ShowMessage("", "");
    EXPECT_EQ(caption, "");
    EXPECT_EQ(rect.bottom, 16);  // no text: the margin line alone
    EXPECT_EQ(ShownMessagePopup(), nullptr);  // each closed before its call returned
}

TEST_F(WindowsTest, AMessageReturnsOnlyAfterAKey)
{
    bool shownWhileWaiting = false;
    // Queued before ShowMessage, because nothing after that call runs until the wait ends. The
    // pending count of 0 afterwards shows that the action was used.
    platform_testing::RunInNextWait([&] {
        shownWhileWaiting = ShownMessagePopup() != nullptr;
        platform_testing::PressKey('A');
    });
    ShowMessage("不知從何處傳來聲響。", "確定");
    EXPECT_TRUE(shownWhileWaiting);  // the wait ran with the popup on screen and the key ended it
    EXPECT_EQ(platform_testing::PendingWaitActions(), 0);
    EXPECT_EQ(ShownMessagePopup(), nullptr);
}

// Each drawn line adds 32 units to a margin of 32, so no text gives 32 and three lines give 128. A
// 23rd wide character wraps to a second line (96), and "\r\n" counts as one break. The 44 letters
// plus " bb" make 47 characters and wrap, while 45 letters just fit (64).
TEST(MessagePopup, HeightCountsTheLinesThePaintDraws)
{
    // The text rectangle holds 22 two-byte characters or 45 one-byte ones.
    std::string twentyTwo;
    for (int i = 0; i < 22; ++i) twentyTwo += "字";
    const std::string spaced = std::string(44, 'a') + " bb";
    struct Case {
        std::string text;
        int units;
    };
    for (const Case& c : {Case{"", 32}, Case{"甲", 64}, Case{twentyTwo, 64}, Case{twentyTwo + "字", 96},
                          Case{"甲\n乙\n丙", 128}, Case{"甲\r\n乙", 96}, Case{spaced, 96}, Case{std::string(45, 'a'), 64}}) {
        EXPECT_EQ(CMessagePopupWnd::HeightUnitsForText(c.text.c_str()), c.units) << c.text;
    }
}

TEST_F(WindowsTest, MessagesStopTheWalkButNotMoneyOrBattleSpeech)
{
    // Lets the popup calls return without a key press.
    testing_support::CountingWait waits;
    CDungeon dungeon;
    game.m_pDungeon = &dungeon;
    dungeon.m_bWalkWhileHeld = 1;
    ShowNotEnoughMoney();
    EXPECT_EQ(dungeon.m_bWalkWhileHeld, 1);
    ShowBattleSpeech(3, "衝啊！", 0, 0);
    EXPECT_EQ(dungeon.m_bWalkWhileHeld, 1);
    ShowMessage("前進。", "確定");
    EXPECT_EQ(dungeon.m_bWalkWhileHeld, 0);
    // ShowMessage has just cleared the flag, so it is set again to show that ShowPartyFull clears
    // it by itself.
    dungeon.m_bWalkWhileHeld = 1;
    ShowPartyFull();
    EXPECT_EQ(dungeon.m_bWalkWhileHeld, 0);
    // The dungeon is a local of this test, so the game must let go of it before it is destroyed.
    game.m_pDungeon = nullptr;

    // Held by reference, so the boxes opened further down appear as entries 2 and 3. The count of
    // 2 here also shows that the battle speech and ShowMessage opened no message box.
    const auto& boxes = testing_support::MessageBoxes().boxes;
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "金錢不夠");
    EXPECT_EQ(boxes[0].caption, "確定");
    EXPECT_EQ(boxes[0].type, static_cast<unsigned>(MB_OK | MB_ICONINFORMATION));
    EXPECT_EQ(boxes[1].text, "無法達成再增加伙伴了。");
    ShowCannotAddMore();
    ShowInfoBox("存款", "銀行");
    EXPECT_EQ(boxes[2].text, "沒有辦法再增加了。");
    EXPECT_EQ(boxes[3].caption, "銀行");
}

}  // namespace
