// The town manager. Only the operations that the world's day and the
// creation of a world call are here yet.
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
};
