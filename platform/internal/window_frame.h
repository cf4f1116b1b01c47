// The frame a decorating window manager draws around a top-level window
// (title bar and borders), as the window system tells it. Shared by
// platform's window sources; not for the game's folders.
#pragma once

#include <QMargins>
#include <optional>

class QWindow;

namespace platform::detail {

// The margins of the window's frame. A reparenting window manager tells them
// only once it has framed the window on the screen, and may forget them
// while the window is hidden: null while unknown, and where nothing frames
// the window.
QMargins WindowFrameMargins(const QWindow* window);

// For test programs: every top-level window is framed with these margins
// while it is on the screen (exposed), and none is known while it is not,
// in place of what the window system tells; nullopt gives the window
// system's own frames again.
void SetWindowFrameMargins(std::optional<QMargins> margins);

}  // namespace platform::detail
