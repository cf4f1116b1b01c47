/*
 * Shows the player's and a follower's carried items side by side and passes the chosen one across.
 * Choosing a row in either list sets m_nDirection and remembers the carried slot; OnHandOver then
 * calls the matching rule function and, if something moved, runs OnSetActive to rebuild both
 * lists. Gold takes a separate path: CGoldAmountDlg collects the amount and GiveGoldToFollower
 * decides. CGiveSheet has its pages made through a shared helper and deletes them itself.
 */
#include "dialogs/give_sheet.h"

#include "dialogs/give_rules.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_record.h"
#include "game/screen.h"
#include "platform/cstring.h"
#include "platform/message_box.h"
#include "platform/window_styles.h"
#include "shell/window_manager.h"

using namespace platform;

IMPLEMENT_DYNCREATE(CGiveSheet, CBaseSheet)

namespace {

constexpr UINT kPageTemplate = 438;
constexpr UINT kGoldTemplate = 458;
constexpr int kPlayerName = 1055;
constexpr int kMemberName = 1056;
constexpr int kPlayerList = 1057;
constexpr int kMemberList = 1058;
constexpr int kHandOver = 1059;
constexpr int kGiveGold = 1060;
constexpr int kGoldShown = 1068;
constexpr int kAmountEdit = 1069;
constexpr int kAmountUpDown = 1067;
constexpr int kFewest = 1;
constexpr int kMost = 10000;
constexpr int kFirstAmount = 1000;

CCharRoster& Roster() { return *GetGame()->m_pRoster; }
CItemCatalog& Catalog() { return *GetGame()->m_pItems; }

// The give window is named as the exception because its page reloads itself through OnSetActive.
void RefreshOthers()
{
    if (CWindowManager* manager = Manager()) manager->RefreshWindows(UPDATE_STATE, manager->m_windows[WND_GIVE]);
}

}  // namespace

CGoldAmountDlg::CGoldAmountDlg(CWnd* parent) : CDialog(kGoldTemplate, parent)
{
    if (CGame* game = GetGame(); game && game->m_pRoster) m_nPlayer = game->m_pRoster->PlayerIndex;
}

void CGoldAmountDlg::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, kAmountUpDown, m_wndUpDown);
}

void CGoldAmountDlg::ShowGold()
{
    if (m_nPlayer < 0) return;
    CString gold;
    gold.Format("%ld", static_cast<long>(Roster().GetGold(m_nPlayer)));
    SetDlgItemText(kGoldShown, gold);
}

BOOL CGoldAmountDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_wndUpDown.SetRange(kFewest, kMost);
    m_wndUpDown.SetPos(m_nAmount);
    ShowGold();
    return 1;
}

// Typing 20000, or emptying the edit, shows the range and puts both the up-down and m_nAmount at
// 1000.
void CGoldAmountDlg::OnChangeAmount()
{
    // EN_CHANGE can also arrive while the dialog is still setting up its controls; without this
    // test the range message could appear before the dialog does.
    if (!IsWindowVisible()) return;
    BOOL number = 0;
    int value = static_cast<int>(GetDlgItemInt(kAmountEdit, &number, 1));
    if (!number || value < kFewest || value > kMost) {
        CString text;
        text.Format("能給的金額是%dG到%dG。", kFewest, kMost);
        ShowInfoBox(text, "確定");
        m_wndUpDown.SetPos(kFirstAmount);
        value = kFirstAmount;
    }
    m_nAmount = value;
    ShowGold();
}

void CGoldAmountDlg::OnOK()
{
    m_nAmount = m_wndUpDown.GetPos();
    CDialog::OnOK();
}

BOOL CGoldAmountDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == kAmountEdit && HIWORD(wParam) == EN_CHANGE) {
        OnChangeAmount();
        return 1;
    }
    return CDialog::OnCommand(wParam, lParam);
}

CGivePage::CGivePage() : CMemberPage(kPageTemplate, 0)
{
    for (int& slot : m_nPlayerRows) slot = -1;
    for (int& slot : m_nMemberRows) slot = -1;
}

CListBox* CGivePage::List(int id) const { return static_cast<CListBox*>(GetDlgItem(id)); }

// Fills the list and records which carried slot each row stands for, because empty slots are
// skipped. Items in slots 0, 2 and 5 give rows 0, 2, 5 and then -1, with 3 returned, so list row 1
// means slot 2. The match depends on AddString appending; a sorted list box would break it.
int CGivePage::FillList(int id, int character, int (&rows)[16])
{
    for (int& slot : rows) slot = -1;
    CListBox* list = List(id);
    if (!list) return 0;
    list->ResetContent();
    int count = 0;
    for (int slot = 0; slot < 16; ++slot) {
        const ItemRecord& item = Roster().Record(character).Items[slot];
        if (item.Id == -1) continue;
        CString name;
        Catalog().FormatItemName(name, item);
        list->AddString(name);
        rows[count++] = slot;
    }
    return count;
}

BOOL CGivePage::OnSetActive()
{
    CMemberPage::OnSetActive();
    // The rows are about to be rebuilt, so earlier choices are dropped first; the hand-over button
    // does nothing until a row is chosen again.
    m_nPlayerSlot = m_nMemberSlot = -1;
    CGame* game = GetGame();
    if (!game || !game->m_pRoster || m_nCharacter < 0) return 1;
    m_nPlayer = Roster().PlayerIndex;
    CString name;
    name.Format("%s", static_cast<const char*>(Roster().GetName(m_nPlayer)));
    SetDlgItemText(kPlayerName, name);
    m_nPlayerRowCount = FillList(kPlayerList, m_nPlayer, m_nPlayerRows);
    SetDlgItemText(kMemberName, Roster().GetName(m_nCharacter));
    m_nMemberRowCount = FillList(kMemberList, m_nCharacter, m_nMemberRows);
    m_nDirection = Give;
    return 1;
}

void CGivePage::OnSelChangePlayerItem()
{
    // SetCurSel sends no LBN_SELCHANGE, so clearing the other list does not run its handler and
    // turn the direction back.
    if (CListBox* other = List(kMemberList)) other->SetCurSel(-1);
    SetDlgItemText(kHandOver, "交付>>");
    m_nDirection = Give;
    const int row = List(kPlayerList) ? List(kPlayerList)->GetCurSel() : -1;
    if (row >= 0 && row < m_nPlayerRowCount) m_nPlayerSlot = m_nPlayerRows[row];
}

void CGivePage::OnSelChangeMemberItem()
{
    if (CListBox* other = List(kPlayerList)) other->SetCurSel(-1);
    SetDlgItemText(kHandOver, "<<收下");
    m_nDirection = Take;
    const int row = List(kMemberList) ? List(kMemberList)->GetCurSel() : -1;
    if (row >= 0 && row < m_nMemberRowCount) m_nMemberSlot = m_nMemberRows[row];
}

// The slot comes from the selection handler: the first click of a double click already reports a
// selection change.
void CGivePage::OnExplainPlayerItem()
{
    if (m_nPlayerSlot != -1) Catalog().ExplainItem(Roster().Record(m_nPlayer).Items[m_nPlayerSlot]);
}

void CGivePage::OnExplainMemberItem()
{
    if (m_nMemberSlot != -1) Catalog().ExplainItem(Roster().Record(m_nCharacter).Items[m_nMemberSlot]);
}

void CGivePage::OnHandOver()
{
    const int slot = m_nDirection == Take ? m_nMemberSlot : m_nPlayerSlot;
    if (slot == -1) return;
    const bool changed = m_nDirection == Take ? TakeFromFollower(*GetGame(), m_nCharacter, slot)
                                              : GiveToFollower(*GetGame(), m_nCharacter, slot);
    // After a move the remembered slots no longer match the bags, so the lists are reloaded; after
    // a refusal lists and selection stay.
    if (changed) OnSetActive();
    // This runs after a refusal too, because a refused request changes the follower's affinity.
    RefreshOthers();
}

void CGivePage::OnGiveGold()
{
    CGoldAmountDlg dialog;
    if (dialog.DoModal() != IDOK) return;
    // The dialog limits the amount to 1-10000 but not to the player's purse; that check and the
    // follower's cap are applied here.
    if (!GiveGoldToFollower(*GetGame(), m_nCharacter, static_cast<unsigned>(dialog.m_nAmount))) return;
    if (CWindowManager* manager = Manager()) manager->RefreshWindows(UPDATE_STATE);
}

BOOL CGivePage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (id == kPlayerList && code == LBN_SELCHANGE) {
        OnSelChangePlayerItem();
    } else if (id == kMemberList && code == LBN_SELCHANGE) {
        OnSelChangeMemberItem();
    } else if (id == kPlayerList && code == LBN_DBLCLK) {
        OnExplainPlayerItem();
    } else if (id == kMemberList && code == LBN_DBLCLK) {
        OnExplainMemberItem();
    } else if (id == kHandOver && code == BN_CLICKED) {
        OnHandOver();
    } else if (id == kGiveGold && code == BN_CLICKED) {
        OnGiveGold();
    } else {
        return CMemberPage::OnCommand(wParam, lParam);
    }
    return 1;
}

// The sheet owns its pages, which BuildMemberPages allocates with new.
CGiveSheet::~CGiveSheet()
{
    for (CMemberPage*& page : m_pages) {
        delete page;
        page = nullptr;
    }
}

int CGiveSheet::Setup(CWndLayout* layout, int row, int startPage)
{
    CBaseSheet::Setup(layout, row, startPage);
    BuildMemberPages();
    return 1;
}

// The leading :: is needed: without it the name would find this method, not the shared helper. The
// lambda tells the helper which kind of page to make.
void CGiveSheet::BuildMemberPages()
{
    ::BuildMemberPages(*this, m_pages, 1, [] { return static_cast<CMemberPage*>(new CGivePage); });
}
