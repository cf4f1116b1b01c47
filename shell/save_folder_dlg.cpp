#include "shell/save_folder_dlg.h"

#include <vector>

#include "platform/controls.h"
#include "platform/dbcs.h"
#include "platform/drives.h"
#include "platform/file.h"
#include "platform/window_styles.h"
#include "shell/main_frame.h"

using namespace platform;

namespace {

constexpr unsigned kFolderBuffer = 260;
// The item data of a drive's row: this plus the drive's index.
constexpr DWORD kDriveRow = 0x100;

// The index of the last '\\' of text that is a character of its own (not
// the trail byte of a double-byte character), or -1.
int LastBackslash(const CString& text)
{
    const int length = text.GetLength();
    int last = -1;
    for (int i = 0; i < length;) {
        const int n = DbcsCharLength(text, i, length);
        if (n == 1 && text[i] == '\\') last = i;
        i += n;
    }
    return last;
}

// A drive's current folder ("C:\GAME", however long), its root as the drive
// alone ("H:"), or empty when the drive doesn't exist.
CString DriveFolder(int drive)
{
    std::vector<char> folder(kFolderBuffer);
    unsigned length = GetDriveCurrentDirectory(drive, static_cast<unsigned>(folder.size()), folder.data());
    if (length >= folder.size()) {
        folder.resize(length + 1);
        length = GetDriveCurrentDirectory(drive, static_cast<unsigned>(folder.size()), folder.data());
    }
    if (length == 0 || length >= folder.size()) return CString();
    if (length == 3 && folder[1] == ':' && folder[2] == '\\') folder[2] = '\0';
    return CString(folder.data());
}

}  // namespace

SaveFolderPlace SaveFolderPlace::AtStart()
{
    // The current drive (C:) and its current folder ("C:\GAME"), however long.
    CString folder = DriveFolder(0);
    if (folder.IsEmpty()) folder = "C:";
    SaveFolderPlace place;
    place.drive = 2;
    place.folder = folder + "\\USR";
    return place;
}

CSaveFolderDlg::CSaveFolderDlg(UINT templateId, CWnd* parent, SaveFolderPlace* place)
    : CDialog(templateId, parent), m_pPlace(place)
{
    if (m_pPlace)
        m_nDrive = static_cast<uint16_t>(m_pPlace->drive);
    else if (const CMainFrame* frame = CMainFrame::Instance())
        m_nDrive = static_cast<uint16_t>(frame->m_nSaveDrive);
}

CString CSaveFolderDlg::FolderPath(const char* fileName) const { return m_strFolder[m_nDrive] + fileName; }

void CSaveFolderDlg::FillDriveFolders()
{
    for (int index = 0; index < kDrives; ++index) {
        m_strFolder[index] = DriveFolder(index + 1);
        if (m_strFolder[index].IsEmpty()) m_strFolder[index] = CString(static_cast<char>('A' + index)) + ":";
    }
    if (m_pPlace)
        m_strFolder[m_nDrive] = m_pPlace->folder;
    else if (const CMainFrame* frame = CMainFrame::Instance())
        m_strFolder[m_nDrive] = frame->m_strSaveFolder;
}

void CSaveFolderDlg::SelectDrive(int d)
{
    m_nDrive = static_cast<uint16_t>(d);
    FillFolderList();
    FillSlotList();
    CString shown = m_strFolder[m_nDrive];
    if (shown.GetLength() == 2) shown += "\\";
    SetDlgItemText(kFolderText, shown);
    // A folder that can't be read lists no folders and no saved games: why.
    if (m_nListError != 0)
        SetDlgItemText(kLineText, CString("無法讀取這個資料夾：") + FileErrorReason(m_nListError).c_str());
}

void CSaveFolderDlg::FillFolderList()
{
    auto* list = static_cast<CListBox*>(GetDlgItem(kFolderList));
    if (!list) return;
    list->ResetContent();
    const CString& folder = m_strFolder[m_nDrive];
    std::vector<FolderEntry> entries;
    m_nListError = ListFolder(folder, entries) ? 0 : LastFileError();
    for (const FolderEntry& entry : entries) {
        if (entry.attrib != FILE_ATTRIBUTE_DIRECTORY) continue;
        const char* name = entry.name;
        if (name[0] == '.' && name[1] != '.') continue;
        // A drive's root has no folder above it.
        if (name[0] == '.' && folder.GetLength() == 2) continue;
        list->AddString(name);
    }
    for (int index = 0; index < kDrives; ++index) {
        if (index == m_nDrive) continue;
        const char root[] = {static_cast<char>('A' + index), ':', '\\', '\0'};
        const unsigned type = GetDriveType(root);
        if (type != DRIVE_REMOVABLE && type != DRIVE_FIXED) continue;
        const char line[] = {'[', static_cast<char>('A' + index), ']', '\0'};
        list->SetItemData(list->AddString(line), kDriveRow + static_cast<DWORD>(index));
    }
}

void CSaveFolderDlg::OnFolderDoubleClick()
{
    auto* list = static_cast<CListBox*>(GetDlgItem(kFolderList));
    const int row = list ? list->GetCurSel() : -1;
    if (row < 0) return;
    CString line;
    list->GetText(row, line);
    int drive = m_nDrive;
    // The drives are told apart from folders by their rows, not by the "["
    // a folder's name may begin with too.
    const DWORD data = list->GetItemData(row);
    if (data >= kDriveRow && data < kDriveRow + kDrives) {
        drive = static_cast<int>(data - kDriveRow);
    } else if (line == "..") {
        const int cut = LastBackslash(m_strFolder[drive]);
        if (cut >= 0) m_strFolder[drive] = m_strFolder[drive].Left(cut);
    } else {
        m_strFolder[drive] += "\\";
        m_strFolder[drive] += line;
    }
    BeginWaitCursor();
    SelectDrive(drive);
    EndWaitCursor();
}

void CSaveFolderDlg::RememberFolder() const
{
    if (m_pPlace) {
        m_pPlace->drive = m_nDrive;
        m_pPlace->folder = m_strFolder[m_nDrive];
    } else if (CMainFrame* frame = CMainFrame::Instance()) {
        frame->m_nSaveDrive = m_nDrive;
        frame->m_strSaveFolder = m_strFolder[m_nDrive];
    }
}

BOOL CSaveFolderDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (id == kSlotList && code == LBN_SELCHANGE) {
        OnSelectLine();
        return 1;
    }
    if (id == kSlotList && code == LBN_DBLCLK) {
        if (SelectedSlot() >= 0) OnOK();
        return 1;
    }
    if (id == kFolderList && code == LBN_DBLCLK) {
        OnFolderDoubleClick();
        return 1;
    }
    return CDialog::OnCommand(wParam, lParam);
}

CString CSaveFolderDlg::SlotNumberOf(const char* path)
{
    const CString text(path);
    const int dot = text.ReverseFind('.');
    if (dot < 0) return "---";
    return dot >= 3 ? text.Mid(dot - 3, 3) : text.Left(dot);
}
