// Records the messages shown to the player, as "ShowMessage(speaker|text)",
// in place of the message helpers.
#include <string>

#include "shell/message_helpers.h"
#include "tests/support/call_log.h"

void ShowMessage(const char* text, const char* speaker)
{
    testing_support::RecordCall(std::string("ShowMessage(") + speaker + "|" + text + ")");
}
