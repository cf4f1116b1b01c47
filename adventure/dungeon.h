// The dungeon engine. Only what the world's clock and day use is here yet.
#pragma once

class CDungeon {
public:
    // The daily countdowns and repopulation of the dungeons.
    void OnDayPassed();

    // Set while the player wears an item that restores hit points or magic
    // points in a dungeon; the world's minute step reads them.
    int HPRegeneration = 0;
    int MPRegeneration = 0;
};
