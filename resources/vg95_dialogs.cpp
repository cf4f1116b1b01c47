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

// 168: the choice of a dungeon: the town, the dungeons of the town.
const DWORD kDialogStyle = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
const DialogControlTemplate kDungeon[] = {
    {1021, ControlKind::Static, "", 7, 7, 150, 10, WS_CHILD | WS_VISIBLE | SS_LEFT},
    {1029, ControlKind::ListBox, "", 7, 20, 150, 84, kButton | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT},
    {IDOK, ControlKind::Button, "移動", 36, 110, 45, 14, kButton | BS_DEFPUSHBUTTON},
    {IDCANCEL, ControlKind::Button, "取消", 86, 110, 45, 14, kButton | BS_PUSHBUTTON},
};

const DialogTemplate kTemplates[] = {
    {132, "對話盒", 138, 32, 14, "FixedSys", kQuestionStyle, kYesNo, std::size(kYesNo)},
    {150, "對話盒", 138, 32, 14, "FixedSys", kQuestionStyle, kOk, std::size(kOk)},
    {168, "前往洞窟", 164, 131, 14, "FixedSys", kDialogStyle, kDungeon, std::size(kDungeon)},
};

}  // namespace

namespace resources {

void InstallVg95Dialogs()
{
    InstallDialogTemplates(kTemplates, std::size(kTemplates));
    InstallFacilityDialogs();
}

}  // namespace resources
