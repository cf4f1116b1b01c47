/*
 * Builds a tabbed sheet of orders and turns the active page's choice into an order command. Setup
 * creates the page for everyone, then one for each companion, and gives each page its addressee
 * before adding it. A page fills its lists whenever it becomes active, and selection changes store
 * the order and the target. OnOK checks both and writes the battle's command; the close button
 * cancels instead.
 */
#include "battle/ui/shout_sheet.h"

#include "base/half_width_kana.h"
#include "battle/battle.h"
#include "battle/battle_ids.h"
#include "battle/battle_types.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/screen.h"
#include "platform/controls.h"
#include "platform/cstring.h"
#include "platform/message_box.h"
#include "platform/window_styles.h"
#include "platform/wnd.h"

using namespace platform;

IMPLEMENT_DYNCREATE(CShoutSheet, CBaseSheet)

namespace {

constexpr int kOrderList = 1036;
constexpr int kTargetList = 1008;
constexpr int kOrderFlee = 5;

// One row of the order list: the text shown and the action type that goes into the command.
struct OrderRow {
    const char* text;
    int action;
};
// The orders in list order; the last is 83 for everyone and 84 for one.
const OrderRow kOrders[6] = {{"重視攻擊", 78}, {"重視魔法", 79}, {"給我攻擊", 80},
                             {"給我用魔法", 81}, {"給我用技能", 82}, {"逃啊", 83}};

// Only orders 80 and 81 need a target; the others may go out with target -1.
bool NeedsTarget(int action) { return action == 80 || action == 81; }

}  // namespace

CShoutPage::CShoutPage() : CBasePage(185, 0)
{
    for (int& row : m_Orders) row = -1;
}

void CShoutPage::SetCaption(const char* text) { SetTabCaption(text); }

// Both lists are looked up on each call and may be null, so callers test the result before use.
CListBox* CShoutPage::OrderList() const { return static_cast<CListBox*>(GetDlgItem(kOrderList)); }
CListBox* CShoutPage::TargetList() const { return static_cast<CListBox*>(GetDlgItem(kTargetList)); }

BOOL CShoutPage::OnSetActive()
{
    CBasePage::OnSetActive();
    // The fillers append, so the lists must be emptied first; otherwise coming back to a page
    // would add the same rows again.
    ResetLists();
    FillOrderList();
    FillTargetList();
    const CBattle* battle = CurrentBattle();
    // A dead addressee can't be given orders. IsRosterIndex is tested before Record is called,
    // because m_nCharIndex may hold PARTICIPANT_SCENE instead of a roster index.
    const bool dead = battle && battle->Roster && IsRosterIndex(m_nCharIndex) &&
                      (battle->Roster->Record(m_nCharIndex).Flags & CharFlagDead);
    if (CWnd* button = GetDlgItem(IDOK)) button->EnableWindow(!dead);
    return 1;
}

void CShoutPage::ResetLists()
{
    m_nOrderCount = 0;
    for (int& row : m_Orders) row = -1;
    m_Targets.Clear();
    m_nOrder = m_nTarget = -1;
    if (CListBox* list = OrderList()) list->ResetContent();
    if (CListBox* list = TargetList()) list->ResetContent();
}

void CShoutPage::FillOrderList()
{
    CListBox* list = OrderList();
    if (!list) return;
    for (int row = 0; row < 6; ++row) {
        list->AddString(kOrders[row].text);
        const int action = kOrders[row].action;
        // Row 5 becomes 84 on a companion's page and stays 83 on the page for everyone; the other
        // rows keep the action from the table.
        m_Orders[m_nOrderCount++] = row == kOrderFlee && m_nCharIndex != PARTICIPANT_SCENE ? 84 : action;
    }
}

void CShoutPage::FillTargetList()
{
    const CBattle* battle = CurrentBattle();
    CListBox* list = TargetList();
    if (!battle || !list) return;
    for (int id : battle->Formation[1])
        if (id != -1) m_Targets.Add(*list, id, "●");
    // The addressee is left out of its own target list, while the player's character remains in
    // it.
    for (int id : battle->Formation[0])
        if (id != -1 && id != m_nCharIndex) m_Targets.Add(*list, id, "○");
}

void CShoutPage::OnSelChangeOrder()
{
    const CListBox* list = OrderList();
    const int row = list ? list->GetCurSel() : -1;
    if (row >= 0 && row < m_nOrderCount) m_nOrder = m_Orders[row];
}

void CShoutPage::OnSelChangeTarget()
{
    CBattle* battle = CurrentBattle();
    const CListBox* list = TargetList();
    const int id = list ? m_Targets.At(list->GetCurSel()) : -1;
    if (!battle || id == -1) return;
    if (HasFallen(*battle, id)) {
        ResetLists();
        return;
    }
    m_nTarget = id;
    battle->HighlightTarget(id);
}

void CShoutPage::OnOK()
{
    CBattle* battle = CurrentBattle();
    if (!battle || m_nOrder == -1) return;
    if (NeedsTarget(m_nOrder) && m_nTarget == -1) {
        ShowMessage("請指定目標。", "確定");
        return;
    }
    // A companion who has left the battle takes no orders.
    if (m_nCharIndex != PARTICIPANT_SCENE && battle->FormationIndex(m_nCharIndex) == -1) return;
    // The addressee takes the actor's place in the record, so an order to everyone carries
    // PARTICIPANT_SCENE there.
    battle->Command = BattleCommand{BattleCommandOrder, m_nCharIndex, m_nOrder, m_nTarget};
    battle->ClearHighlight();
    battle->ActiveMenuCommand = 0;
}

BOOL CShoutPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = static_cast<int>(LOWORD(wParam));
    if (HIWORD(wParam) == LBN_SELCHANGE && id == kOrderList) {
        OnSelChangeOrder();
        return 1;
    }
    if (HIWORD(wParam) == LBN_SELCHANGE && id == kTargetList) {
        OnSelChangeTarget();
        return 1;
    }
    // Other notifications from the two lists end here and don't reach the base page.
    if (id == kOrderList || id == kTargetList) return 1;  // a double click on a target does nothing
    return CBasePage::OnCommand(wParam, lParam);
}

CShoutSheet::CShoutSheet() = default;

CShoutSheet::~CShoutSheet()
{
    // The sheet owns the pages made in Setup. Unused entries are null, which delete accepts.
    for (CShoutPage*& page : m_pages) {
        delete page;
        page = nullptr;
    }
    delete m_pEveryone;
    m_pEveryone = nullptr;
}

int CShoutSheet::Setup(CWndLayout* layout, int row, int startPage)
{
    CBaseSheet::Setup(layout, row, startPage);
    // This page is added before the battle is looked up, so the sheet has it as its first own page
    // even when there is no battle or roster.
    m_pEveryone = new CShoutPage;
    m_pEveryone->SetCaption("全員");
    m_pEveryone->SetCharIndex(PARTICIPANT_SCENE);
    AddPage(m_pEveryone);
    const CBattle* battle = CurrentBattle();
    if (!battle || !battle->Roster) return 1;
    int count = 0;
    for (int id : battle->Formation[0]) {
        // Empty places and the player are passed over, and the limit of six matches the size of
        // m_pages. The count moves only when a page is made: with places -1, the player, 3 and 5,
        // the pages for 3 and 5 take entries 0 and 1.
        if (id == -1 || id == battle->Roster->PlayerIndex || count >= 6) continue;
        auto* page = new CShoutPage;
        CString caption = battle->GetParticipantName(id);
        ToHalfWidthKana(caption);
        page->SetCaption(caption);
        page->SetCharIndex(id);
        AddPage(page);
        m_pages[count++] = page;
    }
    return 1;
}

void CShoutSheet::OnCloseButton() { CancelBattleCommand(); }

BOOL CShoutSheet::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The command still goes on to the base sheet after the cancel.
    if (LOWORD(wParam) == ID_SHEET_CLOSE) OnCloseButton();
    return CBaseSheet::OnCommand(wParam, lParam);
}
