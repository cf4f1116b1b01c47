// The frame's file commands: saving and loading during play.
#include "game/game.h"
#include "platform/file.h"
#include "platform/message_box.h"
#include "shell/frame_mode.h"
#include "shell/game_app.h"
#include "shell/load_data_dlg.h"
#include "shell/main_frame.h"

using namespace platform;

void CMainFrame::OnSave()
{
    if (!GetGame() || m_nMode != ModeTown) return;
    // Not built yet. The save dialog doesn't exist: the player is told so
    // and nothing is written.
    MessageBox("這個功能尚未完成。", "儲存", MB_OK | MB_ICONINFORMATION);
}

void CMainFrame::OnLoadDuringPlay()
{
    CGameApp* app = CGameApp::Instance();
    if (!app) return;
    if (!GetGame()) {
        app->OnCommand(ID_LOAD_GAME);  // at the title: the title's load
        return;
    }
    // Not built yet. The confirm-save dialog doesn't exist: the player is not
    // offered a save first.
    CLoadDataDlg dialog;
    dialog.DoModal();
    if (dialog.GetPath().IsEmpty()) return;
    // The running game is replaced only by a saved game read and checked as
    // a whole. Not built yet. No saved game can be read: the world goes on.
    MessageBox("這個功能尚未完成。", "載入資料", MB_OK | MB_ICONINFORMATION);
}
