// A small modal dialog of fixed texts: an icon of the program's resources,
// lines of text and one button. It blocks the program as a message box does;
// the button, Enter, Escape and the close box end it.
#pragma once

#include "platform/win_types.h"

namespace platform {

// text: code page 950 lines separated by '\n'.
void ShowInfoDialog(const char* caption, UINT iconId, const char* text, const char* buttonText);

}  // namespace platform
