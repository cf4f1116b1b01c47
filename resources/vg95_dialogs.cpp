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
const DWORD kTravelStyle = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU;
const DialogControlTemplate kDungeon[] = {
    {1021, ControlKind::Static, "", 7, 7, 150, 10, WS_CHILD | WS_VISIBLE | SS_LEFT},
    {1029, ControlKind::ListBox, "", 7, 20, 150, 84, kButton | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT},
    {IDOK, ControlKind::Button, "移動", 36, 110, 45, 14, kButton | BS_DEFPUSHBUTTON},
    {IDCANCEL, ControlKind::Button, "取消", 86, 110, 45, 14, kButton | BS_PUSHBUTTON},
};

// 154: leaving a town: where the party is, its gold and passes, the
// destinations with their fares and days.
const DialogControlTemplate kTravel[] = {
    {1021, ControlKind::Static, "", 7, 7, 150, 10, WS_CHILD | WS_VISIBLE | SS_LEFT},
    {-1, ControlKind::Static, "所持金：", 165, 7, 36, 10, WS_CHILD | WS_VISIBLE | SS_LEFT},
    {1022, ControlKind::Static, "", 201, 7, 40, 10, WS_CHILD | WS_VISIBLE | SS_RIGHT},
    {-1, ControlKind::Static, "通行證：", 7, 21, 36, 10, WS_CHILD | WS_VISIBLE | SS_LEFT},
    {168, ControlKind::Static, "", 45, 21, 48, 10, WS_CHILD | WS_VISIBLE | SS_LEFT},
    {169, ControlKind::Static, "", 95, 21, 48, 10, WS_CHILD | WS_VISIBLE | SS_LEFT},
    {170, ControlKind::Static, "", 145, 21, 48, 10, WS_CHILD | WS_VISIBLE | SS_LEFT},
    {171, ControlKind::Static, "", 195, 21, 48, 10, WS_CHILD | WS_VISIBLE | SS_LEFT},
    {1000, ControlKind::ListBox, "", 7, 35, 234, 66, kButton | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_USETABSTOPS | LBS_NOINTEGRALHEIGHT},
    {112, ControlKind::Button, "移動", 25, 107, 55, 14, kButton | BS_PUSHBUTTON | WS_DISABLED},
    {1012, ControlKind::Button, "情報", 96, 107, 55, 14, kButton | BS_PUSHBUTTON},
    {IDOK, ControlKind::Button, "進入", 167, 107, 55, 14, kButton | BS_DEFPUSHBUTTON},
};

// 464: the wind orb's towns.
const DialogControlTemplate kWindOrb[] = {
    {-1, ControlKind::Static, "前往地點：", 7, 7, 60, 10, WS_CHILD | WS_VISIBLE | SS_LEFT},
    {1000, ControlKind::ListBox, "", 7, 18, 145, 80, kButton | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT},
    {IDOK, ControlKind::Button, "移動", 165, 18, 50, 14, kButton | BS_DEFPUSHBUTTON | WS_DISABLED},
    {IDCANCEL, ControlKind::Button, "放棄", 165, 38, 50, 14, kButton | BS_PUSHBUTTON},
};

const DialogTemplate kTemplates[] = {
    {132, "對話盒", 138, 32, 14, "FixedSys", kQuestionStyle, kYesNo, std::size(kYesNo)},
    {150, "對話盒", 138, 32, 14, "FixedSys", kQuestionStyle, kOk, std::size(kOk)},
    {154, "移動", 248, 128, 14, "FixedSys", kTravelStyle, kTravel, std::size(kTravel)},
    {168, "前往洞窟", 164, 131, 14, "FixedSys", kDialogStyle, kDungeon, std::size(kDungeon)},
    {464, "風之精珠", 224, 103, 14, "FixedSys", kDialogStyle, kWindOrb, std::size(kWindOrb)},
};

}  // namespace

namespace resources {

void InstallVg95Dialogs()
{
    InstallDialogTemplates(kTemplates, std::size(kTemplates));
    InstallFacilityDialogs();
}

}  // namespace resources
