// The message box of the window system: a modal box with the caption, icon
// and buttons asked for, at least as wide as its title bar needs for the
// whole caption. AfxWinMain installs it as the message-box backend.
#pragma once

#include "platform/message_box.h"

namespace platform {

MessageBoxBackend& WindowMessageBoxes();

}  // namespace platform
