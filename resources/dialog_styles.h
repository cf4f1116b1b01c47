// The styles the game's dialog templates are made of: the dialogs' and the
// pages' own, and those of their controls.
#pragma once

#include "platform/win_types.h"
#include "platform/window_styles.h"

namespace resources::dialog_styles {

using platform::DWORD;

// A dialog with a caption and a close box; the same without the modal
// frame (the modeless windows of the journey and the requests); one without
// a close box; the yes/no question, modal to the whole program.
inline constexpr DWORD kDialogStyle =
    platform::WS_POPUP | platform::WS_VISIBLE | platform::WS_CAPTION | platform::WS_SYSMENU | platform::DS_MODALFRAME;
inline constexpr DWORD kModelessStyle =
    platform::WS_POPUP | platform::WS_VISIBLE | platform::WS_CAPTION | platform::WS_SYSMENU;
inline constexpr DWORD kNoCloseStyle =
    platform::WS_POPUP | platform::WS_VISIBLE | platform::WS_CAPTION | platform::DS_MODALFRAME;
inline constexpr DWORD kQuestionStyle = kDialogStyle | platform::DS_SYSMODAL;
// A property sheet's page; its caption is the tab's.
inline constexpr DWORD kPageStyle = platform::WS_CHILD | platform::WS_CAPTION | platform::WS_DISABLED;

// A visible control; one the Tab key reaches.
inline constexpr DWORD kShown = platform::WS_CHILD | platform::WS_VISIBLE;
inline constexpr DWORD kControl = kShown | platform::WS_TABSTOP;
inline constexpr DWORD kPushButton = kControl | platform::BS_PUSHBUTTON;
inline constexpr DWORD kDefaultButton = kControl | platform::BS_DEFPUSHBUTTON;
inline constexpr DWORD kCheck = kControl | platform::BS_AUTOCHECKBOX;
inline constexpr DWORD kRadio = kControl | platform::BS_AUTORADIOBUTTON;
inline constexpr DWORD kGroupBox = kShown | platform::BS_GROUPBOX;
// Texts: left-aligned, and figures right-aligned.
inline constexpr DWORD kLabel = kShown | platform::SS_LEFT;
inline constexpr DWORD kFigure = kShown | platform::SS_RIGHT;
inline constexpr DWORD kSlider = kControl | platform::TBS_AUTOTICKS;
inline constexpr DWORD kDropDown = kControl | platform::WS_VSCROLL | platform::CBS_DROPDOWNLIST;
// A list that tells its selection; one whose rows are columns at tab stops.
inline constexpr DWORD kList =
    kControl | platform::WS_BORDER | platform::WS_VSCROLL | platform::LBS_NOTIFY | platform::LBS_NOINTEGRALHEIGHT;
inline constexpr DWORD kTabbedList = kList | platform::LBS_USETABSTOPS;

}  // namespace resources::dialog_styles
