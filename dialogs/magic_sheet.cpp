/*
 * Lets a party member cast a spell from the magic media among the sixteen carried slots.
 * Activating a page rebuilds both lists, selecting a row turns it into a carried slot or a target
 * id, and OK passes the two to the roster's UseItem outside battle or stores them as a command on
 * the battle. Selection goes through row numbers, so the spell list and m_nSpellRows must be
 * filled together and in the same order. Each rebuild drops both choices.
 */
#include "dialogs/magic_sheet.h"

#include "battle/battle.h"
#include "battle/battle_types.h"
#include "battle/ui/battle_command_dlg.h"
#include "dialogs/item_use_rules.h"
#include "game/action_type.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_enums.h"
#include "game/item_record.h"
#include "game/screen.h"
#include "platform/controls.h"
#include "platform/cstring.h"
#include "platform/message_box.h"
#include "platform/window_styles.h"
#include "platform/wnd.h"
#include "shell/window_manager.h"

using namespace platform;

IMPLEMENT_DYNCREATE(CMagicSheet, CItemSheet)

namespace {

constexpr UINT kTemplate = 177;
constexpr int kSpellList = 1036;
constexpr int kTargetList = 1008;
constexpr int kExplain = 1012;

CItemCatalog& Catalog() { return *GetGame()->m_pItems; }
CCharRoster& Roster() { return *GetGame()->m_pRoster; }

// The use-action of the place the frame is in: the dungeon's, the battle's,
// or the town's everywhere else.
int UseActionHere(const ItemRecord& item)
{
    switch (Screen().GetMode()) {
    case ModeDungeon: return item.UseAction[1];
    case ModeBattle: return item.UseAction[0];
    default: return item.UseAction[2];
    }
}

// "name  cost MP", the name padded to 22 bytes; "----" for a spell that
// can't be cast here.
CString SpellRow(const ItemRecord& item)
{
    CString name;
    Catalog().FormatItemName(name, item);
    CString row;
    const int useAction = UseActionHere(item);
    // Tested before the lookup, so that GetActionType is not asked for action -1.
    if (useAction == -1) {
        row.Format("%-22s ----", static_cast<const char*>(name));
        return row;
    }
    ActionTypeRecord action;
    Catalog().GetActionType(action, useAction);
    row.Format("%-22s %2dMP", static_cast<const char*>(name), action.MPCost);
    return row;
}

}  // namespace

CMemberPage* CMagicSheet::NewPage() const { return new CMagicPage; }

CMagicPage::CMagicPage() : CMemberPage(kTemplate, 0)
{
    // The array has no initializer in the class, so the rows are marked empty here.
    for (int& slot : m_nSpellRows) slot = -1;
}

CListBox* CMagicPage::SpellList() const { return static_cast<CListBox*>(GetDlgItem(kSpellList)); }

CListBox* CMagicPage::TargetList() const { return static_cast<CListBox*>(GetDlgItem(kTargetList)); }

BOOL CMagicPage::OnSetActive()
{
    CMemberPage::OnSetActive();
    // The fills below append at the current counts, so both lists must be emptied first; otherwise
    // a second activation would double the rows and run past the sixteen entries of m_nSpellRows.
    ResetLists();
    FillSpellList();
    if (CListBox* targets = TargetList()) {
        if (InBattle())
            m_Targets.FillBattle(*targets, m_nCharacter, true);
        else
            m_Targets.FillField(*targets);
    }
    // A dead member's spells are shown but not cast.
    if (CWnd* cast = GetDlgItem(IDOK); cast && GetGame() && m_nCharacter >= 0)
        cast->EnableWindow(!(Roster().Record(m_nCharacter).Flags & CharFlagDead));
    return 1;
}

void CMagicPage::ResetLists()
{
    for (int& slot : m_nSpellRows) slot = -1;
    m_nSpellRowCount = 0;
    m_nSelectedSlot = -1;
    if (CListBox* spells = SpellList()) spells->ResetContent();
    if (CListBox* targets = TargetList()) m_Targets.Reset(*targets);
}

void CMagicPage::FillSpellList()
{
    CListBox* list = SpellList();
    if (!list || !GetGame() || m_nCharacter < 0) return;
    const bool battle = InBattle();
    // One pass over sixteen slots adds at most sixteen rows, which is just what m_nSpellRows
    // holds.
    for (int slot = 0; slot < 16; ++slot) {
        const ItemRecord& item = Roster().Record(m_nCharacter).Items[slot];
        if (item.Id == -1 || item.Category != CategoryMagicMedium) continue;
        // A spell without a battle action is left out in battle but listed with "----" elsewhere.
        // With media in slots 2, 5 and 9, and no battle action for slot 5, the rows map to {2, 9}
        // in battle and to {2, 5, 9} outside.
        if (battle && item.UseAction[0] == -1) continue;
        list->AddString(SpellRow(item));
        m_nSpellRows[m_nSpellRowCount++] = slot;
    }
}

void CMagicPage::OnSelChangeSpell()
{
    const int row = SpellList() ? SpellList()->GetCurSel() : -1;
    // With no valid row the slot chosen before stays chosen.
    if (row >= 0 && row < m_nSpellRowCount) m_nSelectedSlot = m_nSpellRows[row];
}

void CMagicPage::OnExplain()
{
    if (m_nSelectedSlot == -1) return;
    Catalog().ExplainItem(Roster().Record(m_nCharacter).Items[m_nSelectedSlot]);
}

void CMagicPage::OnSelChangeTarget()
{
    const int row = TargetList() ? TargetList()->GetCurSel() : -1;
    // Choose refuses a fallen participant. ResetLists then empties the spell list as well and
    // drops both choices; OnSetActive is what fills them again.
    if (!m_Targets.Choose(row, InBattle())) ResetLists();
}

void CMagicPage::OnOK()
{
    if (InBattle()) {
        OnBattleOK();
        return;
    }
    if (m_nSelectedSlot == -1) return;
    CGame& game = *GetGame();
    if (!MayCastMemberSpell(game, m_nCharacter)) return;
    // The target is passed on as it stands, -1 when no row was chosen.
    Roster().UseItem(Roster().Record(m_nCharacter).Items[m_nSelectedSlot], m_nCharacter, m_Targets.selected);
    // The cast may have changed the carried items or the caster's state, so all is read again.
    // This also clears the selected slot, so another OK does nothing until a spell is chosen.
    OnSetActive();
    if (CWindowManager* manager = Manager()) manager->RefreshWindows(UPDATE_STATE);
}

void CMagicPage::OnBattleOK()
{
    CBattle* battle = CurrentBattle();
    BattleCommand command;
    // The command is built in a local and copied to the battle only when BattleMagicCommand
    // accepts the choice; on refusal the page stays as it is.
    if (!battle || !BattleMagicCommand(*GetGame(), m_nSelectedSlot, m_Targets.selected, m_nSpellRowCount, command))
        return;
    battle->Command = command;
    LeaveBattleCommand();
}

BOOL CMagicPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (id == kSpellList && code == LBN_SELCHANGE) {
        OnSelChangeSpell();
    } else if ((id == kSpellList && code == LBN_DBLCLK) || (id == kExplain && code == BN_CLICKED)) {
        OnExplain();
    } else if (id == kTargetList && code == LBN_SELCHANGE) {
        // Other notifications of the target list match no branch and are answered with 1, while
        // those of the spell list go to the base class.
        OnSelChangeTarget();
    } else if (id != kTargetList) {
        return CMemberPage::OnCommand(wParam, lParam);
    }
    return 1;
}
