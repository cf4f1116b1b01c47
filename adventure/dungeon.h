// The dungeons' saved state and the current dungeon: what the world's clock
// and day, the roster's equipment operations, the game step and the frame's
// mode switch use. Not built yet. A step does nothing and there is no
// current dungeon.
#pragma once

enum DungeonCommand : int {
    CommandIdle = 0,
    CommandRest = 19,
};

class CDungeon {
public:
    // The daily countdowns and repopulation of the dungeons.
    void OnDayPassed();

    // Set while the player wears an item that restores hit points or magic
    // points in a dungeon; the world's minute step reads them.
    int HPRegeneration = 0;
    int MPRegeneration = 0;
    // Set while the party walks on with the mouse button held in the picture
    // window; a message to the player clears it.
    int m_bWalkWhileHeld = 0;

    // Recomputes the effects of the player's carried and equipped items in
    // the current dungeon (light, flight, regeneration).
    void UpdateCarriedItemEffects();

    // One step of the dungeon walk (the game step in the dungeon modes).
    void Step();
    // The party leaves the current dungeon.
    void Leave();
    // The dungeon the party is in, 0-69, or -1.
    int GetCurrentDungeon() const;
    // The command under way (CommandRest while the party rests).
    int GetCommand() const;
    // Forgets the explored maps of every dungeon (the player's adventurer changed).
    void ForgetAllMaps();
};
