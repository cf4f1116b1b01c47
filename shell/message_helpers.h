// Messages to the player and yes/no questions, through the window table.
// Each returns once the message has been dealt with (answered, clicked, or
// its display time over), except ShowBattleSpeech, whose balloon stays until
// the battle closes it. After a message the party's walk with the mouse
// button held stops (not after ShowNotEnoughMoney or a battle speech).
#pragma once

#include "platform/cstring.h"

// The question in the title bar of a "是"/"否" dialog; true for "是".
bool AskYesNo(CString question);
// A message box with the information icon, owned by the main frame.
void ShowInfoBox(CString text, CString caption);
// The text under the speaker's name; returns after a key or mouse button.
void ShowMessage(CString text, CString speaker);
// The same, shown for five seconds without waiting for the player.
void ShowMessageNoWait(CString text, CString speaker);
// A battle participant's speech in a balloon (the battle's popup).
void ShowBattleSpeech(int participantId, CString text, int wait, int corner);
// "%dＧ黃金到手了。" with the amount, as ShowMessage.
void ShowGoldGained(int amount, CString speaker);
// The refusals: not enough money, nothing more can be added, the party is full.
void ShowNotEnoughMoney();
void ShowCannotAddMore();
void ShowPartyFull();
