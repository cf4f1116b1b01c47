// CStockDlg: the transfer tool's main dialog (template 102). The left half
// lists the 256 slots of a saved game, the right half those of the stock
// file "VGSTOCK.DAT"; ">>" copies a game character into the stock, "<<"
// moves a stocked character into the game, and each side is read, written
// and has characters deleted. Only the saved game's roster block is ever
// written back.
//
// A move never loses the character: its stock slot stays as it was until
// the saved game holding it is written, and is emptied only then. Discarding
// the game side (another save read, "結束", or no write at exit) leaves it
// in the stock.
#pragma once

#include <memory>

#include "game/char_enums.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "partyporter/char_detail_wnd.h"
#include "partyporter/porter_files.h"
#include "platform/cstring.h"
#include "platform/dialog.h"
#include "platform/file.h"
#include "platform/win_types.h"
#include "shell/save_folder_dlg.h"

class CStockDlg : public CDialog {
public:
    // One row of a list: whether it holds a character that may be used, the
    // list row and the roster slot.
    struct SlotRow {
        int usable;
        int listRow;
        int slot;
    };

    enum : int {
        kGameList = 1000,
        kGameWrite = 1001,
        kGameRead = 1002,
        kGameDelete = 1003,
        kStockList = 1004,
        kStockWrite = 1005,
        kStockRead = 1006,
        kStockDelete = 1007,
        kCopyToStock = 1008,
        kMoveFromStock = 1009,
        kGameState = 1010,
        kStockState = 1011,
        kCloseGame = 1012,
    };

    explicit CStockDlg(CWnd* parent = nullptr);
    ~CStockDlg() override;

    const CCharRoster& GameRoster() const { return *m_pGameRoster; }
    const CCharRoster& StockRoster() const { return *m_pStockRoster; }
    bool IsGameModified() const { return m_bGameModified != 0; }
    bool IsStockModified() const { return m_bStockModified != 0; }
    bool IsLocked() const { return m_bLocked != 0; }
    bool IsOldKind() const { return m_bOldKind != 0; }
    const CString& GetSavePath() const { return m_strSavePath; }
    // The stock slot whose character moved into the game and leaves the
    // stock when the game is written; -1 for none.
    int PendingMoveOf(int stockSlot) const { return m_aPendingMove[stockSlot]; }

    // Where the load-data dialog starts; it writes the choice back.
    SaveFolderPlace m_loadPlace;

protected:
    platform::BOOL OnInitDialog() override;
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    // The window menu's about item opens the about box; anything else is the
    // framework's.
    void OnSysCommand(platform::UINT id, platform::LPARAM lParam) override;
    void OnDestroy() override;
    // Escape closes the detail popup while it is open (it takes no keys of
    // its own), else ends the tool; the close box always ends it.
    void OnCancel() override;
    void OnClose() override;

private:
    // Lists and buttons.
    void FillGameList();
    void FillStockList();
    void UpdateCopyButton();
    void UpdateWriteButtons();
    void NewStockRoster();
    void NewGameRoster();
    // The game side.
    void OpenGameSave();
    void WriteGameRoster();
    void CloseGameData();
    void DeleteGameChar(int row);
    bool ConfirmDiscardGame();
    // The stock side.
    void LoadStock();
    void SaveStock();
    void DeleteStockChar(int row);
    bool ConfirmDiscardStock();
    // Before a stock file that could not be read is written over: the
    // player's yes, and the old file copied under a free name said in the
    // question; false when either fails.
    bool ConfirmWriteOverUnreadStock();
    // Transfers.
    void CopyToStock();
    void MoveFromStock();
    void CancelMovesInto(int gameSlot);
    bool HasMoveInto(int gameSlot) const;
    void CancelAllMoves();
    // Details.
    void OnDblclkGameList();
    void OnDblclkStockList();
    void CloseDetailShowing(const CCharRoster& roster, int slot);
    // WM_DESTROY.
    void SaveOnExit();
    // An "錯誤" box; a question captioned "確定", true for OK.
    static void ShowError(const char* text);
    static bool Confirm(const char* text);

    std::unique_ptr<CCharRoster> m_pStockRoster;
    std::unique_ptr<CCharRoster> m_pGameRoster;
    std::unique_ptr<CItemCatalog> m_pItems;
    std::unique_ptr<ScenarioTable> m_pScenarios;
    // The tool's game object: it holds only the catalogue, for the roster's
    // operations that look items up.
    CGame m_game;
    CString m_strSavePath;
    platform::FileStamp m_saveStamp;
    int m_bOldKind = 0;
    int m_bLocked = 1;
    int m_bGameModified = 0;
    int m_bStockModified = 0;
    int m_bStockUnread = 0;  // 1: the stock file is there but could not be read
    CCharDetailWnd m_detail;
    SlotRow m_aGameRows[kRosterSize];
    SlotRow m_aStockRows[kRosterSize];
    int m_nSelGameRow = -1;
    int m_nSelStockRow = -1;
    // For each stock slot, the game slot its character moved into; -1 none.
    int m_aPendingMove[kRosterSize];
    // For each game slot, 1 when it was empty before the pending move into
    // it: a character moved over that one comes as a stranger too.
    int m_aEmptyBeforeMove[kRosterSize];
};
