// The virtual-key codes of the keys a window is told about (OnKeyDown);
// letters and digits are their capital ASCII codes.
#pragma once

#include "platform/win_types.h"

namespace platform {

enum : UINT {
    VK_TAB = 0x09,
    VK_RETURN = 0x0D,
    VK_ESCAPE = 0x1B,
    VK_SPACE = 0x20,
    VK_PRIOR = 0x21,  // Page Up
    VK_NEXT = 0x22,   // Page Down
    VK_END = 0x23,
    VK_HOME = 0x24,
    VK_LEFT = 0x25,
    VK_UP = 0x26,
    VK_RIGHT = 0x27,
    VK_DOWN = 0x28,
};

}  // namespace platform
