#include "base/error_boxes.h"

#include "platform/cstring.h"
#include "platform/message_box.h"

namespace {

void ShowWarningBox(const char* text)
{
    CString caption;
    caption.LoadString(32770);
    platform::MessageBox(text, caption, platform::MB_OK | platform::MB_ICONHAND | platform::MB_SYSTEMMODAL);
}

void ShowErrorBox(unsigned textId)
{
    CString text;
    text.LoadString(textId);
    ShowWarningBox(text);
}

}  // namespace

void ShowWriteError() { ShowErrorBox(32771); }

void ShowReadError() { ShowErrorBox(32773); }

void ShowDamagedDataError(const char* text) { ShowWarningBox(text); }

void ShowPictureReadError(const char* fileName)
{
    CString text;
    text.Format("檔案讀取失敗 = %s", fileName ? fileName : "");
    platform::MessageBox(text, nullptr, platform::MB_OK | platform::MB_ICONHAND | platform::MB_SYSTEMMODAL);
}
