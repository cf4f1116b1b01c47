/*
 * Yes writes a flee command for the player's actor; No bypasses CBattleCommandDlg's own cancel to
 * keep the record.
 */
#include "battle/ui/runaway_dlg.h"

#include "battle/battle.h"
#include "battle/battle_types.h"
#include "shell/base_dlg.h"

using namespace platform;

IMPLEMENT_DYNCREATE(CRunawayDlg, CBattleCommandDlg)

void CRunawayDlg::OnOK()
{
    WriteCommand(BattleCommandFlee, PlayerActor(), ActionFlee, -1);
}

void CRunawayDlg::OnCancel()
{
    LeaveBattleCommand();
    CBaseDlg::OnCancel();
}
