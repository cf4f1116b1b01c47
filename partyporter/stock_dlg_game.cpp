// The main dialog's game side: reading a saved game, writing its roster
// block back, closing it and deleting a character from it.
#include <utility>

#include "game/char_enums.h"
#include "partyporter/porter_files.h"
#include "partyporter/porter_load_dlg.h"
#include "partyporter/stock_dlg.h"
#include "partyporter/stock_records.h"
#include "platform/message_box.h"

using namespace platform;

bool CStockDlg::ConfirmDiscardGame() { return !m_bGameModified || Confirm("變更資料，要繼續嗎？"); }

void CStockDlg::OpenGameSave()
{
    if (!ConfirmDiscardGame()) return;
    CPorterLoadDlg dialog(&m_loadPlace, this);
    if (dialog.DoModal() != IDOK || dialog.GetPath().IsEmpty()) return;
    PorterSave save;
    if (!ReadPorterSave(dialog.GetPath(), dialog.m_nKind, save)) return;  // the earlier state stays

    CloseDetailShowing(*m_pGameRoster, -1);
    CancelAllMoves();
    m_pGameRoster = std::move(save.roster);
    m_pScenarios = std::move(save.scenarios);
    m_bOldKind = save.oldKind;
    m_saveStamp = save.stamp;
    FillGameList();
    FillStockList();
    if (!m_bOldKind) m_bLocked = save.writable ? IsPlayerInActiveScenario(*m_pGameRoster, *m_pScenarios) : 1;
    UpdateWriteButtons();
    UpdateCopyButton();
    m_strSavePath = dialog.GetPath();
    m_bGameModified = 0;
}

void CStockDlg::WriteGameRoster()
{
    if (m_strSavePath.IsEmpty() || m_bOldKind || m_bLocked) return;
    if (!WritePorterSaveRoster(m_strSavePath, *m_pGameRoster, m_saveStamp)) return;  // still modified
    m_bGameModified = 0;
    // The characters moved into the game are in its file now: they leave
    // the stock.
    bool moved = false;
    for (int slot = 0; slot < kRosterSize; ++slot) {
        if (m_aPendingMove[slot] == -1) continue;
        CloseDetailShowing(*m_pStockRoster, slot);
        ClearRosterSlot(*m_pStockRoster, slot);
        m_aPendingMove[slot] = -1;
        moved = true;
    }
    if (moved) {
        m_bStockModified = 1;
        FillStockList();
        UpdateCopyButton();
    }
}

void CStockDlg::CloseGameData()
{
    if (!m_bOldKind && m_bGameModified && !Confirm("變更遊戲資料。清除原有資料也沒關係嗎？")) return;
    NewGameRoster();
    m_bOldKind = 0;
    m_bLocked = 1;
    UpdateWriteButtons();
    UpdateCopyButton();
}

void CStockDlg::DeleteGameChar(int row)
{
    if (m_bOldKind || m_bLocked || row < 0 || row >= kRosterSize || !m_aGameRows[row].usable) return;
    const int slot = m_aGameRows[row].slot;
    if (m_pScenarios && IsSlotInRequest(*m_pGameRoster, *m_pScenarios, slot)) {
        ShowError("這個角色正在參與委託，無法刪除。");
        return;
    }
    if (!Confirm("要刪除這個角色嗎？")) return;
    CloseDetailShowing(*m_pGameRoster, slot);
    // A character that came from the stock and is deleted again stays in
    // the stock.
    CancelMovesInto(slot);
    RemoveGameChar(*m_pGameRoster, slot);
    FillGameList();
    FillStockList();
    UpdateCopyButton();
    m_bGameModified = 1;
}
