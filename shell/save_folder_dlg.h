// CSaveFolderDlg: what the load and save dialogs share: the drive shown,
// each drive's folder, the list of folders and drives (1026) and the folder
// shown (1013). Double-clicking a drive switches to it, ".." goes up, a
// folder goes into it; each time the dialog's saved-game list (1025) is
// filled again. A double-click on a saved game's line is OK. The drive and
// folder are remembered on every OK and cancel, so that the next load or
// save dialog opens there: in the main frame, or in the place a dialog is
// given.
#pragma once

#include <cstdint>

#include "platform/cstring.h"
#include "platform/dialog.h"
#include "platform/win_types.h"

// A drive (0 = A) and its folder where the dialogs start and that they
// remember.
struct SaveFolderPlace {
    int drive = 2;
    CString folder;
    // The current drive and "\USR" below its current folder.
    static SaveFolderPlace AtStart();
};

class CSaveFolderDlg : public CDialog {
public:
    static constexpr int kDrives = 26;

    // The drive's folder as shown (a root held as "C:") followed by the
    // saved game's file name ("\VESPS003.VGP").
    CString FolderPath(const char* fileName) const;

    uint16_t m_nDrive = 2;           // 0 = A:
    CString m_strFolder[kDrives];    // each drive's folder

protected:
    // place: where to start and remember instead of the main frame.
    CSaveFolderDlg(platform::UINT templateId, CWnd* parent, SaveFolderPlace* place = nullptr);

    // The current folder of every drive, then the remembered folder for the
    // remembered drive.
    void FillDriveFolders();
    // Shows drive d: both lists filled, its folder in static 1013 (its end
    // when it is long), and in static 1016 why the folder can't be read
    // when it can't.
    void SelectDrive(int d);
    void FillFolderList();
    // The saved-game list of the folder shown; a line of it chosen; the slot
    // chosen (-1: none).
    virtual void FillSlotList() = 0;
    virtual void OnSelectLine() = 0;
    virtual int SelectedSlot() const = 0;
    // A double-click in the folder and drive list.
    void OnFolderDoubleClick();
    // The drive and folder shown kept in the main frame.
    void RememberFolder() const;
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;

    // The number shown for a saved game: the three characters before the
    // last "." of its path, "---" without one.
    static CString SlotNumberOf(const char* path);

    SaveFolderPlace* m_pPlace = nullptr;
    int m_nListError = 0;  // why the folder shown couldn't be listed (errno), 0: it could

    static constexpr int kSlotList = 1025;
    static constexpr int kFolderList = 1026;
    static constexpr int kFolderText = 1013;
    static constexpr int kLineText = 1016;
};
