/*
 * Lists the saved games of the folder shown and turns the chosen row back into a full path.
 * FillSlotList adds each text and its m_aLines entry together, so row n of the list belongs to
 * m_aLines[n]; a list box that sorted its rows would break this. OnSelectLine copies the row's
 * kind and slot, and OnOK builds the path from them.
 */
#include "shell/load_data_dlg.h"

#include <cstdlib>

#include "game/game.h"
#include "platform/controls.h"
#include "platform/file.h"
#include "platform/message_box.h"

using namespace platform;

namespace {

constexpr UINT kTemplate = 152;

}  // namespace

CLoadDataDlg::CLoadDataDlg(CWnd* parent) : CSaveFolderDlg(kTemplate, parent) { ClearLines(); }

CLoadDataDlg::CLoadDataDlg(UINT templateId, SaveFolderPlace* place, CWnd* parent)
    : CSaveFolderDlg(templateId, parent, place)
{
    ClearLines();
}

bool CLoadDataDlg::IsListed(const char*, int) const { return true; }

CString CLoadDataDlg::MakeSlotFileName(int slot, int kind)
{
    CString name(kind == 1 ? "\\VESPS???.VGE" : "\\VESPS???.VGP");
    // The leading backslash counts as position 0, so the digits stand at 6 to 8: slot 15 gives
    // "\VESPS015.VGP".
    name.SetAt(6, static_cast<char>('0' + slot % 1000 / 100));
    name.SetAt(7, static_cast<char>('0' + slot % 100 / 10));
    name.SetAt(8, static_cast<char>('0' + slot % 10));
    return name;
}

CString CLoadDataDlg::MakeSlotCaption(const char* path, int kind)
{
    CString number = SlotNumberOf(path);
    // Slot 3 of the older kind is shown as 103.
    if (kind == 1) number.Format("%3d", std::atoi(number) + 100);
    const CString description = kind == 1 ? CGame::ReadImportDescription(path) : CGame::ReadSaveDescription(path);
    CString caption = number + ": ";
    if (!description.IsEmpty()) {
        caption += description;
    } else {
        caption += kind == 1 ? "-- 舊形式資料 --" : "-- 舊形式資料--";
    }
    return caption;
}

void CLoadDataDlg::ClearLines()
{
    // Slot -1 means no saved game, both in a line and as the selection.
    for (Line& line : m_aLines) line = {0, -1};
    m_nLineCount = 0;
    m_nSelKind = 0;
    m_nSelSlot = -1;
}

BOOL CLoadDataDlg::OnInitDialog()
{
    CSaveFolderDlg::OnInitDialog();
    BeginWaitCursor();
    ClearLines();
    m_strPath.Empty();
    FillDriveFolders();
    SelectDrive(m_nDrive);
    m_nKind = 0;
    EndWaitCursor();
    return 1;
}

void CLoadDataDlg::RemoveStaleTemporaries(const char* folder)
{
    for (int slot = 0; slot < kSlots; ++slot) RemoveInterruptedWrite(CString(folder) + MakeSlotFileName(slot, 0));
}

void CLoadDataDlg::FillSlotList()
{
    auto* list = static_cast<CListBox*>(GetDlgItem(kSlotList));
    if (!list) return;
    list->ResetContent();
    ClearLines();
    SetDlgItemText(kLineText, "");
    RemoveStaleTemporaries(m_strFolder[m_nDrive]);
    // The outer loop puts kind 0 ahead of kind 1. Two kinds of 16 slots give at most 32 lines,
    // just what m_aLines holds.
    for (int kind = 0; kind < 2; ++kind) {
        for (int slot = 0; slot < kSlots; ++slot) {
            // A folder, pipe or device under a slot's name is no saved game.
            const CString path = FolderPath(MakeSlotFileName(slot, kind));
            if (!IsRegularFile(path) || !IsListed(path, kind)) continue;
            list->AddString(MakeSlotCaption(path, kind));
            m_aLines[m_nLineCount++] = {kind, slot};
        }
    }
}

void CLoadDataDlg::OnSelectLine()
{
    auto* list = static_cast<CListBox*>(GetDlgItem(kSlotList));
    const int row = list ? list->GetCurSel() : -1;
    // With no row selected the earlier choice stays.
    if (row < 0) return;
    const Line line = row < m_nLineCount ? m_aLines[row] : Line{0, -1};
    m_nSelKind = line.kind;
    m_nSelSlot = line.slot;
    CString text;
    list->GetText(row, text);
    SetDlgItemText(kLineText, text);
}

// OK without a choice still ends with IDOK, so the caller has to look for an empty path.
void CLoadDataDlg::OnOK()
{
    m_nKind = 0;
    if (m_nSelSlot >= 0) {
        m_strPath = FolderPath(MakeSlotFileName(m_nSelSlot, m_nSelKind));
        m_nKind = m_nSelKind;
    } else {
        m_strPath.Empty();
    }
    RememberFolder();
    EndDialog(IDOK);
}

void CLoadDataDlg::OnCancel()
{
    m_strPath.Empty();
    RememberFolder();
    EndDialog(IDCANCEL);
}
