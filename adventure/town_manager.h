// The town manager: what the world's day, the creation of a world, the game
// step and the frame's mode switch call. The towns' own behaviour is not
// built yet: these do nothing.
#pragma once

#include <cstdint>

// One road out of a town: where it leads, the days it takes and the fare.
struct Route {
    int32_t Destination;  // -1 none
    int32_t Days;
    int32_t Price;
};

// A shop's lists of item ids (-1 empty), as handed out whole.
struct ShopBlock {
    int32_t Present;  // 1 or -1
    uint8_t Reserved[44];
    int32_t Stock[256];  // the regular stock
    int32_t Extra[256];  // items added one at a time
};

static_assert(sizeof(ShopBlock) == 2096, "ShopBlock is part of a file format");

// The kinds of a town's facilities.
enum FacilityKind : int {
    FacilityWeaponShop = 2,
    FacilityMagicShop = 4,
};

class CTownManager {
public:
    // --- Town records ---
    // The two slider positions 0-6 of the world creation (3 is the middle).
    void SetupTowns(int orderPosition, int goodPosition);

    // --- Town queries ---
    int GetTownNation(int town) const;
    // The first town with a castle of the nation; -1 none.
    int FindCastleTown(int nation) const;
    bool HasFacility(int town, int kind) const;
    // One of the town's roads, drawn at random.
    Route PickRandomRoute(int town);
    // A town of the nation weighted by size; -1 when it owns none.
    int PickTownOfNation(int nation);
    void CopyWeaponShop(ShopBlock& out, int town) const;

    // --- Town life: daily and monthly updates ---
    void OnDayPassed();
    void OnMonthPassed();
    void DriftInfluence();
    void DistributeDungeons();
    void UpdatePriceRate(int town);
    void RebuildShopStock(int town);
    void UpdateSpecialDungeons();
    int GetItemPriceById(int town, int id) const;
    // The first item of the category in the town's shops; -1 none.
    int FindShopItemOfCategory(int town, int category) const;
    // The player's party's wanted state (1 wanted, -1 not) in the town.
    void SetWanted(int town, int state, int days);
    void RunWeeklyHouseEvents();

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
    // The town picture shown again in the picture window, or taken away.
    void ShowTownView(int dissolve);
    void HideTownView();
    // Composes the town picture again (nothing while the view is off).
    void RedrawTownView(int repaint);
    void RefreshAllTowns();
    // The nation (0-3, 4 the fairy realm) of the player's current town; -1
    // when not known.
    int GetPlayerTownNation() const;
};
