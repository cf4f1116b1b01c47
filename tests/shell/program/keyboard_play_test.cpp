// A new world and a night at the inn played with the keyboard alone: Ctrl+N,
// every dialog of the new game answered by Tab, the arrows, Space and Return
// (the symbol chosen by the arrows), the inn opened from the menu bar by Alt
// and its letters, its stay page reached by Ctrl+Tab, the stay by Tab and
// Space, and the sheet closed by Escape.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

#include "base/random.h"
#include "dialogs/birthday_dlg.h"
#include "dialogs/char_type_dlg.h"
#include "dialogs/create_world_dlg.h"
#include "dialogs/shop_sheet.h"
#include "dialogs/symbol_dlg.h"
#include "dialogs/text_input_dlg.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/testing/dialog_probe.h"
#include "platform/testing/input_probe.h"
#include "platform/wait.h"
#include "platform/wnd.h"
#include "shell/window_manager.h"
#include "shell/window_table.h"
#include "shell/yesno_dlg.h"
#include "tests/shell/program/new_game_fixture.h"

using namespace platform;
using platform_testing::HasFocus;
using platform_testing::PressKeyIn;

namespace {

constexpr int kTab = 0x09, kReturn = 0x0D, kEscape = 0x1B, kSpace = 0x20, kRight = 0x27, kDown = 0x28;
constexpr int kNextCandidate = 1064;
constexpr int kStay = 1065;

class KeyboardPlayTest : public NewGameTest {
protected:
    // The window active, as the window system makes it once it and the
    // popups shown beside it are up.
    static void Activate(CWnd* window)
    {
        for (int tries = 0; tries < 5 && !platform_testing::IsActiveWindow(window); ++tries) {
            PumpPendingMessages();
            platform_testing::ActivateWindow(window);
            PumpPendingMessages();
        }
        EXPECT_TRUE(platform_testing::IsActiveWindow(window)) << platform_testing::CaptionText(window);
    }

    // Tab until the control has the focus, at most once round the window.
    static void TabTo(CWnd* window, CWnd* holder, int id)
    {
        Activate(window);
        for (int i = 0; i < 40 && !HasFocus(holder, id); ++i) PressKeyIn(window, kTab);
        ASSERT_TRUE(HasFocus(holder, id)) << id;
        EXPECT_TRUE(platform_testing::FocusMarksOf(holder, id).focus) << id;
    }

    // The new game's windows answered by keys; true when answered.
    bool AnswerByKeys(CWnd* dialog)
    {
        Activate(dialog);
        if (auto* create = dynamic_cast<CCreateWorldDlg*>(dialog)) {
            keyed.push_back("create");
            PressKeyIn(create, kReturn);  // 創造, the default button
            TabTo(create, create, IDOK);
            PressKeyIn(create, kReturn);  // 決定, focused
        } else if (dynamic_cast<CTextInputDlg*>(dialog) || dynamic_cast<CBirthdayDlg*>(dialog)
                   || dynamic_cast<CYesnoDlg*>(dialog)) {
            keyed.push_back(platform_testing::CaptionText(dialog));
            PressKeyIn(dialog, kReturn);  // the text or date offered; yes
        } else if (dynamic_cast<CCharTypeDlg*>(dialog)) {
            keyed.push_back("choice");
            TabTo(dialog, dialog, kNextCandidate);
            PressKeyIn(dialog, kSpace);
            TabTo(dialog, dialog, IDOK);
            PressKeyIn(dialog, kReturn);
        } else if (auto* symbol = dynamic_cast<CSymbolDlg*>(dialog)) {
            keyed.push_back("symbol");
            chosenPosition = (symbol->Selection + 2 + 4) % 8;
            for (int key : {kRight, kRight, kDown}) PressKeyIn(symbol, key);
            PressKeyIn(symbol, kReturn);
        } else {
            return false;
        }
        return true;
    }

    std::vector<std::string> keyed;
    int chosenPosition = -1;
};

TEST_F(KeyboardPlayTest, ANewWorldAndANightAtTheInnByTheKeyboardAlone)
{
    answerFirst = [this](CWnd* dialog) { return AnswerByKeys(dialog); };
    LinkGameData();
    Start();
    SeedRandom(1);
    Tick();  // the opening
    Pump();
    platform_testing::ActivateWindow(frame);
    Pump();
    platform_testing::PressKey('N', true);
    Pump();
    EXPECT_EQ(keyed, (std::vector<std::string>{"create", "請輸入世界的名字", "choice", "請輸入名字", "請輸入稱號",
                                                "請輸入生日", "symbol"}));
    ExpectInTownWithTheFramesWindows();
    CCharRoster& roster = *GetGame()->m_pRoster;
    ASSERT_GE(roster.PlayerIndex, 0);
    EXPECT_EQ(roster.Record(roster.PlayerIndex).Symbol % 8, chosenPosition);

    // The inn: Alt+C, I.
    const int gold = roster.GetGold(roster.PlayerIndex);
    const int day = GetGame()->m_pWorld->Date.DayCount;
    platform_testing::PressAltKey('C');
    platform_testing::PressKey('I');
    Pump();
    auto* sheet = dynamic_cast<CShopSheet*>(Manager()->GetOpenWindow(WND_TOWN_FACILITY));
    ASSERT_NE(sheet, nullptr);
    Activate(sheet);
    const int stay = sheet->GetPageIndex(&sheet->m_stayPage);
    ASSERT_GE(stay, 0);
    // Once round the pages by Ctrl+Tab, then on to the stay page.
    const int count = sheet->GetPageCount();
    for (int turned = 0; turned < count; ++turned) {
        const int from = sheet->GetActiveIndex();
        PressKeyIn(sheet, kTab, true);
        ASSERT_EQ(sheet->GetActiveIndex(), (from + 1) % count);
    }
    for (int i = 0; i < count && sheet->GetActiveIndex() != stay; ++i) PressKeyIn(sheet, kTab, true);
    ASSERT_EQ(sheet->GetActiveIndex(), stay);
    TabTo(sheet, &sheet->m_stayPage, kStay);
    PressKeyIn(sheet, kSpace);
    Pump();
    EXPECT_EQ(GetGame()->m_pWorld->Date.DayCount, day + 1);
    EXPECT_LT(roster.GetGold(roster.PlayerIndex), gold);
    PressKeyIn(sheet, kEscape);
    Pump();
    EXPECT_EQ(Manager()->GetOpenWindow(WND_TOWN_FACILITY), nullptr);
}

}  // namespace
