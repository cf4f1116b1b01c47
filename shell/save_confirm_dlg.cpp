/*
 * Records the answer in m_nResult, which keeps its initial -1 unless yes or no is chosen.
 */
#include "shell/save_confirm_dlg.h"

#include "platform/message_box.h"
#include "platform/window_styles.h"

using namespace platform;

namespace {

constexpr UINT kTemplate = 116;

}  // namespace

CSaveConfirmDlg::CSaveConfirmDlg(CWnd* parent) : CDialog(kTemplate, parent) {}

void CSaveConfirmDlg::OnOK()
{
    m_nResult = 1;
    EndDialog(IDOK);
}

BOOL CSaveConfirmDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == IDNO && HIWORD(wParam) == BN_CLICKED) {
        m_nResult = 0;
        // Ends with IDCANCEL like a cancel, so callers must read m_nResult to tell them apart.
        EndDialog(IDCANCEL);
        return 1;
    }
    return CDialog::OnCommand(wParam, lParam);
}
