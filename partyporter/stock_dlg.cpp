/*
 * Shows two rosters side by side, dispatches the commands between them and settles unsaved changes
 * as the window is destroyed. List row and roster slot are the same number in both lists.
 * m_aPendingMove links the two sides: a stock slot with an entry is shown as leaving and can't be
 * a copy target until the game is written. After a roster or that table changes, the lists are
 * refilled first and UpdateCopyButton comes last, as it caches the selected rows that the delete
 * commands use.
 */
#include "partyporter/stock_dlg.h"

#include <initializer_list>

#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/item_catalog.h"
#include "partyporter/porter_about_dlg.h"
#include "platform/controls.h"
#include "platform/menu.h"
#include "platform/message_box.h"
#include "platform/window_messages.h"
#include "platform/window_styles.h"
#include "platform/wnd.h"

using namespace platform;

namespace {

constexpr UINT kTemplate = 102;
constexpr UINT kIcon = 128;
constexpr UINT kAboutText = 101;
// A multiple of 16, because OnSysCommand masks off the low four bits, which Windows uses itself:
// 0x0010 to 0x001F all count as this command.
constexpr UINT kAboutCommand = 16;

}  // namespace

CStockDlg::CStockDlg(CWnd* parent)
    : CDialog(kTemplate, parent),
      m_loadPlace(SaveFolderPlace::AtStart()),
      m_pStockRoster(std::make_unique<CCharRoster>()),
      m_pGameRoster(std::make_unique<CCharRoster>()),
      m_pItems(std::make_unique<CItemCatalog>())
{
    m_game.m_pItems = m_pItems.get();
    SetGame(&m_game);
    for (int slot = 0; slot < kRosterSize; ++slot) {
        m_aGameRows[slot] = {0, slot, slot};
        m_aStockRows[slot] = {0, 0, 0};
        // -1 rather than 0 means no move, since 0 is a slot number.
        m_aPendingMove[slot] = -1;
        m_aEmptyBeforeMove[slot] = 0;
    }
}

CStockDlg::~CStockDlg()
{
    m_detail.Close();
    // Withdraws only this dialog's own game object, which is about to die; one installed since by
    // other code stays.
    if (GetGame() == &m_game) SetGame(nullptr);
    m_game.m_pItems = nullptr;
}

BOOL CStockDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CString about;
    about.LoadString(kAboutText);
    if (CMenu* menu = GetSystemMenu(0); menu && !about.IsEmpty()) {
        menu->AppendMenu(MF_SEPARATOR, 0, nullptr);
        menu->AppendMenu(MF_STRING, kAboutCommand, about);
    }
    SetIcon(kIcon);
    m_bGameModified = m_bStockModified = 0;
    m_nSelGameRow = m_nSelStockRow = -1;
    NewStockRoster();
    NewGameRoster();
    LoadStock();
    FillGameList();
    FillStockList();
    UpdateCopyButton();
    UpdateWriteButtons();
    return 1;
}

BOOL CStockDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (id == kGameList || id == kStockList) {
        if (code == LBN_SELCHANGE) UpdateCopyButton();
        if (code == LBN_DBLCLK) id == kGameList ? OnDblclkGameList() : OnDblclkStockList();
        return 1;
    }
    switch (id) {
    case kCopyToStock: CopyToStock(); return 1;
    case kMoveFromStock: MoveFromStock(); return 1;
    case kGameWrite: WriteGameRoster(); return 1;
    case kGameRead: OpenGameSave(); return 1;
    // The row is the one cached by UpdateCopyButton; with nothing selected it is -1, which
    // DeleteGameChar ignores.
    case kGameDelete: DeleteGameChar(m_nSelGameRow); return 1;
    case kStockWrite: SaveStock(); return 1;
    case kStockRead: LoadStock(); return 1;
    case kStockDelete: DeleteStockChar(m_nSelStockRow); return 1;
    case kCloseGame: CloseGameData(); return 1;
    default: return CDialog::OnCommand(wParam, lParam);
    }
}

void CStockDlg::OnSysCommand(UINT id, LPARAM lParam)
{
    if ((id & 0xFFF0) == kAboutCommand) {
        CPorterAboutDlg about(this);
        about.DoModal();
        return;
    }
    CDialog::OnSysCommand(id, lParam);
}

void CStockDlg::OnCancel()
{
    if (m_detail.IsOpen()) {
        m_detail.Close();
        return;
    }
    CDialog::OnCancel();
}

// Goes past this class's own OnCancel, which would only close an open detail popup and keep the
// tool running.
void CStockDlg::OnClose() { CDialog::OnCancel(); }

void CStockDlg::FillGameList()
{
    auto* list = static_cast<CListBox*>(GetDlgItem(kGameList));
    if (!list) return;
    list->ResetContent();
    const CCharRoster& roster = *m_pGameRoster;
    for (int slot = 0; slot < kRosterSize; ++slot) {
        const CharRecord& record = roster.Record(slot);
        // Slots 0 to 3 are never usable, whatever they hold: a living character in slot 3 is
        // listed as "  3:無法使用", one in slot 4 by title and name.
        const int usable = record.Id != -1 && slot >= 4 && !(record.Flags & CharFlagDead) ? 1 : 0;
        m_aGameRows[slot] = {usable, slot, slot};
        CString text;
        if (usable) {
            CString title;
            roster.GetTitle(title, slot);
            text.Format("%3d:%s%s", slot, static_cast<const char*>(title),
                        static_cast<const char*>(roster.GetName(slot)));
        } else {
            text.Format("%3d:無法使用", slot);
        }
        list->AddString(text);
    }
    // ResetContent dropped the selection. Setting it from code sends no LBN_SELCHANGE, so the copy
    // button isn't updated here.
    if (m_nSelGameRow >= 0) list->SetCurSel(m_nSelGameRow);
}

void CStockDlg::FillStockList()
{
    auto* list = static_cast<CListBox*>(GetDlgItem(kStockList));
    if (!list) return;
    list->ResetContent();
    const CCharRoster& roster = *m_pStockRoster;
    for (int slot = 0; slot < kRosterSize; ++slot) {
        CString text;
        if (roster.IsUsed(slot)) {
            // A character on its way into the game stays here, marked, until
            // the game is written.
            const bool moving = m_aPendingMove[slot] != -1;
            m_aStockRows[slot] = {moving ? 0 : 1, slot, slot};
            CString title;
            roster.GetTitle(title, slot);
            text.Format(moving ? "%3d:%s%s（移出）" : "%3d:%s%s", slot, static_cast<const char*>(title),
                        static_cast<const char*>(roster.GetName(slot)));
        } else {
            m_aStockRows[slot] = {0, 0, 0};
            text.Format("%3d: 沒有資料", slot);
        }
        list->AddString(text);
    }
    if (m_nSelStockRow >= 0) list->SetCurSel(m_nSelStockRow);
}

void CStockDlg::UpdateCopyButton()
{
    auto* game = static_cast<CListBox*>(GetDlgItem(kGameList));
    auto* stock = static_cast<CListBox*>(GetDlgItem(kStockList));
    m_nSelGameRow = game ? game->GetCurSel() : -1;
    m_nSelStockRow = stock ? stock->GetCurSel() : -1;
    // The order guards the indexing, as either row may be -1. The stock slot may be occupied; only
    // one with a move pending is refused, since the game write would later clear the copy put
    // there.
    const bool enable = m_nSelGameRow >= 0 && m_nSelStockRow >= 0 && m_aGameRows[m_nSelGameRow].usable
                        && m_aPendingMove[m_nSelStockRow] == -1;
    if (CWnd* button = GetDlgItem(kCopyToStock)) button->EnableWindow(enable ? 1 : 0);
}

void CStockDlg::UpdateWriteButtons()
{
    // m_bLocked starts as 1, so these stay disabled until a writable save of the current kind is
    // read.
    const BOOL enable = m_bOldKind || m_bLocked ? 0 : 1;
    for (int id : {kGameWrite, kGameDelete, kMoveFromStock}) {
        if (CWnd* button = GetDlgItem(id)) button->EnableWindow(enable);
    }
    SetDlgItemText(kGameState, enable ? "讀取／寫入" : "唯讀");
}

void CStockDlg::NewStockRoster()
{
    // The popup was given a bare pointer to this roster, so it must close before the roster is
    // replaced.
    CloseDetailShowing(*m_pStockRoster, -1);
    m_pStockRoster = std::make_unique<CCharRoster>();
    // An entry left behind would make the next game write clear that slot in the new roster.
    CancelAllMoves();
    FillStockList();
    m_bStockModified = 0;
}

void CStockDlg::NewGameRoster()
{
    CloseDetailShowing(*m_pGameRoster, -1);
    m_pGameRoster = std::make_unique<CCharRoster>();
    m_pScenarios.reset();
    m_strSavePath.Empty();
    CancelAllMoves();
    FillGameList();
    FillStockList();
    m_bGameModified = 0;
}

void CStockDlg::OnDblclkGameList()
{
    auto* list = static_cast<CListBox*>(GetDlgItem(kGameList));
    const int row = list ? list->GetCurSel() : -1;
    if (row >= 0 && m_aGameRows[row].usable) m_detail.Show(this, m_aGameRows[row].slot, m_pGameRoster.get());
}

void CStockDlg::OnDblclkStockList()
{
    auto* list = static_cast<CListBox*>(GetDlgItem(kStockList));
    const int row = list ? list->GetCurSel() : -1;
    // Asks the roster, not the row's usable flag, so a character marked as moving can still be
    // viewed.
    if (row >= 0 && m_pStockRoster->IsUsed(row)) m_detail.Show(this, row, m_pStockRoster.get());
}

// Compares rosters by address, so the same slot number in the other roster doesn't count; a
// negative slot matches whichever one is shown.
void CStockDlg::CloseDetailShowing(const CCharRoster& roster, int slot)
{
    if (m_detail.IsOpen() && m_detail.GetRoster() == &roster && (slot < 0 || m_detail.GetSlot() == slot))
        m_detail.Close();
}

void CStockDlg::OnDestroy()
{
    CDialog::OnDestroy();
    SaveOnExit();
}

void CStockDlg::ShowError(const char* text) { MessageBox(text, "錯誤", MB_OK | MB_ICONEXCLAMATION); }

bool CStockDlg::Confirm(const char* text) { return MessageBox(text, "確定", MB_OKCANCEL | MB_ICONEXCLAMATION) == IDOK; }

void CStockDlg::SaveOnExit()
{
    // The game first: a move is taken out of the stock only once the game
    // holding it is written, and the stock is then saved with it gone.
    if (!m_bOldKind && !m_bLocked && m_bGameModified
        && Confirm("改變遊戲的資料，要儲存嗎。"))
        WriteGameRoster();
    // Tested after the game write, which sets this flag when moved characters leave the stock. If
    // the player declines or that write fails, the moves stay pending and their stock slots stay
    // filled.
    if (m_bStockModified) SaveStock();
    m_detail.Close();
}
