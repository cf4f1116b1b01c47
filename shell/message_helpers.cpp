// The message helpers. Logic tests replace this file as a whole with a
// recording double, so every helper lives here.
#include "shell/message_helpers.h"

#include <cstdio>

#include "game/game.h"
#include "platform/message_box.h"
#include "shell/main_frame.h"
#include "shell/window_manager.h"
#include "shell/wnd_layout.h"

using namespace platform;

namespace {

// Null when there is no game object or it has no window manager yet, so callers test the result
// before opening anything.
CWindowManager* Manager()
{
    CGame* game = GetGame();
    return game ? game->m_pWindowManager : nullptr;
}

void StopWalk() { CMainFrame::StopDungeonWalk(); }

}  // namespace

bool AskYesNo(CString question)
{
    // Only IDOK counts as yes. The -1 stays when there is no manager to open the box, so a
    // question that could not be asked reads as no.
    int result = -1;
    if (CWindowManager* manager = Manager()) {
        CWndLayout layout;
        layout.Caption = question;
        manager->OpenWindow(WND_YESNO, &layout, &result);
    }
    StopWalk();
    return result == IDOK;
}

void ShowInfoBox(CString text, CString caption)
{
    MessageBox(text, caption, MB_OK | MB_ICONINFORMATION);
    StopWalk();
}

void ShowMessage(CString text, CString speaker)
{
    if (CWindowManager* manager = Manager()) {
        CWndLayout layout;
        layout.Caption = speaker;
        layout.Text = text;
        layout.WaitForClick = 1;
        manager->OpenWindow(WND_MESSAGE, &layout);
    }
    StopWalk();
}

void ShowMessageNoWait(CString text, CString speaker)
{
    if (CWindowManager* manager = Manager()) {
        // The popup deletes the record; it closes before this returns, so the
        // texts it points into outlive it.
        auto* layout = new CWndLayout;
        layout->Owned = 1;
        layout->Caption = speaker;
        layout->Text = text;
        layout->WaitForClick = 0;
        // OpenWindow's outcome comes back through this variable. While it is still -1 the record
        // belongs to this function and must be deleted here; after any other value a second delete
        // would hit a record the popup has already freed.
        int result = -1;
        manager->OpenWindow(WND_MESSAGE, layout, &result);
        if (result == -1) delete layout;  // no popup took it
    }
    StopWalk();
}

void ShowBattleSpeech(int participantId, CString text, int wait, int corner)
{
    CWindowManager* manager = Manager();
    if (!manager) return;
    auto* layout = new CWndLayout;
    layout->Owned = 1;
    layout->CharacterId = participantId;
    layout->Text = text;
    layout->WaitForClick = wait;
    layout->Mode = corner;
    // Ownership follows the return value here, not a result variable as in ShowMessageNoWait:
    // nonzero leaves the record to the balloon, 0 leaves it to be deleted here.
    if (!manager->OpenWindow(WND_BATTLE_POPUP, layout)) delete layout;  // the balloon isn't built yet
}

void ShowGoldGained(int amount, CString speaker)
{
    char text[256];
    // An int prints as at most 11 characters, so the line stays far below the 256 bytes.
    std::snprintf(text, sizeof text, "%dＧ黃金到手了。", amount);
    ShowMessage(text, speaker);
}

void ShowNotEnoughMoney()
{
    CString text;
    text.LoadString(40000);
    MessageBox(text, "確定", MB_OK | MB_ICONINFORMATION);
}

void ShowCannotAddMore()
{
    CString text;
    text.LoadString(40003);
    MessageBox(text, "確定", MB_OK | MB_ICONINFORMATION);
    StopWalk();
}

void ShowPartyFull()
{
    CString text;
    text.LoadString(40002);
    MessageBox(text, "確定", MB_OK | MB_ICONINFORMATION);
    StopWalk();
}
