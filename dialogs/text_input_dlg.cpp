#include "dialogs/text_input_dlg.h"

#include "platform/message_box.h"

using namespace platform;

CTextInputDlg::CTextInputDlg(const char* defaultText, int, const char* caption, CWnd*)
    : Text(defaultText), Caption(caption)
{
}

int CTextInputDlg::DoModal()
{
    MessageBox("這個功能尚未完成。", Caption, MB_OK | MB_ICONINFORMATION);
    return IDCANCEL;
}
