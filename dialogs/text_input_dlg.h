// CTextInputDlg: the dialog that asks for a name, a title or the world's
// name (template 175) of at most a number of code page 950 bytes. While a
// new adventurer is being made, the player's detailed status is shown beside
// it. Escape leaves the default text.
#pragma once

#include "platform/cstring.h"
#include "platform/dialog.h"
#include "platform/win_types.h"

class CTextInputDlg : public CDialog {
public:
    // maxLength in bytes; parent null for the main window.
    CTextInputDlg(const char* defaultText, int maxLength, const char* caption, CWnd* parent);

    CString GetText() const { return Text; }

    CString Text;
    CString Caption;
    CString DefaultText;
    int MaxLength;
    CWnd* StatusPopup = nullptr;

    // Shown, the dialog lies beside the status popup it opened.
    void OnShowWindow(platform::BOOL show, platform::UINT status) override;

protected:
    platform::BOOL OnInitDialog() override;
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    void OnOK() override;
};
