// The main dialog's stock side and the transfers between the two sides.
#include <memory>
#include <utility>

#include "game/char_enums.h"
#include "game/char_roster.h"
#include "partyporter/porter_files.h"
#include "partyporter/stock_dlg.h"
#include "partyporter/stock_records.h"
#include "platform/cstring.h"
#include "platform/file.h"

using namespace platform;

bool CStockDlg::ConfirmDiscardStock() { return !m_bStockModified || Confirm("變更資料，要繼續嗎？"); }

void CStockDlg::LoadStock()
{
    if (!ConfirmDiscardStock()) return;
    auto fresh = std::make_unique<CCharRoster>();
    const StockRead read = ReadStockFile(kStockFileName, *fresh);
    m_bStockUnread = read == StockRead::Failed ? 1 : 0;
    if (read == StockRead::Read) {
        CloseDetailShowing(*m_pStockRoster, -1);
        // The slots of the file may hold other characters than those on
        // their way into the game, who are then in both.
        CancelAllMoves();
        m_pStockRoster = std::move(fresh);
        m_bStockModified = 0;
    }
    FillStockList();
    UpdateCopyButton();
}

void CStockDlg::SaveStock()
{
    // A stock file that could not be read may still hold adventurers: it is
    // written over only when the player says so.
    if (m_bStockUnread && !ConfirmWriteOverUnreadStock()) return;
    if (!WriteStockFile(kStockFileName, *m_pStockRoster)) return;
    m_bStockModified = 0;
    m_bStockUnread = 0;
}

void CStockDlg::DeleteStockChar(int row)
{
    if (row < 0 || row >= kRosterSize || !m_aStockRows[row].usable) return;
    const int slot = m_aStockRows[row].slot;
    if (!Confirm("要刪除這個角色嗎？")) return;
    if (m_detail.IsOpen() && m_detail.GetSlot() == slot) m_detail.Close();
    ClearRosterSlot(*m_pStockRoster, slot);
    FillStockList();
    UpdateCopyButton();
    m_bStockModified = 1;
}

void CStockDlg::CopyToStock()
{
    if (m_nSelGameRow < 0 || m_nSelStockRow < 0 || m_aPendingMove[m_nSelStockRow] != -1) return;
    if (m_nSelGameRow < 4) {
        ShowError("無法使用\n");
        return;
    }
    if (!m_aGameRows[m_nSelGameRow].usable) return;
    const int slot = m_nSelStockRow;
    if (!PutCharIntoSlot(*m_pStockRoster, slot, m_pGameRoster->Record(m_aGameRows[m_nSelGameRow].slot))) return;
    ResetStockedChar(*m_pStockRoster, slot, m_bOldKind, *m_pItems);
    CloseDetailShowing(*m_pStockRoster, slot);
    FillStockList();
    m_bStockModified = 1;
    UpdateCopyButton();
}

void CStockDlg::MoveFromStock()
{
    if (m_bOldKind || m_bLocked || m_nSelGameRow < 0 || m_nSelStockRow < 0 || !m_aStockRows[m_nSelStockRow].usable)
        return;
    const int gameSlot = m_aGameRows[m_nSelGameRow].slot;
    if (!CanTakeStockedChar(*m_pGameRoster, gameSlot)) {
        ShowError("無法使用\n");
        return;
    }
    const int stockSlot = m_aStockRows[m_nSelStockRow].slot;
    CloseDetailShowing(*m_pGameRoster, gameSlot);
    if (HasMoveInto(gameSlot)) {
        // A character moved into this slot before and now replaced goes
        // back to being only in the stock, and leaves nothing of itself to
        // the one replacing it: a slot that was empty is empty again.
        CancelMovesInto(gameSlot);
        if (m_aEmptyBeforeMove[gameSlot]) ClearRosterSlot(*m_pGameRoster, gameSlot);
    } else {
        m_aEmptyBeforeMove[gameSlot] = m_pGameRoster->Record(gameSlot).Id == -1 ? 1 : 0;
    }
    CopyCharKeepBookkeeping(*m_pGameRoster, gameSlot, m_pStockRoster->Record(stockSlot));
    m_aPendingMove[stockSlot] = gameSlot;
    FillGameList();
    FillStockList();
    m_bGameModified = 1;
    UpdateCopyButton();
}

void CStockDlg::CancelMovesInto(int gameSlot)
{
    for (int& target : m_aPendingMove) {
        if (target == gameSlot) target = -1;
    }
}

bool CStockDlg::HasMoveInto(int gameSlot) const
{
    for (int target : m_aPendingMove) {
        if (target == gameSlot) return true;
    }
    return false;
}

void CStockDlg::CancelAllMoves()
{
    for (int& target : m_aPendingMove) target = -1;
}

bool CStockDlg::ConfirmWriteOverUnreadStock()
{
    // The file is first copied under a free name, so that the adventurers a
    // damaged stock may still hold can be recovered.
    const CString copy = IsRegularFile(kStockFileName) ? FreeStockCopyName(kStockFileName) : CString();
    CString question = "貯存資料無法讀取，寫入會覆蓋原來的檔案，要繼續嗎？";
    if (!copy.IsEmpty())
        question.Format("貯存資料無法讀取，寫入會覆蓋原來的檔案；原來的檔案會先複製為 %s 保留下來。要繼續嗎？",
                        static_cast<const char*>(copy));
    if (!Confirm(question)) return false;
    return copy.IsEmpty() || CopyStockFile(kStockFileName, copy);
}
