/*
 * Asks for one line of text and leaves the answer in Text. OnInitDialog shows Text in the edit
 * field and opens the status popup, the default button brings DefaultText back, and OnOK takes the
 * typed text over and closes the popup.
 */
#include "dialogs/text_input_dlg.h"

#include "dialogs/status_popup.h"
#include "platform/controls.h"
#include "platform/message_box.h"
#include "platform/window_styles.h"
#include "shell/wnd_layout.h"

using namespace platform;

namespace {

constexpr int kEdit = 1034;
constexpr int kDefault = 1033;

}  // namespace

CTextInputDlg::CTextInputDlg(const char* defaultText, int maxLength, const char* caption, CWnd* parent)
    : CDialog(175, parent), Text(defaultText), Caption(caption), DefaultText(defaultText), MaxLength(maxLength)
{
}

BOOL CTextInputDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(Caption);
    if (auto* edit = static_cast<CEdit*>(GetDlgItem(kEdit))) {
        edit->LimitText(MaxLength);
        SetDlgItemText(kEdit, Text);
        GotoDlgCtrl(edit);
    }
    StatusPopup = ShowPlayerStatusWhileMaking();
    // 0 tells the dialog manager to leave the focus where GotoDlgCtrl put it.
    return 0;
}

void CTextInputDlg::OnShowWindow(BOOL show, UINT status)
{
    CDialog::OnShowWindow(show, status);
    if (show) LayCornerPopupsBeside(this);
}

BOOL CTextInputDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (HIWORD(wParam) == BN_CLICKED && LOWORD(wParam) == kDefault) {
        Text = DefaultText;
        SetDlgItemText(kEdit, Text);
        return 1;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CTextInputDlg::OnOK()
{
    const CString typed = GetDlgItemText(kEdit);
    // An empty answer is refused: the dialog stays open and Text keeps its value.
    if (typed.IsEmpty()) return;
    Text = typed;
    CloseStatusPopup(StatusPopup);
    EndDialog(IDOK);
}
