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

// 120, 121: the target of an attack or of a protection.
const DialogControlTemplate kSelectTarget[] = {
    {-1, ControlKind::Static, "對象：", 7, 7, 110, 10, WS_CHILD | WS_VISIBLE | SS_LEFT},
    {1065, ControlKind::ListBox, "", 7, 19, 110, 110, kButton | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT},
    {IDOK, ControlKind::Button, "決定", 7, 135, 52, 14, kButton | BS_DEFPUSHBUTTON},
    {IDCANCEL, ControlKind::Button, "取消", 65, 135, 52, 14, kButton | BS_PUSHBUTTON},
};

// 122: a special skill and its target.
const DialogControlTemplate kSelectSkill[] = {
    {-1, ControlKind::Static, "特殊技能：", 7, 7, 110, 10, WS_CHILD | WS_VISIBLE | SS_LEFT},
    {1065, ControlKind::ListBox, "", 7, 19, 110, 44, kButton | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT},
    {-1, ControlKind::Static, "對象：", 7, 69, 110, 10, WS_CHILD | WS_VISIBLE | SS_LEFT},
    {1045, ControlKind::ListBox, "", 7, 81, 110, 100, kButton | WS_BORDER | WS_VSCROLL | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT},
    {IDOK, ControlKind::Button, "決定", 7, 187, 52, 14, kButton | BS_DEFPUSHBUTTON},
    {IDCANCEL, ControlKind::Button, "取消", 65, 187, 52, 14, kButton | BS_PUSHBUTTON},
};

// 123: the way the formation turns.
const DialogControlTemplate kTurnFormation[] = {
    {-1, ControlKind::Static, "旋轉方向：", 7, 7, 110, 10, WS_CHILD | WS_VISIBLE | SS_LEFT},
    {1065, ControlKind::ListBox, "", 7, 19, 110, 30, kButton | WS_BORDER | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT},
    {IDOK, ControlKind::Button, "決定", 7, 55, 52, 14, kButton | BS_DEFPUSHBUTTON},
    {IDCANCEL, ControlKind::Button, "取消", 65, 55, 52, 14, kButton | BS_PUSHBUTTON},
};

// 184: the battle settings.
const DWORD kGroupBox = WS_CHILD | WS_VISIBLE | BS_GROUPBOX;
const DWORD kRadio = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_AUTORADIOBUTTON;
const DWORD kLabel = WS_CHILD | WS_VISIBLE | SS_LEFT;
const DWORD kSlider = WS_CHILD | WS_VISIBLE | WS_TABSTOP | TBS_AUTOTICKS;
const DialogControlTemplate kBattleSettings[] = {
    {-1, ControlKind::Button, "對白", 7, 4, 70, 26, kGroupBox},
    {1041, ControlKind::Button, "開", 14, 15, 26, 10, kRadio | WS_GROUP},
    {1042, ControlKind::Button, "關", 44, 15, 26, 10, kRadio},
    {-1, ControlKind::Button, "動畫", 83, 4, 70, 26, kGroupBox},
    {1043, ControlKind::Button, "開", 90, 15, 26, 10, kRadio | WS_GROUP},
    {1044, ControlKind::Button, "關", 120, 15, 26, 10, kRadio},
    {-1, ControlKind::Button, "顯示受損程度", 159, 4, 70, 26, kGroupBox},
    {1046, ControlKind::Button, "開", 166, 15, 26, 10, kRadio | WS_GROUP},
    {1047, ControlKind::Button, "關", 196, 15, 26, 10, kRadio},
    {-1, ControlKind::Button, "對白顯示速度", 7, 34, 222, 30, kGroupBox},
    {-1, ControlKind::Static, "慢", 14, 47, 14, 10, kLabel},
    {1066, ControlKind::Trackbar, "", 30, 44, 170, 16, kSlider | WS_GROUP},
    {-1, ControlKind::Static, "快", 206, 47, 14, 10, kLabel},
    {-1, ControlKind::Button, "輸入時間", 7, 68, 222, 30, kGroupBox},
    {-1, ControlKind::Static, "慢", 14, 81, 14, 10, kLabel},
    {1069, ControlKind::Trackbar, "", 30, 78, 170, 16, kSlider | WS_GROUP},
    {-1, ControlKind::Static, "快", 206, 81, 14, 10, kLabel},
    {IDOK, ControlKind::Button, "決定", 62, 104, 52, 14, kButton | BS_DEFPUSHBUTTON | WS_GROUP},
    {IDCANCEL, ControlKind::Button, "取消", 122, 104, 52, 14, kButton | BS_PUSHBUTTON},
};

// 518: whether to flee.
const DialogControlTemplate kRunaway[] = {
    {IDOK, ControlKind::Button, "是", 18, 12, 45, 14, kButton | BS_DEFPUSHBUTTON},
    {IDCANCEL, ControlKind::Button, "否", 79, 12, 45, 14, kButton | BS_PUSHBUTTON},
};

const DialogTemplate kTemplates[] = {
    {120, "選擇攻擊對象", 124, 156, 14, "FixedSys", kDialogStyle, kSelectTarget, std::size(kSelectTarget)},
    {121, "選擇防禦對象", 124, 156, 14, "FixedSys", kDialogStyle, kSelectTarget, std::size(kSelectTarget)},
    {122, "使用特殊技能", 124, 208, 14, "FixedSys", kDialogStyle, kSelectSkill, std::size(kSelectSkill)},
    {123, "隊形的旋轉", 124, 76, 14, "FixedSys", kDialogStyle, kTurnFormation, std::size(kTurnFormation)},
    {132, "對話盒", 138, 32, 14, "FixedSys", kQuestionStyle, kYesNo, std::size(kYesNo)},
    {150, "對話盒", 138, 32, 14, "FixedSys", kQuestionStyle, kOk, std::size(kOk)},
    {168, "前往洞窟", 164, 131, 14, "FixedSys", kDialogStyle, kDungeon, std::size(kDungeon)},
    {184, "戰鬥時的設定", 236, 125, 14, "FixedSys", kDialogStyle, kBattleSettings, std::size(kBattleSettings)},
    {518, "要逃走嗎？", 138, 32, 14, "FixedSys", kDialogStyle, kRunaway, std::size(kRunaway)},
};

}  // namespace

namespace resources {

void InstallVg95Dialogs()
{
    InstallDialogTemplates(kTemplates, std::size(kTemplates));
    InstallFacilityDialogs();
}

}  // namespace resources
