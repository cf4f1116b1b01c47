// The end of the window system, before the program's main returns.
#pragma once

namespace platform {

// Ends the window system in order while it is whole: every window the
// program destroyed is deleted, the windows left open are destroyed, and the
// window system's application object is deleted, so that nothing of it is
// left for the process's exit. AfxWinMain ends with it; a program that
// opened windows without AfxWinMain (a test program) calls it before its
// main returns. Does nothing when the window system wasn't started; a
// later window starts it again.
void EndWindowSystem();

}  // namespace platform
