// What the request boards, the request details and the mission list share:
// the texts of a request's row and what follows the player's taking one.
#pragma once

#include "platform/cstring.h"

// A request's reward in a list: "%ldG" of a reward in gold, else "道具".
CString ListedReward(int record);
// The days left, "%d日".
CString DaysLeftText(int days);
// After the player took the request: the companions who disapprove like the
// player less, the engine checks what the request may already have met and
// hands over what is achieved on the board (-1 any), the count of taken
// requests grows and every window is refreshed for the new state.
void FinishAcceptance(int record, int board);
