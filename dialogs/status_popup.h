// The player's detailed status beside the dialogs that make a new
// adventurer.
#pragma once

class CWnd;

// In the new-game mode, the detailed-status popup showing the player;
// otherwise (or without a world) null.
CWnd* ShowPlayerStatusWhileMaking();
// Sends the popup WM_CLOSE when it is set, and clears it.
void CloseStatusPopup(CWnd*& popup);
