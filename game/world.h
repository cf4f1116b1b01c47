// CWorld: the calendar, forces, nations and world events, and the world's
// run-time flags. Only the flag that the game step reads is here yet.
#pragma once

class CWorld {
public:
    // 1 once the player's end has begun, until the end-of-life command clears it.
    int EndPending = 0;
};
