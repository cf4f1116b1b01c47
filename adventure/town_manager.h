// The town manager. Only what the world's day, the creation of a world, the
// game step and the frame's mode switch call is here yet; the towns' own
// behaviour comes with their issue: until then these do nothing.
#pragma once

class CTownManager {
public:
    // --- Town records ---
    // The two slider positions 0-6 of the world creation (3 is the middle).
    void SetupTowns(int orderPosition, int goodPosition);

    // --- Town life: daily and monthly updates ---
    void OnDayPassed();
    void OnMonthPassed();
    void DriftInfluence();
    void DistributeDungeons();
    void UpdatePriceRate(int town);
    void RebuildShopStock(int town);
    void UpdateSpecialDungeons();

    // --- Town events and news ---
    void UpdateFairyKingdom();
    void UpdateBard();
    // 1 when a fixed-date event took place in the player's town.
    int CheckFestivals(int year, int month, int day);
    void ExpireNews(int month, int day);

    // 1 while a town event waits to be run (the facility sheet then doesn't
    // reopen).
    int EventPending() const;

    // --- The game step and the mode switch ---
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
