/*
 * Lets a tester pick a dungeon, pick an item number, or move items between the player's bag and
 * the full catalogue. The two dialogs leave their result in a public member for their opener to
 * read. The page works through row tables: OnSetActive fills the lists and notes which slot or
 * position each row stands for, the selection handlers translate a row through them, and the
 * buttons act on the result and run OnSetActive again.
 */
#include "dialogs/test_tools.h"

#include "adventure/dungeon.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_enums.h"
#include "game/item_record.h"
#include "game/screen.h"
#include "platform/controls.h"
#include "platform/message_box.h"
#include "platform/window_styles.h"
#include "resources/dungeon_tables.h"
#include "shell/main_frame.h"

using namespace platform;

namespace {

constexpr UINT kDungeonTemplate = 455;
constexpr UINT kItemTemplate = 192;
constexpr UINT kGiveTakeTemplate = 520;
constexpr int kDungeonList = 1061;
constexpr int kItemEdit = 1034;
constexpr int kOwnerLabel = 1055;
constexpr int kStoreLabel = 1056;
constexpr int kOwnerList = 1057;
constexpr int kStoreList = 1058;
constexpr int kGive = 1059;
constexpr int kTake = 1060;
// Must equal the length of m_StoreRows, which gets at most one entry for each position 0 to 445.
constexpr int kCatalogueSize = 446;

}  // namespace

CTestDungeonDlg::CTestDungeonDlg(CWnd* parent) : CDialog(kDungeonTemplate, parent) {}

BOOL CTestDungeonDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    auto* list = static_cast<CListBox*>(GetDlgItem(kDungeonList));
    if (list) list->ResetContent();
    m_nChosen = -1;
    if (CMainFrame* frame = CMainFrame::Instance()) m_nPrevious = frame->m_nChosenDungeon;
    // OnSelChangeList takes the row number as the dungeon number, so the rows have to stay in
    // order of d with none skipped.
    for (int d = 0; d < kDungeonCount && list; ++d) {
        CString row;
        row.Format("%3d:%s", d, static_cast<const char*>(CDungeon::GetDungeonName(d)));
        list->AddString(row);
    }
    return 1;
}

void CTestDungeonDlg::OnSelChangeList()
{
    auto* list = static_cast<CListBox*>(GetDlgItem(kDungeonList));
    m_nChosen = list ? list->GetCurSel() : -1;
}

void CTestDungeonDlg::OnOK()
{
    if (m_nChosen < 0) return;
    EndDialog(IDOK);
}

void CTestDungeonDlg::OnCancel()
{
    // Rows clicked before cancelling have already changed m_nChosen, so the dungeon noted in
    // OnInitDialog is put back.
    m_nChosen = m_nPrevious;
    EndDialog(IDCANCEL);
}

BOOL CTestDungeonDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == kDungeonList && HIWORD(wParam) == LBN_SELCHANGE) {
        OnSelChangeList();
        return 1;
    }
    if (LOWORD(wParam) == kDungeonList && HIWORD(wParam) == LBN_DBLCLK) {
        // OnOK looks at m_nChosen and not at the list, so this counts on the first click having
        // sent LBN_SELCHANGE.
        OnOK();
        return 1;
    }
    return CDialog::OnCommand(wParam, lParam);
}

CTestItemDlg::CTestItemDlg(CWnd* parent) : CDialog(kItemTemplate, parent) {}

BOOL CTestItemDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText("DEBUG::道具選擇");
    return 1;
}

void CTestItemDlg::OnChangeNumber()
{
    BOOL number = 0;
    const int value = static_cast<int>(GetDlgItemInt(kItemEdit, &number, 1));
    // Text that is no number, an empty field included, selects position 0, which GiveTo accepts. A
    // typed -5 is kept as -5, and GiveTo gives nothing for it.
    m_nItem = number ? value : 0;
}

void CTestItemDlg::GiveTo(int index) const
{
    // All checks come before ClearInventory, as the emptied bag is not restored here; 445 passes
    // and 446 returns.
    if (m_nItem < 0 || m_nItem >= kCatalogueSize) return;
    CGame* game = GetGame();
    if (!game || !game->m_pRoster) return;
    game->m_pRoster->ClearInventory(index);
    game->m_pRoster->AddItemById(index, m_nItem, 0);
}

BOOL CTestItemDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == kItemEdit && HIWORD(wParam) == EN_CHANGE) {
        OnChangeNumber();
        return 1;
    }
    return CDialog::OnCommand(wParam, lParam);
}

CDebugGiveTake::CDebugGiveTake() : CBasePage(kGiveTakeTemplate, 0), m_strTitle("立方體")
{
    SetTabCaption(m_strTitle);
    for (int& row : m_OwnerRows) row = -1;
    for (int& row : m_StoreRows) row = -1;
}

// Besides filling the page when it is shown, this is the refresh after OnGive and OnTake. It drops
// the selection, because a slot noted before a change may hold another item afterwards.
BOOL CDebugGiveTake::OnSetActive()
{
    CBasePage::OnSetActive();
    for (int& row : m_OwnerRows) row = -1;
    for (int& row : m_StoreRows) row = -1;
    m_nOwnerRowCount = m_nStoreRowCount = 0;
    m_nSelectedSlot = m_nSelectedItem = -1;
    auto* owned = static_cast<CListBox*>(GetDlgItem(kOwnerList));
    auto* store = static_cast<CListBox*>(GetDlgItem(kStoreList));
    if (owned) owned->ResetContent();
    if (store) store->ResetContent();
    CGame* game = GetGame();
    if (!game || !game->m_pRoster || !game->m_pItems || !owned || !store) return 1;
    const CCharRoster& roster = *game->m_pRoster;
    const CItemCatalog& items = *game->m_pItems;
    m_nOwner = roster.PlayerIndex;
    if (m_nOwner < 0) return 1;
    CString text;
    text.Format("%s", static_cast<const char*>(roster.GetName(m_nOwner)));
    SetDlgItemText(kOwnerLabel, text);
    for (int slot = 0; slot < kCarriedSlots; ++slot) {
        const ItemRecord& item = roster.Record(m_nOwner).Items[slot];
        // Empty slots get no row, so rows and slots drift apart: with slots 0 and 2 filled and 1
        // empty, rows 0 and 1 map to 0 and 2.
        if (item.Id == -1) continue;
        items.FormatItemName(text, item);
        owned->AddString(text);
        m_OwnerRows[m_nOwnerRowCount++] = slot;
    }
    SetDlgItemText(kStoreLabel, "立方體");
    for (int position = 0; position < kCatalogueSize; ++position) {
        ItemRecord record;
        items.GetItemRecord(record, position);
        if (record.Id == -1) continue;
        CString name;
        items.FormatItemName(name, record);
        text.Format("%03d:%s", record.Id, static_cast<const char*>(name));
        store->AddString(text);
        // The position is stored, not the id shown in the row. OnTake passes it to AddItemById as
        // an id, so the two have to agree.
        m_StoreRows[m_nStoreRowCount++] = position;
    }
    return 1;
}

void CDebugGiveTake::OnSelChangeOwnItem()
{
    auto* list = static_cast<CListBox*>(GetDlgItem(kOwnerList));
    const int row = list ? list->GetCurSel() : -1;
    // A row of -1 (nothing selected) or one past the filled entries gives -1, which the other
    // handlers treat as no selection.
    m_nSelectedSlot = row >= 0 && row < m_nOwnerRowCount ? m_OwnerRows[row] : -1;
}

void CDebugGiveTake::OnSelChangeStoreItem()
{
    auto* list = static_cast<CListBox*>(GetDlgItem(kStoreList));
    const int row = list ? list->GetCurSel() : -1;
    m_nSelectedItem = row >= 0 && row < m_nStoreRowCount ? m_StoreRows[row] : -1;
}

void CDebugGiveTake::OnExplainOwnItem()
{
    CGame* game = GetGame();
    // A selected slot means OnSetActive filled the list, which it does only when it finds both the
    // roster and the catalogue.
    if (m_nSelectedSlot < 0 || m_nOwner < 0 || !game) return;
    game->m_pItems->ExplainItem(game->m_pRoster->Record(m_nOwner).Items[m_nSelectedSlot]);
}

void CDebugGiveTake::OnExplainStoreItem()
{
    CGame* game = GetGame();
    if (m_nSelectedItem < 0 || !game) return;
    ItemRecord record;
    game->m_pItems->GetItemRecord(record, m_nSelectedItem);
    game->m_pItems->ExplainItem(record);
}

void CDebugGiveTake::OnGive()
{
    CGame* game = GetGame();
    if (m_nSelectedSlot >= 0 && m_nOwner >= 0 && game) {
        // Nothing is added to the store, since its list is built from the catalogue and not from a
        // stock.
        game->m_pRoster->RemoveItemAt(m_nOwner, m_nSelectedSlot);
        OnSetActive();
    }
    Screen().RefreshWindowsExcept(UPDATE_STATE, WND_TOWN_FACILITY);
}

void CDebugGiveTake::OnTake()
{
    CGame* game = GetGame();
    if (m_nSelectedItem >= 0 && m_nOwner >= 0 && game) {
        if (game->m_pRoster->FindFreeItemSlot(m_nOwner) == -1) {
            // A full bag keeps the selection, because OnSetActive is not run on this path.
            ShowCannotAddMore();
        } else {
            game->m_pRoster->AddItemById(m_nOwner, m_nSelectedItem, 0);
            OnSetActive();
        }
    }
    Screen().RefreshWindowsExcept(UPDATE_STATE, WND_TOWN_FACILITY);
}

BOOL CDebugGiveTake::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (id == kOwnerList && code == LBN_SELCHANGE) { OnSelChangeOwnItem(); return 1; }
    if (id == kOwnerList && code == LBN_DBLCLK) { OnExplainOwnItem(); return 1; }
    if (id == kStoreList && code == LBN_SELCHANGE) { OnSelChangeStoreItem(); return 1; }
    if (id == kStoreList && code == LBN_DBLCLK) { OnExplainStoreItem(); return 1; }
    if (code == BN_CLICKED && id == kGive) { OnGive(); return 1; }
    if (code == BN_CLICKED && id == kTake) { OnTake(); return 1; }
    return CBasePage::OnCommand(wParam, lParam);
}
