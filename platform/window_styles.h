// Window and control styles, control notifications and the dialog command
// ids, with the values the program's templates and handlers use.
#pragma once

#include "platform/win_types.h"

namespace platform {

// Window styles.
enum : DWORD {
    WS_OVERLAPPED = 0x00000000,
    WS_TABSTOP = 0x00010000,
    WS_MAXIMIZEBOX = 0x00010000,
    WS_GROUP = 0x00020000,
    WS_MINIMIZEBOX = 0x00020000,
    WS_THICKFRAME = 0x00040000,
    WS_SYSMENU = 0x00080000,
    WS_HSCROLL = 0x00100000,
    WS_VSCROLL = 0x00200000,
    WS_DLGFRAME = 0x00400000,
    WS_BORDER = 0x00800000,
    WS_CAPTION = 0x00C00000,
    WS_MAXIMIZE = 0x01000000,
    WS_CLIPCHILDREN = 0x02000000,
    WS_CLIPSIBLINGS = 0x04000000,
    WS_DISABLED = 0x08000000,
    WS_VISIBLE = 0x10000000,
    WS_MINIMIZE = 0x20000000,
    WS_CHILD = 0x40000000,
    WS_POPUP = 0x80000000,
};

// Dialog styles.
enum : DWORD {
    DS_SYSMODAL = 0x0002,
    DS_MODALFRAME = 0x0080,
    DS_CENTER = 0x0800,
};

// Button styles (the low four bits are the kind).
enum : DWORD {
    BS_PUSHBUTTON = 0x0,
    BS_DEFPUSHBUTTON = 0x1,
    BS_CHECKBOX = 0x2,
    BS_AUTOCHECKBOX = 0x3,
    BS_RADIOBUTTON = 0x4,
    BS_AUTORADIOBUTTON = 0x9,
    BS_GROUPBOX = 0x7,
    BS_OWNERDRAW = 0xB,
    BS_TYPEMASK = 0xF,
};

// Static styles.
enum : DWORD { SS_LEFT = 0x0, SS_CENTER = 0x1, SS_RIGHT = 0x2, SS_ICON = 0x3, SS_TYPEMASK = 0x1F };
// A static of one line whose text, when wider than the static, loses its
// start: "..." and as much of its end as fits (a path's folders nearest
// the file).
enum : DWORD { SS_PATHELLIPSIS = 0x8000 };

// Edit styles.
enum : DWORD {
    ES_LEFT = 0x0,
    ES_MULTILINE = 0x4,
    ES_AUTOVSCROLL = 0x40,
    ES_AUTOHSCROLL = 0x80,
    ES_READONLY = 0x800,
    ES_WANTRETURN = 0x1000,
    ES_NUMBER = 0x2000,
};

// List-box styles.
enum : DWORD {
    LBS_NOTIFY = 0x1,
    LBS_SORT = 0x2,
    LBS_USETABSTOPS = 0x80,
    LBS_NOINTEGRALHEIGHT = 0x100,
    LBS_DISABLENOSCROLL = 0x1000,
};

// Combo-box styles.
enum : DWORD { CBS_DROPDOWNLIST = 0x3, CBS_SORT = 0x100 };

// Up-down and trackbar styles.
enum : DWORD {
    UDS_SETBUDDYINT = 0x2,
    UDS_ALIGNRIGHT = 0x4,
    UDS_AUTOBUDDY = 0x10,
    UDS_ARROWKEYS = 0x20,
    UDS_NOTHOUSANDS = 0x80,
    TBS_AUTOTICKS = 0x1,
};

// Notification codes, in the high word of a WM_COMMAND's wParam.
enum : UINT {
    BN_CLICKED = 0,
    BN_DOUBLECLICKED = 5,
    LBN_SELCHANGE = 1,
    LBN_DBLCLK = 2,
    CBN_SELCHANGE = 1,
    CBN_DBLCLK = 2,
    CBN_DROPDOWN = 7,
    EN_CHANGE = 0x0300,
};

// Trackbar notifications (the code of WM_HSCROLL).
enum : UINT {
    TB_LINEUP = 0,
    TB_LINEDOWN = 1,
    TB_PAGEUP = 2,
    TB_PAGEDOWN = 3,
    TB_THUMBPOSITION = 4,
    TB_THUMBTRACK = 5,
    TB_TOP = 6,
    TB_BOTTOM = 7,
    TB_ENDTRACK = 8,
};

// List-box and combo-box answers.
enum : int { LB_ERR = -1, CB_ERR = -1 };

// The command ids of the standard buttons.
enum : int { IDC_STATIC = -1 };

constexpr WPARAM MAKEWPARAM(UINT low, UINT high) { return static_cast<WPARAM>((low & 0xFFFF) | ((high & 0xFFFF) << 16)); }
constexpr UINT LOWORD(WPARAM value) { return static_cast<UINT>(value & 0xFFFF); }
constexpr UINT HIWORD(WPARAM value) { return static_cast<UINT>((value >> 16) & 0xFFFF); }

}  // namespace platform
