/*
 * Lets the player pick a folder and a slot, and leaves the chosen file's path in m_strPath; the
 * save itself is not written here. FillSlotList lists the usable slots and notes in m_aSlots which
 * slot each row stands for. OnSelectLine turns the selected row into m_nSelSlot, and OnOK builds
 * the path from it or has TellNothingChosen explain why it can't.
 */
#include "shell/save_data_dlg.h"

#include <algorithm>
#include <iterator>

#include "game/game.h"
#include "platform/controls.h"
#include "platform/file.h"
#include "platform/message_box.h"
#include "shell/load_data_dlg.h"

using namespace platform;

namespace {

constexpr UINT kTemplate = 153;

}  // namespace

CSaveDataDlg::CSaveDataDlg(CWnd* parent) : CSaveFolderDlg(kTemplate, parent) {}

CString CSaveDataDlg::MakeSlotFileName(int slot) { return CLoadDataDlg::MakeSlotFileName(slot, 0); }

CString CSaveDataDlg::MakeSlotCaption(const char* path, int existingOnly)
{
    const CString description = CGame::ReadSaveDescription(path);
    if (!description.IsEmpty()) return SlotNumberOf(path) + ": " + description;
    // An empty caption tells FillSlotList to leave the slot out.
    if (existingOnly) return CString();
    return SlotNumberOf(path) + ": " + "-未登錄--";
}

BOOL CSaveDataDlg::OnInitDialog()
{
    CSaveFolderDlg::OnInitDialog();
    BeginWaitCursor();
    std::fill(std::begin(m_aSlots), std::end(m_aSlots), 0);
    m_nLineCount = 0;
    m_nSelSlot = -1;
    m_strPath.Empty();
    FillDriveFolders();
    SelectDrive(m_nDrive);
    EndWaitCursor();
    return 1;
}

void CSaveDataDlg::FillSlotList()
{
    auto* list = static_cast<CListBox*>(GetDlgItem(kSlotList));
    if (!list) return;
    list->ResetContent();
    std::fill(std::begin(m_aSlots), std::end(m_aSlots), 0);
    m_nLineCount = 0;
    m_nSelSlot = -1;
    SetDlgItemText(kLineText, "");
    // Done before the free space is asked for, so that room freed here counts.
    CLoadDataDlg::RemoveStaleTemporaries(m_strFolder[m_nDrive]);
    // The room where the saves go: the folder's own file system. A folder
    // that can't be asked (missing, or not ours to look into) says why.
    const CGame* game = GetGame();
    const unsigned fit =
        std::min(game ? game->CheckFreeSpace(FolderPath(MakeSlotFileName(0))) : 0u, static_cast<unsigned>(kSlots));
    // Read straight after the space check, before another file call can replace the error. Stays 0
    // when the disk is merely full.
    m_nRoomError = game && fit == 0 ? LastFileError() : 0;
    if (fit == 0) {
        // This row explains and can't be chosen: m_nLineCount stays 0, so OnSelectLine maps it to
        // -1.
        list->AddString(m_nRoomError ? CString("無法使用這個資料夾：") + FileErrorReason(m_nRoomError).c_str()
                                     : CString("可儲存的容量不足"));
        return;
    }
    for (int slot = 0; slot < kSlots; ++slot) {
        // With fit = 3, slots 0 to 2 are listed even when empty, later ones only if they already
        // hold a save.
        const CString caption = MakeSlotCaption(FolderPath(MakeSlotFileName(slot)), slot >= static_cast<int>(fit));
        if (caption.IsEmpty()) continue;
        list->AddString(caption);
        // Rows and slots drift apart once a slot is skipped: with fit = 1 and saves in slots 0 and
        // 4, row 1 stands for slot 4.
        m_aSlots[m_nLineCount++] = slot;
    }
}

void CSaveDataDlg::OnSelectLine()
{
    auto* list = static_cast<CListBox*>(GetDlgItem(kSlotList));
    const int row = list ? list->GetCurSel() : -1;
    if (row < 0) return;
    m_nSelSlot = row < m_nLineCount ? m_aSlots[row] : -1;
    if (m_nSelSlot < 0) return;
    CString text;
    list->GetText(row, text);
    SetDlgItemText(kLineText, text);
}

void CSaveDataDlg::OnOK()
{
    // Nothing chosen is nothing saved: the dialog stays, and says why.
    if (m_nSelSlot < 0) {
        TellNothingChosen();
        return;
    }
    m_strPath = FolderPath(MakeSlotFileName(m_nSelSlot));
    RememberFolder();
    m_bConfirmed = 1;
    EndDialog(IDOK);
}

void CSaveDataDlg::TellNothingChosen()
{
    // A folder of two characters is a bare drive such as "C:", shown with its backslash.
    const CString folder = m_strFolder[m_nDrive].GetLength() == 2 ? m_strFolder[m_nDrive] + "\\" : m_strFolder[m_nDrive];
    const char* elsewhere = "\n請選別的資料夾或磁碟（[H] 是自己的主資料夾），或按「取消」。";
    CString text;
    if (m_nLineCount > 0) {
        text = "請先在清單中選擇要儲存的位置。";
    } else if (m_nRoomError != 0) {
        text.Format("無法使用資料夾 %s：%s。%s", static_cast<const char*>(folder),
                    FileErrorReason(m_nRoomError).c_str(), elsewhere);
    } else {
        text.Format("可儲存的容量不足\n資料夾 %s 所在的磁碟放不下存檔。%s", static_cast<const char*>(folder), elsewhere);
    }
    MessageBox(text, "警告", MB_OK | MB_ICONEXCLAMATION);
}

void CSaveDataDlg::OnCancel()
{
    m_strPath.Empty();
    // The folder is remembered after a cancel too; only the path is dropped.
    RememberFolder();
    m_bConfirmed = 0;
    EndDialog(IDCANCEL);
}
