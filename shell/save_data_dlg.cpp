#include "shell/save_data_dlg.h"

#include <algorithm>
#include <iterator>

#include "game/game.h"
#include "platform/controls.h"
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
    CLoadDataDlg::RemoveStaleTemporaries(m_strFolder[m_nDrive]);
    // The room where the saves go: the folder's own file system.
    const CGame* game = GetGame();
    const unsigned fit =
        std::min(game ? game->CheckFreeSpace(FolderPath(MakeSlotFileName(0))) : 0u, static_cast<unsigned>(kSlots));
    if (fit == 0) {
        list->AddString("可儲存的容量不足");
        return;
    }
    for (int slot = 0; slot < kSlots; ++slot) {
        const CString caption = MakeSlotCaption(FolderPath(MakeSlotFileName(slot)), slot >= static_cast<int>(fit));
        if (caption.IsEmpty()) continue;
        list->AddString(caption);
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
    if (m_nSelSlot >= 0) {
        m_strPath = FolderPath(MakeSlotFileName(m_nSelSlot));
    } else {
        m_strPath.Empty();
    }
    RememberFolder();
    m_bConfirmed = 1;
    EndDialog(IDOK);
}

void CSaveDataDlg::OnCancel()
{
    m_strPath.Empty();
    RememberFolder();
    m_bConfirmed = 0;
    EndDialog(IDCANCEL);
}
