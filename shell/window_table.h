// The window table: one row per window of the game, with its kind, its class
// (created through the class's run-time record) and its resource id.
#pragma once

#include "platform/object.h"

// The low four bits of a row's flags.
enum WindowKind : int {
    WND_KIND_NONE = 0,
    WND_KIND_CHILD = 1,              // MDI child, object kept for the manager's life
    WND_KIND_POPUP = 3,              // popup kept in its slot
    WND_KIND_POPUP_TRANSIENT = 4,    // popup made, run and closed within the open call
    WND_KIND_MODELESS_DIALOG = 5,
    WND_KIND_MODAL_DIALOG = 6,
    WND_KIND_FRAMED_SHEET = 7,       // modeless sheet inside its mini frame
    WND_KIND_MODAL_SHEET = 8,
    WND_KIND_MASK = 0x0F,
    WND_KIND_TOWN_ONLY = 0x10,       // closed when the party leaves the town
};

// Rows of the window table.
enum WindowRow : int {
    WND_VISUAL = 3,
    WND_INFO = 4,
    WND_MAP = 5,
    WND_STATUS_FIRST = 6,     // + party slot 0-5
    WND_EXSTATUS_FIRST = 12,  // + party slot 0-5
    WND_YESNO = 18,
    WND_TOWN_FACILITY = 19,
    WND_EQUIP = 20,
    WND_MESSAGE = 21,
    WND_TRAVEL = 22,
    WND_FORMATION = 23,
    WND_DUNGEON = 24,
    WND_STATUS_POPUP = 25,
    WND_MISSION = 26,
    WND_REMOVE = 27,
    WND_CONTACT = 28,
    WND_KEY = 29,
    WND_DIVIDE = 30,
    WND_REST = 31,
    WND_MESSAGE_KEPT = 32,
    WND_EXPLANATION = 33,
    WND_MAGIC = 34,
    WND_ITEM = 35,
    WND_SHOUT = 36,
    WND_CHAR_TYPE = 37,
    WND_OK = 38,
    WND_SCENARIO_DETAILS = 39,
    WND_BALANCE = 40,
    WND_BLACKJACK = 41,
    WND_BATTLE_POPUP = 42,
    WND_GIVE = 43,
    WND_SYMBOL = 44,
    WND_PARTY_TALK = 45,
    WND_SELECT_ATTACK = 46,
    WND_SELECT_DEFENCE = 47,
    WND_RUNAWAY = 48,
    WND_MINSTREL = 49,
    WND_SELECT_SKILL = 50,
    WND_TURN_FORMATION = 51,
    WND_HISTORY = 52,
};

constexpr int kWindowRowCount = 55;

struct WindowTableRow {
    int kind;                            // WindowKind, with WND_KIND_TOWN_ONLY
    const CRuntimeClass* runtimeClass;   // null while the row's class isn't built
    int resourceId;                      // icon and caption, template or caption string
};

extern const WindowTableRow WindowTable[kWindowRowCount];

inline int WindowKindOf(int row)
{
    return row >= 0 && row < kWindowRowCount ? (WindowTable[row].kind & WND_KIND_MASK) : WND_KIND_NONE;
}
