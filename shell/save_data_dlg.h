// CSaveDataDlg: the save dialog ("儲存資料", template 153), in which the
// player chooses the slot (000-015) of a folder to save into. Only slots that
// can be written given the drive's free space are offered: every slot below
// the number of saved games that fit, holding a saved game or not, and above
// it only slots that hold one, which may be replaced. It gives the full path
// of the file to write (empty: nothing) and whether it ended with OK; OK
// with no slot chosen (none offered, for want of room or a folder that
// can't be used) ends nothing and says why.
#pragma once

#include "platform/cstring.h"
#include "platform/win_types.h"
#include "shell/save_folder_dlg.h"

class CSaveDataDlg : public CSaveFolderDlg {
public:
    static constexpr int kSlots = 16;

    // parent: null for the main window.
    explicit CSaveDataDlg(CWnd* parent = nullptr);

    CString GetPath() const { return m_strPath; }

    // "\VESPSnnn.VGP" for slot nnn.
    static CString MakeSlotFileName(int slot);
    // The list's line of a slot: its number, ": " and the description of the
    // saved game it holds; without one "-未登錄--", or no line (empty) when
    // existingOnly is 1.
    static CString MakeSlotCaption(const char* path, int existingOnly);

    int m_nSelSlot = -1;
    int m_bConfirmed = 0;
    int m_nLineCount = 0;
    int m_aSlots[kSlots] = {};
    CString m_strPath;
    int m_nRoomError = 0;  // why the folder shown has no slots (errno), 0: no room

protected:
    platform::BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void FillSlotList() override;
    void OnSelectLine() override;
    int SelectedSlot() const override { return m_nSelSlot; }

private:
    void TellNothingChosen();
};
