// Messages to the player.
#pragma once

// Shows the text under the speaker's name (or a caption such as "確定") and
// returns when the player has read it.
void ShowMessage(const char* text, const char* speaker);
