// The program's help window: a window of its own beside the main frame that
// shows one help text at a time. Showing a text while it is open replaces the
// text and brings the window to the front; the player closes it when done
// (its close box, or Escape).
#pragma once

namespace platform {

// caption and text: code page 950; lines separated by '\n'.
void ShowHelpWindow(const char* caption, const char* text);

}  // namespace platform
