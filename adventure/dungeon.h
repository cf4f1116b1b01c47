// The dungeons' state and the current dungeon. Only what the game step and
// the frame's mode switch call is here yet; until the dungeon's issue lands
// a step does nothing and there is no current dungeon.
#pragma once

class CDungeon {
public:
    void Step();
    // The party leaves the current dungeon.
    void Leave();
    // The dungeon the party is in, 0-69, or -1.
    int GetCurrentDungeon() const;
};
