// The game's dialog templates, sorted by id. Sizes are dialog units of the
// template's font.
#include "resources/vg95_dialogs.h"

#include <iterator>

#include "platform/dialog_template.h"
#include "platform/message_box.h"
#include "platform/window_styles.h"

using namespace platform;

namespace {

const DWORD kButton = WS_CHILD | WS_VISIBLE | WS_TABSTOP;
const DWORD kQuestionStyle = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SYSMODAL;

// 132: the yes/no question, 150: the one-button notice. The question is the caption.
const DialogControlTemplate kYesNo[] = {
    {IDOK, ControlKind::Button, "是", 18, 12, 45, 14, kButton | BS_DEFPUSHBUTTON},
    {IDCANCEL, ControlKind::Button, "否", 79, 12, 45, 14, kButton | BS_PUSHBUTTON},
};

const DialogControlTemplate kOk[] = {
    {IDOK, ControlKind::Button, "OK", 49, 9, 45, 14, kButton | BS_DEFPUSHBUTTON},
};

const DialogTemplate kTemplates[] = {
    {132, "對話盒", 138, 32, 14, "FixedSys", kQuestionStyle, kYesNo, std::size(kYesNo)},
    {150, "對話盒", 138, 32, 14, "FixedSys", kQuestionStyle, kOk, std::size(kOk)},
};

}  // namespace

namespace resources {

void InstallVg95Dialogs() { InstallDialogTemplates(kTemplates, std::size(kTemplates)); }

}  // namespace resources
