/*
 * Keeps two list boxes in step with two row tables: a row picked in a list is turned into a
 * carried slot through m_ItemRows or into a roster index through m_TargetRows, and the buttons act
 * on the stored values. Rebuild starts everything over, once at opening and again after a discard
 * or a use, because the bag may then be arranged differently and old slot numbers would point at
 * other items. A selection therefore lasts only until the next rebuild.
 */
#include "dialogs/item_sort_dlg.h"

#include <initializer_list>

#include "adventure/scenario_manager.h"
#include "dialogs/facility_page.h"
#include "dialogs/item_use_rules.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_record.h"
#include "game/party_record.h"
#include "game/screen.h"
#include "platform/controls.h"
#include "platform/cstring.h"
#include "platform/window_styles.h"

using namespace platform;

namespace {

constexpr int kItemList = 1031;
constexpr int kTargetList = 1032;
constexpr int kUse = 1049;
constexpr int kExplain = 1012;
constexpr int kDiscard = 1033;

CCharRoster* Roster()
{
    CGame* game = GetGame();
    return game ? game->m_pRoster : nullptr;
}

}  // namespace

CItemSortDlg::CItemSortDlg(CWnd* parent) : CDialog(225, parent)
{
    for (int& row : m_ItemRows) row = -1;
    for (int& row : m_TargetRows) row = -1;
}

CListBox* CItemSortDlg::List(int id) const { return static_cast<CListBox*>(GetDlgItem(id)); }

BOOL CItemSortDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    Rebuild();
    return 1;
}

void CItemSortDlg::Rebuild()
{
    for (int& row : m_ItemRows) row = -1;
    for (int& row : m_TargetRows) row = -1;
    // Both fill methods append at these counts, so the counts have to be zero and the lists empty
    // before the filling starts.
    m_nItemCount = m_nTargetCount = 0;
    m_nItem = m_nTarget = -1;
    const CCharRoster* roster = Roster();
    // Without a roster the owner is -1, which makes both fill methods return early and leaves the
    // lists empty.
    m_nOwner = roster ? roster->PlayerIndex : -1;
    for (int id : {kItemList, kTargetList})
        if (CListBox* list = List(id)) list->ResetContent();
    FillItemList();
    FillTargetList();
}

void CItemSortDlg::FillItemList()
{
    const CCharRoster* roster = Roster();
    CListBox* list = List(kItemList);
    if (!roster || !list || m_nOwner < 0) return;
    const CharRecord& owner = roster->Record(m_nOwner);
    for (int slot = 0; slot < kItemRows; ++slot) {
        if (owner.Items[slot].Id == -1) continue;
        CString name;
        GetGame()->m_pItems->FormatItemName(name, owner.Items[slot]);
        list->AddString(name);
        // Empty slots get no row, so rows and slots drift apart: items in slots 0, 2 and 5 become
        // rows 0, 1 and 2, and the table starts 0, 2, 5. The lookup holds only while the list box
        // keeps the order of adding.
        m_ItemRows[m_nItemCount++] = slot;
    }
}

void CItemSortDlg::FillTargetList()
{
    CCharRoster* roster = Roster();
    CListBox* list = List(kTargetList);
    if (!roster || !list || m_nOwner < 0) return;
    PartyRecord party;
    roster->GetPlayerParty(party);
    for (int member : party.Members) {
        // The second test keeps the writes inside m_TargetRows.
        if (member == -1 || m_nTargetCount >= kTargetRows) continue;
        list->AddString(roster->GetName(member));
        m_TargetRows[m_nTargetCount++] = member;
    }
}

BOOL CItemSortDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (id == kItemList && code == LBN_SELCHANGE) {
        OnSelChangeItem();
        return 1;
    }
    if (id == kItemList && code == LBN_DBLCLK) {
        OnExplain();
        return 1;
    }
    if (id == kTargetList && code == LBN_SELCHANGE) {
        OnSelChangeTarget();
        return 1;
    }
    if (code == BN_CLICKED) {
        switch (id) {
        case kExplain: OnExplain(); return 1;
        case kDiscard: OnDiscard(); return 1;
        case kUse: OnUse(); return 1;
        default: break;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CItemSortDlg::OnSelChangeItem()
{
    const CListBox* list = List(kItemList);
    const int row = list ? list->GetCurSel() : -1;
    // With nothing selected GetCurSel gives a negative row; the earlier choice then stays as it
    // was.
    if (row >= 0 && row < m_nItemCount) m_nItem = m_ItemRows[row];
}

void CItemSortDlg::OnSelChangeTarget()
{
    const CListBox* list = List(kTargetList);
    const int row = list ? list->GetCurSel() : -1;
    if (row >= 0 && row < m_nTargetCount) m_nTarget = m_TargetRows[row];
}

void CItemSortDlg::OnExplain()
{
    const CCharRoster* roster = Roster();
    if (!roster || m_nItem < 0 || m_nOwner < 0) return;
    GetGame()->m_pItems->ExplainItem(roster->Record(m_nOwner).Items[m_nItem]);
}

void CItemSortDlg::OnDiscard()
{
    CCharRoster* roster = Roster();
    // Training is tested first, so the question is not even shown then.
    if (roster && m_nItem >= 0 && m_nOwner >= 0 && (TrainingInProgress == 1 || AskYesNo("要捨棄嗎？"))) {
        const ItemRecord item = roster->Record(m_nOwner).Items[m_nItem];
        // The scenarios are told while the item is still in the bag; the removal follows.
        if (CScenarioManager* scenarios = GetGame()->m_pScenarios) scenarios->OnItemDiscarded(m_nOwner, item.Id);
        roster->RemoveItemAt(m_nOwner, m_nItem);
        Rebuild();
    }
    if (TrainingInProgress != 1) Screen().RefreshWindows(UPDATE_STATE);
}

void CItemSortDlg::OnUse()
{
    CCharRoster* roster = Roster();
    if (!roster || m_nItem < 0 || m_nOwner < 0 || roster->PlayerIndex != m_nOwner) return;
    // A copy, not a reference: the use may rearrange the bag, and RemoveUsedUpItem needs the item
    // as it was before in order to find it again.
    const ItemRecord item = roster->Record(m_nOwner).Items[m_nItem];
    if (roster->UseItemById(item.Id, m_nOwner, m_nTarget)) RemoveUsedUpItem(*roster, m_nOwner, m_nItem, item);
    Rebuild();
    Screen().RefreshWindows(UPDATE_STATE);
}
