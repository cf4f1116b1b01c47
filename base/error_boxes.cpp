#include "base/error_boxes.h"

#include "platform/cstring.h"
#include "platform/message_box.h"

namespace {

void ShowErrorBox(unsigned textId)
{
    CString caption;
    CString text;
    caption.LoadString(32770);
    text.LoadString(textId);
    platform::MessageBox(text, caption, platform::MB_OK | platform::MB_ICONHAND | platform::MB_SYSTEMMODAL);
}

}  // namespace

void ShowWriteError() { ShowErrorBox(32771); }

void ShowReadError() { ShowErrorBox(32773); }

void ShowPictureReadError(const char* fileName)
{
    CString text;
    text.Format("檔案讀取失敗 = %s", fileName ? fileName : "");
    platform::MessageBox(text, nullptr, platform::MB_OK | platform::MB_ICONHAND | platform::MB_SYSTEMMODAL);
}
