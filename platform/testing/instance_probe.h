// Test hooks for the channel of the single-instance claim this process holds.
#pragma once

#include <string>

class CWnd;

namespace platform_testing {

// The path of the channel's socket for the title (UTF-8), in the claim's
// folder as it is now.
std::string InstanceChannelPath(const char* title);

// Connects to the channel of the title, sends the bytes and lets the program
// run until the listener closes the connection; false when it doesn't within
// the time limit (or nothing listens).
bool SendOnInstanceChannel(const char* title, const std::string& bytes);

// Lets the program run until the top-level window is the active one and not
// minimised; false when it isn't within the time limit.
bool WaitUntilForward(CWnd* window);

}  // namespace platform_testing
