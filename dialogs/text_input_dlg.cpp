// The text-input dialog is not built yet: it can't be shown, so the text
// stays the default.
#include "dialogs/text_input_dlg.h"

#include "platform/message_box.h"

CTextInputDlg::CTextInputDlg(const char* defaultText, int maxLength, const char* caption, CWnd* parent)
    : m_strText(defaultText), m_nMaxLength(maxLength), m_strCaption(caption)
{
}

int CTextInputDlg::DoModal() { return platform::IDCANCEL; }

CString CTextInputDlg::GetText() const { return m_strText; }
