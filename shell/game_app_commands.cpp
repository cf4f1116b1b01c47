// The application's commands, those that make sense without a world: new
// world, load from the title, the about box, help and exit.
#include "base/graphics_manager.h"
#include "dialogs/balance_popup_wnd.h"
#include "dialogs/create_world_dlg.h"
#include "dialogs/text_input_dlg.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/cstring.h"
#include "platform/message_box.h"
#include "platform/win_types.h"
#include "platform/window_messages.h"
#include "shell/about_dlg.h"
#include "shell/frame_mode.h"
#include "shell/game_app.h"
#include "shell/load_data_dlg.h"
#include "shell/main_frame.h"
#include "shell/window_manager.h"
#include "shell/wnd_layout.h"

using namespace platform;

namespace {

constexpr int kTitleTrack = 2;
constexpr int kWorldNameLength = 32;

// The yes/no question before a world is thrown away. A yes/no box of the
// window system stands in for the window table's yes/no row until it exists.
bool AskDiscardWorld() { return MessageBox("將世界廢棄可以嗎？", nullptr, MB_YESNO | MB_ICONQUESTION) == IDYES; }

}  // namespace

BOOL CGameApp::OnCommand(UINT id)
{
    switch (id) {
    case ID_NEW_WORLD:
        OnNewWorld();
        return 1;
    case ID_LOAD_GAME:
        OnLoadGame();
        return 1;
    case ID_ABOUT:
        OnAbout();
        return 1;
    case ID_EXIT:
        if (CMainFrame* frame = CMainFrame::Instance(); frame && frame->QueryClose(0)) frame->PostMessage(WM_CLOSE);
        return 1;
    case ID_HELP_PLACE:
        WinHelp(0, 3);
        return 1;
    default:
        return 0;
    }
}

void CGameApp::OnNewWorld()
{
    CMainFrame* frame = CMainFrame::Instance();
    if (!frame) return;
    if (m_pGame) {
        if (frame->m_nMode != ModeTown || !AskDiscardWorld()) return;
        delete m_pGame;
    }
    frame->m_pSoundManager->PlayCdTrack(kTitleTrack, 1);
    new CGame(this, frame);  // the application's game object from here on
    CCreateWorldDlg dlg(frame);
    CWndLayout layout;
    auto* popup = dynamic_cast<CBalancePopupWnd*>(Manager() ? Manager()->OpenWindow(WND_BALANCE, &layout) : nullptr);
    if (popup) popup->SetMode(BalanceModeMap);
    dlg.Popup = popup;
    dlg.DoModal();
    if (!dlg.WorldCreated) {
        delete m_pGame;
        return;
    }
    CString name;
    m_pGame->m_pWorld->GetWorldName(name);
    CTextInputDlg input(name, kWorldNameLength, "請輸入世界的名字", frame);
    input.DoModal();
    m_pGame->m_pWorld->SetWorldName(input.GetText());
    if (popup) {
        popup->SetMode(BalanceModeClose);
        popup->SendMessage(WM_CLOSE);
    }
    if (CGraphicsManager* graphics = CGraphicsManager::Instance()) graphics->SetCurrentPalette(0);
    frame->SetMode(ModeNewGame);
    frame->SendMessage(WM_COMMAND, ID_NEW_CHARACTER);
}

void CGameApp::OnLoadGame()
{
    CMainFrame* frame = CMainFrame::Instance();
    if (!frame || m_pGame) return;
    frame->m_pSoundManager->PlayCdTrack(kTitleTrack, 1);
    CLoadDataDlg dlg;
    dlg.DoModal();
    const CString path = dlg.GetPath();
    if (path.IsEmpty()) {
        frame->m_pSoundManager->StopCdMusic(0);
        return;
    }
    auto* game = new CGame(this, frame);  // the application's game object from here on
    if (!ReadChosenGame(*game, path, dlg.m_nKind)) {
        delete game;  // back at the title
        return;
    }
    StartLoadedGame(dlg.m_nKind);
}

int CGameApp::ReadChosenGame(CGame& game, const char* path, int kind)
{
    return kind == 1 ? game.ImportSave(path) : game.LoadGame(path);
}

void CGameApp::StartLoadedGame(int kind)
{
    CMainFrame* frame = CMainFrame::Instance();
    if (!frame || !m_pGame) return;
    if (m_pGame->m_pRoster->PlayerIndex == -1) {
        // A world saved without an adventurer: the player chooses one first.
        m_pGame->m_pWorld->FreshWorld = 0;
        if (CWindowManager* manager = Manager()) manager->ResetPlacements();
        frame->SendMessage(WM_COMMAND, ID_NEW_CHARACTER);
        if (!m_pGame) return;
    }
    if (kind == 1) {
        frame->SetMode(ModeTown);
        frame->OpenPlayWindows();
        Screen().RefreshWindows(UPDATE_STATE);
        return;
    }
    frame->RestoreWindowLayout();
    frame->SetMode(ModeTown);
}

void CGameApp::OnAbout()
{
    CMainFrame* frame = CMainFrame::Instance();
    const bool world = m_pGame != nullptr;
    if (world && frame) frame->SetMode(ModeModal);
    CAboutDlg dlg;
    dlg.DoModal();
    if (world && frame) frame->SetMode(-1);
}
