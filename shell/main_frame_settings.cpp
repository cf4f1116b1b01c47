// Closing the frame and the settings it keeps in the settings file.
#include <climits>
#include <cstdlib>

#include "game/game.h"
#include "game/screen.h"
#include "platform/cstring.h"
#include "platform/frame_wnd.h"
#include "platform/geometry.h"
#include "platform/timers.h"
#include "platform/win_app.h"
#include "platform/win_types.h"
#include "platform/window_messages.h"
#include "platform/wnd.h"
#include "shell/frame_mode.h"
#include "shell/game_app.h"
#include "shell/main_frame.h"

using namespace platform;

namespace {

const char* Text(unsigned id)
{
    static CString text;
    text.LoadString(id);
    return text;
}

// The ten comma-separated numbers of a saved placement; false unless the text
// is exactly that. A number beyond the range of int is held at its end.
bool ParsePlacement(const char* text, int (&values)[10])
{
    for (int i = 0; i < 10; ++i) {
        if (i > 0 && *text++ != ',') return false;
        char* end = nullptr;
        const long long value = std::strtoll(text, &end, 10);
        if (end == text) return false;
        values[i] = static_cast<int>(value < INT_MIN ? INT_MIN : value > INT_MAX ? INT_MAX : value);
        text = end;
    }
    return *text == '\0';
}

}  // namespace

int CMainFrame::QueryClose(int)
{
    const bool inTown = m_nMode == ModeTown;
    SetMode(ModeModal);
    CGame* game = GetGame();
    int close = 1;
    // In town the player may save first; elsewhere the end is forced.
    if (game && inTown) {
        close = SaveBeforeTheWorldEnds();
    } else if (game) {
        close = AskYesNo("強迫結束遊戲。") ? 1 : 0;
    }
    if (!close) {
        SetMode(-1);
        return 0;
    }
    if (IsWithinWait()) {
        // Code below this close waits for the player (a message, a box, a
        // dialog, a movie) and goes on with the world and the frame once its
        // wait returns. Every wait ends as cancelled and none waits from now
        // on; once that code has returned, the program ends and the frame
        // ends the world, writes the settings and closes (OnEndSession).
        SetMode(-1);
        EndProgramAfterWaits();
        return 1;
    }
    delete game;
    WriteFrameSettings();
    return 1;
}

void CMainFrame::OnClose()
{
    // Closed from inside a wait, the frame closes once the wait has returned.
    if (!QueryClose(0) || IsWithinWait()) return;
    CloseFrame();
}

void CMainFrame::CloseFrame()
{
    delete m_pSoundManager;
    m_pSoundManager = nullptr;
    KillTimer(1);
    DestroyWindow();
}

BOOL CMainFrame::OnQueryEndSession()
{
    if (!CMDIFrameWnd::OnQueryEndSession()) return 0;
    return QueryClose(0);
}

void CMainFrame::OnEndSession(BOOL ending)
{
    // No question can be answered any more: the world ends as it was last
    // saved, and the frame closes as after the player's yes.
    if (!ending) return;
    SetMode(ModeModal);
    delete GetGame();
    WriteFrameSettings();
    CloseFrame();
}

void CMainFrame::WriteFrameSettings()
{
    CGameApp* app = CGameApp::Instance();
    if (!app) return;
    CString section;
    section.LoadString(32775);
    app->WriteProfileInt(section, Text(32780), m_pSoundManager ? m_pSoundManager->m_bMusicOn : 1);
    app->WriteProfileInt(section, Text(32781), m_pSoundManager ? m_pSoundManager->m_bEffectsOn : 1);
    app->WriteProfileInt(section, Text(32782), m_nMovieSize);
    WINDOWPLACEMENT placement;
    if (GetWindowPlacement(&placement)) {
        CString text;
        text.Format("%u,%u,%d,%d,%d,%d,%d,%d,%d,%d", IsZoomed() ? 2u : 0u, placement.showCmd,
                    placement.ptMinPosition.x, placement.ptMinPosition.y, placement.ptMaxPosition.x,
                    placement.ptMaxPosition.y, placement.rcNormalPosition.left, placement.rcNormalPosition.top,
                    placement.rcNormalPosition.right, placement.rcNormalPosition.bottom);
        app->WriteProfileString("Settings", "FrameWindowPos", text);
    }
    app->WriteProfileInt(section, Text(32777), m_wndToolBar.IsWindowVisible() ? 1 : 0);
    app->WriteProfileInt(section, Text(32778), IsStatusBarVisible() ? 1 : 0);
    app->WriteProfileInt(section, Text(32779), m_bPaletteWanted);
}

void CMainFrame::RestoreFrameSettings(int showCommand)
{
    CGameApp* app = CGameApp::Instance();
    if (!app) return;
    const CString position = app->GetProfileString("Settings", "FrameWindowPos", "");
    int values[10];
    int show = showCommand;
    const bool placed = ParsePlacement(position, values);
    if (!placed && !position.IsEmpty()) app->NoteDamagedSetting("FrameWindowPos：預設的視窗位置");
    if (placed) {
        // Any rectangle gives a frame within the screen's work area.
        WINDOWPLACEMENT placement;
        placement.flags = static_cast<UINT>(values[0]);
        placement.showCmd = static_cast<UINT>(values[1]);
        placement.ptMinPosition = POINT{values[2], values[3]};
        placement.ptMaxPosition = POINT{values[4], values[5]};
        placement.rcNormalPosition = RECT{values[6], values[7], values[8], values[9]};
        // A placement that would hide the frame, or names no show command,
        // shows it as the program was asked to: a hidden frame could never be
        // closed, and its single-instance claim would silence every later start.
        const bool hidden = !IsShowingCommand(placement.showCmd);
        if (hidden) app->NoteDamagedSetting("FrameWindowPos：視窗照常顯示");
        if (showCommand != SW_SHOWNORMAL || hidden) placement.showCmd = static_cast<UINT>(showCommand);
        SetWindowPlacement(&placement);
        show = static_cast<int>(placement.showCmd);
    }
    ShowWindow(show);

    CString section;
    section.LoadString(32775);
    m_wndToolBar.ShowWindow(app->GetSettingInRange(section, Text(32777), 1, 0, 1) != 0);
    ShowStatusBar(app->GetSettingInRange(section, Text(32778), 1, 0, 1) != 0);
    m_bPaletteWanted = app->GetSettingInRange(section, Text(32779), 1, 0, 1);
    RecalcLayout();
    m_pSoundManager->EnableMusic(app->GetSettingInRange(section, Text(32780), 1, 0, 1));
    m_pSoundManager->m_bEffectsOn = app->GetSettingInRange(section, Text(32781), 1, 0, 1);
    m_pSoundManager->EnableSound(m_pSoundManager->m_bEffectsOn);
    m_nMovieSize = app->GetSettingInRange(section, Text(32782), 1, 1, 2);
}
