// The message helpers. Until the message popup exists, a message is shown in
// an information box captioned with the speaker.
#include "shell/message_helpers.h"

#include "platform/message_box.h"

void ShowMessage(const char* text, const char* speaker)
{
    platform::MessageBox(text, speaker, platform::MB_OK | platform::MB_ICONINFORMATION);
}
