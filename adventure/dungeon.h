// The dungeons' saved state and the current dungeon. Only what the world's
// clock and day and the roster's equipment operations use is here yet.
#pragma once

class CDungeon {
public:
    // The daily countdowns and repopulation of the dungeons.
    void OnDayPassed();

    // Set while the player wears an item that restores hit points or magic
    // points in a dungeon; the world's minute step reads them.
    int HPRegeneration = 0;
    int MPRegeneration = 0;

    // Recomputes the effects of the player's carried and equipped items in
    // the current dungeon (light, flight, regeneration).
    void UpdateCarriedItemEffects();
};
