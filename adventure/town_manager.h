// The town manager. Only what the game step and the frame's mode switch call
// is here yet; the towns' own behaviour comes with their issue: until then
// these do nothing.
#pragma once

class CTownManager {
public:
    // The town ambience of one game step; period scales its chances.
    void TickTownAmbience(int period);
    void StepTournament();
    void StepArena();
    // Forgets the cached picture of the current town.
    void DropTownPicture();
    void RefreshAllTowns();
    // The nation (0-3, 4 the fairy realm) of the player's current town; -1
    // when not known.
    int GetPlayerTownNation() const;
};
