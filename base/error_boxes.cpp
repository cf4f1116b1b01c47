#include "base/error_boxes.h"

#include <string>

#include "platform/cstring.h"
#include "platform/file.h"
#include "platform/message_box.h"

namespace {

void ShowWarningBox(const char* text)
{
    CString caption;
    caption.LoadString(32770);
    platform::MessageBox(text, caption, platform::MB_OK | platform::MB_ICONHAND | platform::MB_SYSTEMMODAL);
}

// The text of textId, whose second line guesses why; the reason of the last
// failed file operation takes the guess's place when the system gave one,
// and path, when given, comes before it.
void ShowErrorBox(unsigned textId, const char* path)
{
    const int error = platform::LastFileError();
    CString text;
    text.LoadString(textId);
    const std::string reason = platform::FileErrorReason(error);
    const int lineEnd = text.Find('\n');
    if (lineEnd >= 0 && (path || !reason.empty())) {
        CString shown = text.Left(lineEnd + 1);
        if (path) shown += CString(path) + "：";
        shown += reason.empty() ? text.Mid(lineEnd + 1) : CString(reason.c_str());
        text = shown;
    }
    ShowWarningBox(text);
    platform::SetLastFileError(error);  // for the caller's own report after this box
}

}  // namespace

void ShowWriteError(const char* path) { ShowErrorBox(32771, path); }

void ShowReadError(const char* path) { ShowErrorBox(32773, path); }

void ShowDamagedDataError(const char* text) { ShowWarningBox(text); }

void ShowPictureReadError(const char* fileName)
{
    CString text;
    text.Format("檔案讀取失敗 = %s", fileName ? fileName : "");
    platform::MessageBox(text, nullptr, platform::MB_OK | platform::MB_ICONHAND | platform::MB_SYSTEMMODAL);
}
