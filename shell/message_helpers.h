// Messages to the player.
#pragma once

// Shows the text under the speaker's name (or a caption such as "確定") and
// returns when the player has read it.
void ShowMessage(const char* text, const char* speaker);
// Shows the message for the popup's fixed time, whatever the player does.
void ShowMessageNoWait(const char* text, const char* speaker);
// "%dＧ黃金到手了。" with the amount, shown as ShowMessage shows it.
void ShowGoldGained(int amount, const char* speaker);
