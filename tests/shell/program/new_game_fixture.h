// The whole program started in a folder of its own with the run folder's
// data, and a new world made from the title as a player makes it: every
// modal window of the new game answered as a player would (Answer): the
// world's creation over the map, the choice and making of an adventurer, yes
// to every question (unless told otherwise) and no to a save first; any other
// window as every test's (an answer queued for it, else a failure); the
// world's draws from a fixed seed (the test's own, else 1); the town's
// first dungeon entered through the dungeon dialog.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "adventure/ui/dungeon_dlg.h"
#include "base/random.h"
#include "battle/battle.h"
#include "dialogs/balance_popup_wnd.h"
#include "dialogs/birthday_dlg.h"
#include "dialogs/char_type_dlg.h"
#include "dialogs/create_world_dlg.h"
#include "dialogs/history_sheet.h"
#include "dialogs/symbol_dlg.h"
#include "dialogs/text_input_dlg.h"
#include "game/game.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/testing/dialog_probe.h"
#include "platform/window_messages.h"
#include "platform/wnd.h"
#include "shell/base_sheet.h"
#include "shell/frame_mode.h"
#include "shell/save_confirm_dlg.h"
#include "shell/window_manager.h"
#include "shell/yesno_dlg.h"
#include "tests/shell/frame_fixture.h"

class NewGameTest : public FrameTest {
protected:
    void SetUp() override
    {
        m_previousHook = platform::SetModalHook([this](CWnd* dialog) { Answer(dialog); });
    }
    void TearDown() override
    {
        platform::SetModalHook(m_previousHook);
        FrameTest::TearDown();
    }

    // Every modal window of the new game, answered as a player would.
    void Answer(CWnd* dialog)
    {
        if (answerFirst && answerFirst(dialog)) return;
        if (auto* create = dynamic_cast<CCreateWorldDlg*>(dialog)) {
            seen.push_back("create");
            sawMapPopup = create->Popup != nullptr && create->Popup->IsWindowVisible();
            platform_testing::StepTrackbar(create, 1066, false);
            platform_testing::StepTrackbar(create, 1070, true, true);
            platform_testing::ClickButton(create, 1039);
            platform_testing::ClickButton(create, platform::IDOK);
        } else if (dynamic_cast<CTextInputDlg*>(dialog)) {
            seen.push_back("text " + platform_testing::CaptionText(dialog));
            platform_testing::PressKeyIn(dialog, 0x1B);  // the text offered
        } else if (dynamic_cast<CCharTypeDlg*>(dialog)) {
            seen.push_back("choice");
            platform_testing::ClickButton(dialog, 1064);
            platform_testing::ClickButton(dialog, platform::IDOK);
        } else if (dynamic_cast<CBirthdayDlg*>(dialog)) {
            seen.push_back("birthday");
            platform_testing::ClickButton(dialog, platform::IDOK);
        } else if (dynamic_cast<CSymbolDlg*>(dialog)) {
            seen.push_back("symbol");
            platform_testing::ClickClient(dialog, 100, 140);
            platform_testing::ClickButton(dialog, 34012);
        } else if (dynamic_cast<CSaveConfirmDlg*>(dialog)) {
            seen.push_back("save first?");
            platform_testing::ClickButton(dialog, platform::IDNO);
        } else if (dynamic_cast<CHistorySheet*>(dialog)) {
            seen.push_back("history " + platform_testing::CaptionText(dialog));
            platform_testing::ClickButton(dialog, ID_SHEET_CLOSE);
        } else if (dynamic_cast<CYesnoDlg*>(dialog)) {
            seen.push_back("ask " + platform_testing::CaptionText(dialog));
            platform_testing::ClickButton(dialog, yes ? platform::IDOK : platform::IDCANCEL);
        } else {
            // Not one of the new game's: an answer the test queued, else the
            // test fails with what the window says.
            seen.push_back("other " + platform_testing::CaptionText(dialog));
            if (m_previousHook) m_previousHook(dialog);
        }
    }

    // seed: the world's draws from it, so that a test makes the same world
    // every run (the program seeds them by the clock).
    void NewWorld(uint32_t seed = 1)
    {
        LinkGameData();
        Start();
        SeedRandom(seed);
        Tick();  // the opening
        Pump();
        frame->SendMessage(platform::WM_COMMAND, ID_NEW_WORLD);
        Pump();
    }

    void ExpectInTownWithTheFramesWindows()
    {
        ASSERT_NE(GetGame(), nullptr);
        EXPECT_EQ(frame->m_nMode, ModeTown);
        CWindowManager* manager = Manager();
        ASSERT_NE(manager, nullptr);
        for (int row : {int(WND_VISUAL), int(WND_INFO), int(WND_MAP), int(WND_STATUS_FIRST)})
            EXPECT_NE(manager->GetOpenWindow(row), nullptr) << row;
        EXPECT_EQ(GetGame()->m_pWorld->FreshWorld, 0);
    }

    // Enters the first dungeon of the town's list that is not a castle's
    // prison, as the player chooses it in the dungeon dialog.
    void EnterTheTownsDungeon()
    {
        platform::SetModalHook([this](CWnd* dialog) {
            auto* chooser = dynamic_cast<CDungeonDlg*>(dialog);
            if (!chooser) {
                Answer(dialog);
                return;
            }
            int row = 0;
            while (row + 1 < CDungeonDlg::kRows && chooser->m_Rows[row] >= 66) ++row;
            platform_testing::ChooseRow(chooser, 1029, row);
            platform_testing::ClickButton(chooser, platform::IDOK);
        });
        frame->SendMessage(platform::WM_COMMAND, ID_GO_TO_DUNGEON);
        Pump();
    }

    // Attacks the first enemy of the list at every prompt, through the
    // frame's attack button and its dialog, until the battle is over; the
    // prompts answered. atFirstPrompt runs at the first prompt, before it
    // is answered.
    int FightToTheEnd(CBattle& battle, const std::function<void()>& atFirstPrompt = {})
    {
        int prompts = 0;
        for (int tick = 0; tick < 40000 && frame->m_nMode == ModeBattle; ++tick) {
            Tick();
            Pump();
            if (!battle.AwaitingCommand || Manager()->GetOpenWindow(WND_SELECT_ATTACK)) continue;
            if (prompts == 0 && atFirstPrompt) atFirstPrompt();
            frame->SendMessage(platform::WM_COMMAND, 32866);
            CWnd* dialog = Manager()->GetOpenWindow(WND_SELECT_ATTACK);
            if (!dialog) continue;
            platform_testing::ChooseRow(dialog, 1065, 0);
            platform_testing::ClickButton(dialog, platform::IDOK);
            Pump();
            ++prompts;
        }
        return prompts;
    }

    // A test's own answer, tried first; true when it answered the dialog.
    std::function<bool(CWnd*)> answerFirst;

    // For a picture: the main window made wide enough to show the picture
    // window whole, the map window beside it and the status cards below.
    void ArrangeWindowsForAPicture()
    {
        frame->MoveWindow(0, 0, 960, 640);
        CWindowManager* manager = Manager();
        const struct {
            int row, x, y;
        } places[] = {{WND_VISUAL, 0, 0}, {WND_MAP, 640, 0}, {WND_INFO, 640, 340}};
        for (const auto& p : places)
            if (CWnd* window = manager->GetOpenWindow(p.row)) window->SetWindowPos(p.x, p.y);
        for (int slot = 0; slot < 6; ++slot)
            if (CWnd* window = manager->GetOpenWindow(WND_STATUS_FIRST + slot)) window->SetWindowPos(slot * 212, 424);
        Pump();
    }

    std::vector<std::string> seen;
    bool sawMapPopup = false;
    bool yes = true;

private:
    platform::ModalHook m_previousHook;
};
