/*
 * Shows the text first, since _Exit then ends the process at once.
 */
#include "platform/fatal_exit.h"

#include <cstdlib>

#include "platform/message_box.h"

namespace platform {

void FatalAppExit(const char* text)
{
    MessageBox(text, nullptr, MB_OK | MB_ICONHAND | MB_SYSTEMMODAL);
    std::_Exit(EXIT_FAILURE);
}

}  // namespace platform
