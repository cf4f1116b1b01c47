/*
 * Carries the player's choice from a dialog to the battle. A dialog fills the battle's Command
 * record and closes; HandleCommandInput finds the record on a later tick, carries it out and
 * empties it. Cancelling empties the record, while the close box leaves it as it is, and both
 * release the active menu command. The battle is looked up through the game at each use, so these
 * steps do nothing to it when there is none.
 */
#include "battle/ui/battle_command_dlg.h"

#include "battle/battle.h"
#include "battle/battle_ids.h"
#include "battle/battle_types.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "platform/controls.h"
#include "platform/window_styles.h"

using namespace platform;

IMPLEMENT_DYNAMIC(CBattleCommandDlg, CBaseDlg)

CBattle* CurrentBattle()
{
    CGame* game = GetGame();
    return game ? game->m_pBattle : nullptr;
}

void LeaveBattleCommand()
{
    if (CBattle* battle = CurrentBattle()) {
        battle->ClearHighlight();
        // With no active menu command the tick resumes the input countdown.
        battle->ActiveMenuCommand = 0;
    }
}

void CancelBattleCommand()
{
    if (CBattle* battle = CurrentBattle()) battle->Command = BattleCommand{};
    LeaveBattleCommand();
}

CString TargetRowText(const CBattle& battle, int id, const char* mark)
{
    CString text(mark);
    text += battle.GetParticipantName(id);
    return text;
}

// Monsters are judged by the out flag, roster characters by the dead flag in their record. An id
// that is neither, or a missing roster, gives false.
bool HasFallen(const CBattle& battle, int id)
{
    if (IsSceneOrGroup(id)) return true;
    if (IsMonsterParticipant(id)) return battle.TestFlags(id, kFlagOut) != 0;
    return battle.Roster && IsRosterIndex(id) && (battle.Roster->Record(id).Flags & CharFlagDead);
}

// Resets the ids only; the rows of the list box itself stay.
void BattleTargetRows::Clear()
{
    count = 0;
    for (int& id : ids) id = -1;
}

void BattleTargetRows::Add(CListBox& list, int id, const char* mark)
{
    const CBattle* battle = CurrentBattle();
    // Both are filled together, so a row number finds its id only while the list box keeps the
    // order of adding.
    if (!battle || count >= kRows) return;
    list.AddString(TargetRowText(*battle, id, mark));
    ids[count++] = id;
}

int CBattleCommandDlg::PlayerActor() const
{
    return m_pGame && m_pGame->m_pRoster ? m_pGame->m_pRoster->PlayerIndex : -1;
}

void CBattleCommandDlg::WriteCommand(int command, int target, int actionType, int argument)
{
    // The active menu command is left set; the tick clears it when it takes the command.
    if (CBattle* battle = CurrentBattle()) battle->Command = BattleCommand{command, target, actionType, argument};
    CBaseDlg::OnOK();
}

// False by default, which lets OnCommand pass the notification on to the base class.
bool CBattleCommandDlg::OnListSelChange(int) { return false; }

bool CBattleCommandDlg::OnListDoubleClick(int) { return false; }

BOOL CBattleCommandDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    if (HIWORD(wParam) == LBN_SELCHANGE && OnListSelChange(id)) return 1;
    if (HIWORD(wParam) == LBN_DBLCLK && OnListDoubleClick(id)) return 1;
    return CBaseDlg::OnCommand(wParam, lParam);
}

void CBattleCommandDlg::OnCancel()
{
    CancelBattleCommand();
    CBaseDlg::OnCancel();
}

void CBattleCommandDlg::OnClose()
{
    LeaveBattleCommand();
    CBaseDlg::OnClose();
}
