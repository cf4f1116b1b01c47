// Test hook: what of the window system is still there, for a test program
// to check once it has ended the window system (window_system_end.h).
#pragma once

#include <string>

namespace platform_testing {

// What is left: the window system's application object, and the windows
// and other objects that the program destroyed and that are not deleted
// yet (each would be deleted only by the process's exit, after the window
// system is gone). Empty when nothing is.
std::string WindowSystemLeft();

}  // namespace platform_testing
