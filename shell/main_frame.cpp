// The main frame: construction, creation, the heartbeat, the opening, the
// wallpaper, palette and activation handling, and its private messages.
#include "shell/main_frame.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "adventure/scenario_manager.h"
#include "base/dib_surface.h"
#include "base/graphics_manager.h"
#include "base/wait_timer.h"
#include "battle/battle.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/screen.h"
#include "platform/cd_audio.h"
#include "platform/cursor.h"
#include "platform/dc.h"
#include "platform/dib_section.h"
#include "platform/drives.h"
#include "platform/gdi_types.h"
#include "platform/geometry.h"
#include "platform/message_box.h"
#include "platform/timers.h"
#include "platform/window_messages.h"
#include "resources/data_file_ids.h"
#include "shell/frame_mode.h"
#include "shell/game_app.h"
#include "shell/save_folder_dlg.h"
#include "shell/start_popup_wnd.h"
#include "shell/wnd_layout.h"

using namespace platform;

namespace {

// Set at the start of the constructor, so that code called from there already finds the frame
// through Instance.
CMainFrame* g_frame = nullptr;

constexpr UINT_PTR kHeartbeatTimer = 1;
constexpr UINT kHeartbeatMs = 25;
constexpr uint32_t kOpeningMs = 6000;
constexpr int kOpeningEffect = 919;
constexpr char kSwitchSection[] = "Switch";
constexpr char kNoSoundDeviceKey[] = "NoSoundDevice";

}  // namespace

CMainFrame* CMainFrame::Instance() { return g_frame; }

CMainFrame::CMainFrame()
{
    g_frame = this;
    m_pSoundManager = new CSoundManager(this, this);
    const SaveFolderPlace start = SaveFolderPlace::AtStart();
    m_nSaveDrive = start.drive;
    m_strSaveFolder = start.folder;
    if (CGraphicsManager* graphics = CGraphicsManager::Instance()) {
        graphics->LoadPalette(IDS_PLT_CITY, 0, true);
        graphics->LoadPalette(IDS_PLT_MAP, 1, true);
        graphics->LoadPalette(IDS_PLT_DUNG, 2, true);
        graphics->LoadPalette(IDS_PLT_BATT, 3, true);
        graphics->SetCurrentPalette(0);
    }
    CGameApp* app = CGameApp::Instance();
    // SetWallpaper also writes the number back to the application.
    SetWallpaper(app ? app->m_nWallpaper : 1);
}

CMainFrame::~CMainFrame()
{
    // The window is destroyed while the sound manager and wallpaper still exist, since its timer
    // and erase handlers use them.
    DestroyWindow();
    delete m_pWallpaper;
    delete m_pSoundManager;
    if (g_frame == this) g_frame = nullptr;
}

int CMainFrame::OnCreate()
{
    if (!SetToolBar(2) || !SetToolPalette(1)) return -1;
    // The effects are loaded only once DirectSound has opened; a failure of either counts as no
    // sound device.
    NoteSoundDevice(m_pSoundManager->InitDirectSound(this) && m_pSoundManager->LoadEffects(this));
    m_bHeartbeatRunning = SetTimer(kHeartbeatTimer, kHeartbeatMs) != 0;
    if (!m_bHeartbeatRunning) {
        MessageBox("秒表不足\n請關閉其他的程式", nullptr, MB_ICONERROR);
        // Posted, not sent: creation finishes first and the message loop then closes the frame.
        PostMessage(WM_CLOSE);
    }
    if (CGraphicsManager* graphics = CGraphicsManager::Instance()) graphics->SetCurrentPalette(0);
    UpdateCommandUI();
    return 0;
}

// One tick: activation changes, sound, deferred commands, a waiting event, the game step, and on
// the first tick the opening. The order matters, because a deferred command may end the world
// before the step would use it.
void CMainFrame::OnTimer(UINT_PTR id)
{
    if (id != kHeartbeatTimer) return;
    CGraphicsManager* graphics = CGraphicsManager::Instance();
    const HINSTANCE active = GetActiveWindowInstance();
    const HINSTANCE ours = AfxGetInstanceHandle();
    // The program has just lost the activation. Palette state 2 marks this until ForceRepaint sets
    // it back to 1.
    if (active != m_hLastActiveInstance && m_hLastActiveInstance == ours) {
        m_nPaletteState = 2;
        if (graphics) {
            graphics->SetPaletteState(2);
            graphics->RepaintAllSurfaces();
        }
        InvalidateClient();
    }
    if (active != m_hLastActiveInstance && active == ours && m_nPaletteState == 2) ForceRepaint();

    m_pSoundManager->PollWaves();

    RunDeferredCommand();
    // A waiting event starts before the game takes its next step, whether
    // this tick or the event's message came first; one the step posted
    // starts as soon as the step is over.
    RunPendingEventWhenIdle();
    // Fetched only now, since the calls above may have ended the world.
    CGame* game = GetGame();
    if (m_wndToolBar.m_nPressed == -1 && !m_bPaused && game) {
        // Speed n makes a step every n + 1 ticks and passes n + 1 to it: speed 0 steps every 25 ms
        // with 1, speed 3 about every 100 ms with 4. OnTick runs on every tick that is not held up
        // by a pressed tool button or a pause.
        m_nTickCount = (m_nTickCount + 1) % (m_nGameSpeed + 1);
        if (m_nTickCount == 0) game->Step(m_nGameSpeed + 1);
        game->OnTick();
    }
    RunPendingEventWhenIdle();

    if (!m_bOpeningShown) ShowOpening();
    m_hLastActiveInstance = active;
    UpdateHeartbeat();
}

// Called from the tick and from WM_PENDING_EVENT, whichever comes first. m_bEventWaiting stays set
// while the frame isn't ready, so the next tick tries again.
void CMainFrame::RunPendingEventWhenIdle()
{
    if (!m_bEventWaiting) return;
    CGame* game = GetGame();
    if (!game || game->m_pRoster->GetPendingEvent() == -1) {
        m_bEventWaiting = false;
        return;
    }
    const bool battleMode = m_nMode == ModeTown || m_nMode == ModeDungeon || m_nMode == ModeTravelling;
    const bool battleRunning = game->m_pBattle && game->m_pBattle->IsRunning;
    if (!battleMode || battleRunning || game->m_bBusy || IsInNestedLoop()) return;
    // Cleared before the event runs: a call made during it won't start it twice, and an event
    // noted meanwhile keeps its own mark.
    m_bEventWaiting = false;
    game->m_pRoster->RunPendingEvent();
}

void CMainFrame::UpdateHeartbeat()
{
    const bool wanted = GetGame() != nullptr || !m_bOpeningShown;
    if (wanted == m_bHeartbeatRunning) return;
    if (wanted)
        m_bHeartbeatRunning = SetTimer(kHeartbeatTimer, kHeartbeatMs) != 0;
    else
        m_bHeartbeatRunning = !KillTimer(kHeartbeatTimer);
}

// A device that opens clears the stored mark, so a later failure is told once more. The box is due
// only when opening failed and the mark is not set. Under Windows NT nothing is noted.
void CMainFrame::NoteSoundDevice(bool opened)
{
    CGameApp* app = CGameApp::Instance();
    if (!app || (app->m_pSystemInfo && app->m_pSystemInfo->m_isWindowsNT)) return;
    const bool told = app->GetProfileInt(kSwitchSection, kNoSoundDeviceKey, 0) != 0;
    if (opened && told) app->WriteProfileInt(kSwitchSection, kNoSoundDeviceKey, 0);
    m_bSoundDeviceBoxDue = !opened && !told;
}

void CMainFrame::TellNoSoundDevice()
{
    if (!m_bSoundDeviceBoxDue) return;
    // Cleared before the box opens, so that messages handled meanwhile can't bring up a second
    // one.
    m_bSoundDeviceBoxDue = false;
    MessageBox("無法使用這台電腦的音效裝置，\n遊戲將不播放音效。", nullptr, MB_ICONWARNING);
    if (CGameApp* app = CGameApp::Instance()) app->WriteProfileInt(kSwitchSection, kNoSoundDeviceKey, 1);
}

void CMainFrame::ShowOpening()
{
    // Set first, because a tick during the boxes or the wait would otherwise start the opening
    // again. With the flag set and no game, UpdateHeartbeat stops the timer.
    m_bOpeningShown = 1;
    UpdateHeartbeat();  // the opening's wait sleeps
    // With the frame on screen and no tick to come before the opening.
    TellNoSoundDevice();
    if (CGameApp* app = CGameApp::Instance()) app->TellDamagedSettings();
    ForceRepaint();
    CStartPopupWnd popup;
    ShowCursor(0);
    m_pSoundManager->PlayEffect(kOpeningEffect, 0);
    {
        const CWaitTimer wait(kOpeningMs, false, 0);
        CWndLayout layout;
        popup.CreateFromLayout(&layout);
        popup.ShowWindow(true);
        popup.UpdateWindow();
    }
    popup.SendMessage(WM_CLOSE);
    UpdateWindow();
    ShowCursor(1);
    // A parameter of 1 loads the menu without greying its first four entries.
    PostMessage(WM_RELOAD_MENU, 1);
}

void CMainFrame::ForceRepaint()
{
    m_nPaletteState = 1;
    CGraphicsManager* graphics = CGraphicsManager::Instance();
    if (graphics) graphics->SetPaletteState(1);
    if (GetGame() && graphics) graphics->RepaintAllSurfaces();
    if (GetSafeHwnd()) RepaintAllWindows();
}

void CMainFrame::SetWallpaper(int n)
{
    if (n == 0) {
        delete m_pWallpaper;
        m_pWallpaper = nullptr;
    } else if (n >= 1 && n <= 8) {
        if (!m_pWallpaper) m_pWallpaper = new CDibSurface;
        // Wallpapers 1 to 8 are the bitmaps 212 to 219; 0 removes the picture.
        m_pWallpaper->LoadBitmap(static_cast<unsigned>(211 + n), false);
    }
    if (CGameApp* app = CGameApp::Instance()) app->m_nWallpaper = n;
}

BOOL CMainFrame::OnEraseMDIClient(CDC& dc)
{
    // 0 reports that nothing was painted here.
    if (!m_pWallpaper || m_pWallpaper->Width() <= 0) return 0;
    CGraphicsManager* graphics = CGraphicsManager::Instance();
    const PaletteBlock* palette = graphics ? graphics->GetCurrentPalette() : nullptr;
    if (palette && palette->count > 20) {
        DibSection& section = m_pWallpaper->Section();
        constexpr int kMiddle = 236;
        // Leaves out ten entries at each end, which Windows keeps for its system colours in a
        // 256-colour palette: 256 entries give 236, numbers 10 to 245.
        const int count = std::min(palette->count - 20, kMiddle);
        RGBQUAD before[kMiddle];
        const int kept = section.GetDIBColorTable(10, count, before);
        const bool changed = std::memcmp(before, palette->Colours() + 10, sizeof(RGBQUAD) * static_cast<size_t>(kept)) != 0;
        section.SetDIBColorTable(10, count, palette->Colours() + 10);
        // The wallpaper's new colours are its new look: the whole client
        // shows it, not only the part painted now (where a window closed).
        if (changed && m_nPaletteState == 1) InvalidateClient();
    }
    const SIZE area = GetWindowSize();
    // Tiles from the top left corner; the last tile of a row or column may reach past the edge.
    for (int y = 0; y < area.cy; y += m_pWallpaper->Height()) {
        for (int x = 0; x < area.cx; x += m_pWallpaper->Width()) {
            dc.BitBlt(x, y, m_pWallpaper->Width(), m_pWallpaper->Height(), &m_pWallpaper->GetDC(), 0, 0, SRCCOPY);
        }
    }
    return 1;
}

void CMainFrame::OnMDIClientRButtonDown(POINT screenPoint)
{
    // Indexed by frame mode: -1 keeps the menu used last, 0 means none. Mode 8 after a right click
    // in mode 3 thus still opens menu 131.
    static const int kPopups[FrameModeCount] = {130, 130, 0, 131, 131, 131, 131, 130, -1, -1, 131, 131, -1, -1, -1};
    const int popup = kPopups[m_nMode];
    if (popup != -1) m_nLastPopupId = popup;
    if (m_nLastPopupId == 0) return;
    CMenu menu;
    if (!menu.LoadMenu(static_cast<UINT>(m_nLastPopupId))) return;
    TrackPopupMenu(menu.GetSubMenu(0), screenPoint);
}

void CMainFrame::BeginErrorBoxes()
{
    // Remembered, so that EndErrorBoxes goes back a mode only if this call switched, even if the
    // world has ended in between.
    m_bErrorBoxesModal = GetGame() != nullptr;
    if (m_bErrorBoxesModal) SetMode(ModeModal);
}

void CMainFrame::EndErrorBoxes()
{
    if (m_bErrorBoxesModal) SetMode(-1);
    m_bErrorBoxesModal = false;
}

LRESULT CMainFrame::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == MM_MCINOTIFY) {
        // A notice that arrives once the sound manager is freed is swallowed.
        if (!m_pSoundManager) return 1;
        if (wParam == MCI_NOTIFY_FAILURE) {
            m_pSoundManager->ReportMciError(MCIERR_HARDWARE);
        } else {
            m_pSoundManager->OnMciNotify();
        }
        return 1;
    }
    if (message == WM_CHECK_DELIVERIES) {
        CGame* game = GetGame();
        if (game && game->m_pScenarios) game->m_pScenarios->ReportAccomplished(static_cast<int>(wParam));
        return 0;
    }
    if (message == WM_PENDING_EVENT) {
        RunPendingEventWhenIdle();
        return 0;
    }
    if (message == WM_RELOAD_MENU) {
        m_menu.DestroyMenu();
        m_menu.LoadMenu(static_cast<UINT>(m_nMenuId));
        if (wParam == 0) {
            for (UINT position = 0; position < 4; ++position) m_menu.EnableMenuItem(position, MF_BYPOSITION | MF_GRAYED);
        }
        SetMenu(&m_menu);
        UpdateCommandUI();
        return 1;
    }
    if (message == WM_ACTIVATE) {
        const LRESULT result = CMDIFrameWnd::WindowProc(message, wParam, lParam);
        // After the base class has handled the activation, colours left in state 2 are restored at
        // once instead of at the next tick.
        if (m_nPaletteState != 1) ForceRepaint();
        // The sound device given up meanwhile (around a movie) is taken back.
        if ((wParam & 0xFFFF) != WA_INACTIVE && m_pSoundManager) m_pSoundManager->ResumeDevice();
        return result;
    }
    // A sleeping heartbeat still sees the program's activation change.
    if (message == WM_ACTIVATEAPP) {
        // Runs one tick by hand, so the comparison of active instances is made although no timer
        // is running.
        if (!m_bHeartbeatRunning) OnTimer(kHeartbeatTimer);
        return 0;
    }
    const LRESULT result = CMDIFrameWnd::WindowProc(message, wParam, lParam);
    if (message == WM_COMMAND) UpdateCommandUI();  // the idle pass after a command
    return result;
}
