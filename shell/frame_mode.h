// The frame modes and the command ids the shell's classes share.
#pragma once

#include "game/screen.h"


enum : unsigned {
    ID_NEW_CHARACTER = 32790,
    ID_TOOL_PALETTE = 32793,
    ID_PROLOGUE = 32825,
    ID_GO_TO_DUNGEON = 32839,
    ID_MUSIC_ON = 32884,
    ID_MUSIC_OFF = 32885,
    ID_EFFECTS_ON = 32886,
    ID_EFFECTS_OFF = 32887,
    ID_PAUSE = 40003,
    ID_NEW_WORLD = 57600,
    ID_LOAD_GAME = 57601,
    ID_ABOUT = 57664,
    ID_EXIT = 57665,
    ID_HELP_PLACE = 57666,
    ID_VIEW_TOOLBAR = 59392,
    ID_VIEW_STATUS_BAR = 59393,
};

// WM_USER + 1: reload the mode's menu; wParam 0 greys its four top menus.
enum : unsigned { WM_RELOAD_MENU = 0x0400 + 1 };
