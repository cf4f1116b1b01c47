// Ending the program at once after telling the player why.
#pragma once

namespace platform {

// Shows text in a system-modal error box and ends the process with status 1;
// never returns and runs no destructors, as the program may be out of memory.
[[noreturn]] void FatalAppExit(const char* text);

}  // namespace platform
