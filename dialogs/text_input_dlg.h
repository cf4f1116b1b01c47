// The text-input dialog: one edit field limited to a number of bytes.
#pragma once

#include "platform/cstring.h"

class CWnd;

class CTextInputDlg {
public:
    CTextInputDlg(const char* defaultText, int maxLength, const char* caption, CWnd* parent);
    // IDOK when the text was confirmed.
    int DoModal();
    // The entered text (the default when unchanged).
    CString GetText() const;

private:
    CString m_strText;
    int m_nMaxLength;
    CString m_strCaption;
};
