/*
 * Supplies the dialog templates that the platform tests create their dialogs from by number, as in
 * CDialog dialog(9001). Each row of kTemplates points to one control array and carries its length,
 * and InstallTestDialogTemplates passes the whole table to the platform's dialog code. The tables
 * have static storage, so those pointers hold for the whole run.
 */
#include <iterator>

#include "tests/platform/dialog_fixture.h"

#include "platform/dialog_template.h"
#include "platform/win_types.h"
#include "platform/window_styles.h"

using namespace platform;

namespace platform_tests {

namespace {

// Each control row carries this bit, since a control without WS_VISIBLE stays hidden even in a
// shown dialog.
const DWORD V = WS_VISIBLE;

// Row order matters: UDS_AUTOBUDDY pairs the up-down 101 with the control just before it, the edit
// 100. WS_GROUP on 105 opens the radio group and on 108 ends it, so 105 to 107 exclude one
// another.
const DialogControlTemplate kControls9001[] = {
    {100, ControlKind::Edit, "", 10, 10, 60, 12, V | WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL},
    {101, ControlKind::UpDown, "", 70, 10, 10, 12, V | UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_ARROWKEYS},
    {102, ControlKind::ListBox, "", 10, 30, 100, 50, V | LBS_NOTIFY | LBS_USETABSTOPS | WS_VSCROLL | WS_BORDER | WS_TABSTOP},
    {103, ControlKind::ComboBox, "甲\n乙\n丙\n", 120, 30, 60, 60, V | CBS_DROPDOWNLIST | WS_TABSTOP},
    {104, ControlKind::Button, "核取", 120, 50, 60, 12, V | BS_AUTOCHECKBOX | WS_TABSTOP},
    {105, ControlKind::Button, "一", 10, 85, 30, 12, V | BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
    {106, ControlKind::Button, "二", 45, 85, 30, 12, V | BS_AUTORADIOBUTTON},
    {107, ControlKind::Button, "三", 80, 85, 30, 12, V | BS_AUTORADIOBUTTON},
    {108, ControlKind::Trackbar, "", 120, 70, 70, 15, V | WS_GROUP | WS_TABSTOP},
    {110, ControlKind::Static, "標籤", 10, 100, 60, 8, V | SS_LEFT},
    {112, ControlKind::Edit, "", 80, 100, 40, 12, V | ES_NUMBER | WS_TABSTOP | WS_BORDER},
    {113, ControlKind::Edit, "", 130, 100, 60, 24, V | ES_MULTILINE | ES_READONLY | WS_BORDER},
    {114, ControlKind::ListBox, "", 160, 130, 38, 16, V | LBS_SORT | WS_BORDER},
    {115, ControlKind::Static, "#950", 50, 112, 10, 8, V | SS_ICON},
    {109, ControlKind::Button, "執行", 10, 130, 40, 14, V | BS_DEFPUSHBUTTON | WS_TABSTOP},
    {1, ControlKind::Button, "確定", 60, 130, 40, 14, V | BS_PUSHBUTTON | WS_TABSTOP},
    {2, ControlKind::Button, "取消", 110, 130, 40, 14, V | BS_PUSHBUTTON | WS_TABSTOP},
};

const DialogControlTemplate kControls9002[] = {
    {200, ControlKind::Static, "第一頁", 7, 7, 80, 8, V},
    {201, ControlKind::Edit, "", 7, 20, 60, 12, V | WS_BORDER | WS_TABSTOP},
    {202, ControlKind::Button, "動作", 7, 40, 40, 14, V | BS_DEFPUSHBUTTON | WS_TABSTOP},
};

const DialogControlTemplate kControls9003[] = {
    {300, ControlKind::ListBox, "", 7, 7, 150, 60, V | LBS_NOTIFY | WS_VSCROLL | WS_BORDER | WS_TABSTOP},
};

// The captions say yes and no, but the ids are 1 and 2, which are IDOK and IDCANCEL, the ids Enter
// and Escape stand for in a dialog.
const DialogControlTemplate kControls9004[] = {
    {1, ControlKind::Button, "是", 18, 12, 45, 14, V | BS_DEFPUSHBUTTON | WS_TABSTOP},
    {2, ControlKind::Button, "否", 79, 12, 45, 14, V | BS_PUSHBUTTON | WS_TABSTOP},
};

const DWORD kDialogStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | WS_VISIBLE;
// No WS_VISIBLE here, unlike kDialogStyle: a page is a child window that stays hidden until it is
// shown, though its controls are marked visible.
const DWORD kPageStyle = WS_CHILD | WS_CAPTION | WS_DISABLED;

// std::size must name the same array as the pointer before it; a control added to that array is
// then counted without a change here.
const DialogTemplate kTemplates[] = {
    {9001, "測試對話盒", 200, 150, 14, "FixedSys", kDialogStyle, kControls9001, std::size(kControls9001)},
    {9002, "頁一 ", 120, 60, 12, "細明體", kPageStyle, kControls9002, std::size(kControls9002)},
    {9003, "頁二", 170, 80, 12, "細明體", kPageStyle, kControls9003, std::size(kControls9003)},
    {9004, "問題", 138, 32, 14, "FixedSys", kDialogStyle | DS_SYSMODAL, kControls9004, std::size(kControls9004)},
};

}  // namespace

void InstallTestDialogTemplates() { InstallDialogTemplates(kTemplates, std::size(kTemplates)); }

}  // namespace platform_tests
