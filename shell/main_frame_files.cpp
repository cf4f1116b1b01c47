// The frame's file commands: saving and loading during play, and the save
// offered before the world's state would be lost.
#include "game/game.h"
#include "game/screen.h"
#include "platform/cstring.h"
#include "shell/frame_mode.h"
#include "shell/game_app.h"
#include "shell/load_data_dlg.h"
#include "shell/main_frame.h"
#include "shell/save_confirm_dlg.h"
#include "shell/save_data_dlg.h"
#include "shell/window_manager.h"

using namespace platform;

namespace {

// Makes game the application's current game object.
void MakeCurrent(CGameApp& app, CGame* game)
{
    SetGame(game);
    app.m_pGame = game;
}

}  // namespace

int CMainFrame::SaveWithDialog()
{
    CGame* game = GetGame();
    if (!game) return 0;
    CSaveDataDlg dialog;
    dialog.DoModal();
    const CString path = dialog.GetPath();
    // A failure is reported by the save itself.
    if (!path.IsEmpty() && !game->SaveGame(path)) return -1;
    return dialog.m_bConfirmed;
}

int CMainFrame::ConfirmSave()
{
    CSaveConfirmDlg dialog;
    dialog.DoModal();
    return dialog.m_nResult;
}

int CMainFrame::SaveBeforeTheWorldEnds()
{
    for (;;) {
        const int save = ConfirmSave();
        if (save != 1) return save == 0 ? 1 : 0;
        const int saved = SaveWithDialog();
        if (saved != -1) return saved;
    }
}

void CMainFrame::OnSave()
{
    if (!GetGame() || m_nMode != ModeTown) return;
    SaveWithDialog();
}

void CMainFrame::OnLoadDuringPlay()
{
    CGameApp* app = CGameApp::Instance();
    if (!app) return;
    CGame* running = GetGame();
    if (!running) {
        app->OnCommand(ID_LOAD_GAME);  // at the title: the title's load
        return;
    }
    // A save first that fails is offered again: the world it would have
    // kept is about to be replaced.
    for (;;) {
        const int save = ConfirmSave();
        if (save == -1) return;
        if (save == 0 || m_nMode != ModeTown || SaveWithDialog() != -1) break;
    }
    CLoadDataDlg dialog;
    dialog.DoModal();
    const CString path = dialog.GetPath();
    if (path.IsEmpty()) return;

    // The saved game is read into a game object of its own while the running
    // world waits, without a step, beside it; the running world goes only
    // once the saved game has come up whole.
    SetMode(ModeModal);
    auto* loaded = new CGame(app, this);
    if (!CGameApp::ReadChosenGame(*loaded, path, dialog.m_nKind)) {
        MakeCurrent(*app, running);
        delete loaded;
        SetMode(-1);
        return;
    }
    // The running world's windows close while it is still the current one,
    // so that they leave the loaded game's windows alone.
    MakeCurrent(*app, running);
    if (running->m_pWindowManager) running->m_pWindowManager->CloseAll();
    MakeCurrent(*app, loaded);
    delete running;
    app->StartLoadedGame(dialog.m_nKind);
}
