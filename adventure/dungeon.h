// The dungeons' saved state and the current dungeon. Only what the roster's
// equipment operations call is here yet.
#pragma once

class CDungeon {
public:
    // Recomputes the effects of the player's carried and equipped items in
    // the current dungeon (light, flight, regeneration).
    void UpdateCarriedItemEffects();
};
