// Records the messages shown to the player, as "ShowMessage(speaker|text)",
// "ShowMessageNoWait(speaker|text)" and "ShowGoldGained(speaker|amount)", in
// place of the message helpers.
#include <string>

#include "shell/message_helpers.h"
#include "tests/support/call_log.h"

void ShowMessage(const char* text, const char* speaker)
{
    testing_support::RecordCall(std::string("ShowMessage(") + speaker + "|" + text + ")");
}

void ShowMessageNoWait(const char* text, const char* speaker)
{
    testing_support::RecordCall(std::string("ShowMessageNoWait(") + speaker + "|" + text + ")");
}

void ShowGoldGained(int amount, const char* speaker)
{
    testing_support::RecordCall(std::string("ShowGoldGained(") + speaker + "|" + std::to_string(amount) + ")");
}
