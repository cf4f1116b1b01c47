// Test hooks for the channel of the single-instance claim this process holds.
#pragma once

#include <functional>
#include <string>
#include <vector>

class CWnd;

namespace platform_testing {

// The path of the channel's socket for the title (UTF-8), in the claim's
// folder as it is now.
std::string InstanceChannelPath(const char* title);

// The path of the claim's lock file for the title (UTF-8), in the claim's
// folder as it is now.
std::string InstanceLockPath(const char* title);

// The time in milliseconds each connection open on the channel of the claim
// this process holds has for its request, as it was armed; one for each
// connection the listener keeps open.
std::vector<int> InstanceChannelTimes();

// Ends now the time each connection open on the channel of the claim this
// process holds has for its request: the connections close as the program
// runs on.
void RunOutInstanceChannelTime();

// Connects to the channel of the title, sends the bytes and lets the program
// run until the listener closes the connection; false when it doesn't within
// the time limit (or nothing listens).
bool SendOnInstanceChannel(const char* title, const std::string& bytes);

// Lets the program run until done() is true; false when it isn't within the
// time limit.
bool RunProgramUntil(const std::function<bool()>& done);

// Lets the program run until the top-level window is the active one and not
// minimised; false when it isn't within the time limit.
bool WaitUntilForward(CWnd* window);

}  // namespace platform_testing
