// CLoadDataDlg: the load dialog ("載入資料", template 152), in which the player
// picks a saved game: the folders and drives on the left, and one line for
// every saved game (a regular file) found in the folder shown: first the
// saved games ("\VESPS000.VGP" to "\VESPS015.VGP") in slot order, then the
// files of the older kind (".VGE"), shown as 100 to 115. It gives the chosen
// file's full path (empty: nothing to load) and its kind.
#pragma once

#include "platform/cstring.h"
#include "platform/win_types.h"
#include "shell/save_folder_dlg.h"

class CLoadDataDlg : public CSaveFolderDlg {
public:
    static constexpr int kSlots = 16;

    struct Line {
        int kind;  // 0: a saved game, 1: the older kind
        int slot;  // 0-15; -1: none
    };

    // parent: null for the main window.
    explicit CLoadDataDlg(CWnd* parent = nullptr);

    CString GetPath() const { return m_strPath; }

    // "\VESPSnnn.VGP" (kind 0) or "\VESPSnnn.VGE" (kind 1) for slot nnn.
    static CString MakeSlotFileName(int slot, int kind);
    // The list's line of a saved game: its number (100 more for the older
    // kind), ": " and its description, or the older-kind text when the file
    // can't be read.
    static CString MakeSlotCaption(const char* path, int kind);
    // Removes what a save killed while writing left beside the slots of
    // folder ("\VESPSnnn.VGP.new"), and nothing else: the game and the
    // transfer tool do this at start and whenever a dialog lists a folder.
    // A save being written now, by either program, holds its file and
    // keeps it.
    static void RemoveStaleTemporaries(const char* folder);

    int m_nKind = 0;
    int m_nSelKind = 0;
    int m_nSelSlot = -1;
    int m_nLineCount = 0;
    Line m_aLines[2 * kSlots];
    CString m_strPath;

protected:
    // Another program's build of the dialog: its own template, and a place
    // to start in and remember instead of the main frame.
    CLoadDataDlg(platform::UINT templateId, SaveFolderPlace* place, CWnd* parent);
    // Whether the regular file of the slot is listed: the game lists every
    // one.
    virtual bool IsListed(const char* path, int kind) const;
    platform::BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void FillSlotList() override;
    void OnSelectLine() override;
    int SelectedSlot() const override { return m_nSelSlot; }

private:
    void ClearLines();
};
