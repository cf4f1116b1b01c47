// The town's command that takes the party into a dungeon of the town.
#include "adventure/dungeon.h"
#include "adventure/town_manager.h"
#include "dialogs/test_tools.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/screen.h"
#include "shell/frame_mode.h"
#include "shell/main_frame.h"
#include "shell/window_manager.h"
#include "shell/wnd_layout.h"

namespace {

constexpr int kDungeonCaption = 33109;

}  // namespace

void CMainFrame::OnGoToDungeon()
{
    CGame* game = GetGame();
    CWindowManager* manager = Manager();
    if (!game || !manager) return;
    manager->CloseWindow(WND_CONTACT);
    if (game->m_pTowns) game->m_pTowns->SetCurrentFacility(FACILITY_NONE);
    if (game->m_pTowns && game->m_pTowns->EventPending) return;
    CWndLayout layout;
    layout.Id = kDungeonCaption;
    int result = 0;
    manager->OpenWindow(WND_DUNGEON, &layout, &result);
    if (result != 1) return;
    if (game->m_pRoster->TestSpecialMode(TestFlagDungeonPicker)) {
        CTestDungeonDlg chooser(this);
        if (chooser.DoModal() != -1) m_nChosenDungeon = chooser.m_nChosen;
    }
    // The entry switches the frame to the dungeon before it shows anything;
    // a dungeon that can't be entered leaves the party in town.
    game->m_pDungeon->Enter(m_nChosenDungeon);
}
