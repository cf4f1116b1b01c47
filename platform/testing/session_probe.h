// Test hooks: the end of the program that a session manager sends once the
// session is to end (after the player has answered its question); a warning
// as Qt gives it.
#pragma once

namespace platform_testing {

// Hands the application the session manager's end, as it comes from the
// session manager.
void SendSessionManagersEnd();

// Gives the text as a warning of Qt's, through Qt's message handling (as its
// window system plugin says that the connection to the display broke).
void GiveQtWarning(const char* text);

}  // namespace platform_testing
