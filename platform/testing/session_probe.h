// Test hook: the end of the program that a session manager sends once the
// session is to end (after the player has answered its question).
#pragma once

namespace platform_testing {

// Hands the application the session manager's end, as it comes from the
// session manager.
void SendSessionManagersEnd();

}  // namespace platform_testing
