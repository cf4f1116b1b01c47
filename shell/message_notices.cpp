// Timed messages and the gold notice. Until the message popup exists, a timed
// message waits for the player like any other.
#include "platform/cstring.h"
#include "shell/message_helpers.h"

void ShowMessageNoWait(const char* text, const char* speaker) { ShowMessage(text, speaker); }

void ShowGoldGained(int amount, const char* speaker)
{
    CString text;
    text.Format("%dＧ黃金到手了。", amount);
    ShowMessage(text, speaker);
}
