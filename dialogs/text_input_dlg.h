// CTextInputDlg: the dialog that asks for a name or a title. Not built yet.
// It can't run; it tells the player so, and the text stays the default (as
// when the player presses Escape).
#pragma once

#include "platform/cstring.h"

class CWnd;

class CTextInputDlg {
public:
    // maxLength in bytes; parent null for the main window.
    CTextInputDlg(const char* defaultText, int maxLength, const char* caption, CWnd* parent);

    int DoModal();
    CString GetText() const { return Text; }

    CString Text;
    CString Caption;
};
