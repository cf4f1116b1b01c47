/*
 * Opens the player's status popup during new-game mode and closes it again for the dialogs that
 * hold its pointer.
 */
#include "dialogs/status_popup.h"

#include "game/char_roster.h"
#include "game/game.h"
#include "game/screen.h"
#include "platform/window_messages.h"
#include "platform/wnd.h"
#include "shell/window_manager.h"

CWnd* ShowPlayerStatusWhileMaking()
{
    CGame* game = GetGame();
    CWindowManager* manager = Manager();
    if (Screen().GetMode() != ModeNewGame || !game || !game->m_pRoster || !manager) return nullptr;
    return manager->ShowStatusPopup(game->m_pRoster->PlayerIndex, 0);
}

// Takes the pointer by reference to null the caller's copy, so a second call does nothing.
void CloseStatusPopup(CWnd*& popup)
{
    if (popup && popup->GetSafeHwnd()) popup->SendMessage(platform::WM_CLOSE);
    popup = nullptr;
}
