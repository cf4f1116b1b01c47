// The message box of the window system: a modal box with the caption, icon
// and buttons asked for. AfxWinMain installs it as the message-box backend.
#pragma once

#include "platform/message_box.h"

namespace platform {

MessageBoxBackend& WindowMessageBoxes();

}  // namespace platform
