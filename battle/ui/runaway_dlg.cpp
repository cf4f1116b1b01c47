#include "battle/ui/runaway_dlg.h"

#include "battle/battle.h"
#include "battle/ui/select_target_dlg.h"
#include "game/char_roster.h"
#include "game/game.h"

using namespace platform;

IMPLEMENT_DYNCREATE(CRunawayDlg, CBaseDlg)

void CRunawayDlg::OnOK()
{
    const int actor = m_pGame && m_pGame->m_pRoster ? m_pGame->m_pRoster->PlayerIndex : -1;
    if (CBattle* battle = CurrentBattle()) battle->Command = BattleCommand{BattleCommandFlee, actor, ActionFlee, -1};
    CBaseDlg::OnOK();
}

void CRunawayDlg::OnCancel()
{
    LeaveBattleCommand();
    CBaseDlg::OnCancel();
}

void CRunawayDlg::OnClose()
{
    LeaveBattleCommand();
    CBaseDlg::OnClose();
}
