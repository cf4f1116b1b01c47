// The bandit gangs: four gangs who lie in wait on the roads for travellers
// carrying the famous weapons and armour they want, and rest in between.
// Saved as one block.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {
class CFile;
}

constexpr int kGangCount = 4;

enum BanditGangState : uint8_t { GangResting = 0, GangWaiting = 1 };

struct BanditGangEntry {
    int32_t InUse;
    uint8_t State;  // BanditGangState
    char Name[19];
    int32_t RouteRow;   // 0-15
    int32_t DayTimer;   // days until the state changes
    int32_t TargetRoad; // -1 unless waiting
    int32_t Roads[6];   // the route row's roads, -1 empty
    int32_t Strength;   // 1-5
    int32_t Rank;       // 0-9
};
static_assert(sizeof(BanditGangEntry) == 68, "BanditGangEntry is part of the saved game");
static_assert(offsetof(BanditGangEntry, RouteRow) == 24);
static_assert(offsetof(BanditGangEntry, Roads) == 36);
static_assert(offsetof(BanditGangEntry, Rank) == 64);

struct WantedItem {
    int32_t Item;
    const char* Demand;
};

extern const char* const GangNameTable[kGangCount];
extern const WantedItem WantedItemTable[19];

class CBanditGangs {
public:
    CBanditGangs();

    void OnDayPassed();
    // The gang that stops the party on the road (its formation made), or -1.
    int FindGangOnRoad(int road);
    // The WantedItemTable index of the first wanted item the member carries, -1 none.
    int FindWantedItem(int member) const;
    // The gang's demand; 1 when the party obeys.
    int AskForWantedItem();
    void SurrenderWantedItem();
    void OnGangBeaten(int gang);
    void OnGangWon(int gang);

    void CreateGang(int gang);
    void StartRoaming(int gang);
    void StartResting(int gang);

    int Save(platform::CFile& file) const;
    int Load(platform::CFile& file);
    // Takes the block from its whole saved bytes (GetSaveSize of them), as
    // Load does after reading them; 1, or 0 when it refuses them.
    int LoadBlock(const char* block);
    static size_t GetSaveSize() { return sizeof(BanditGangEntry) * kGangCount; }

    BanditGangEntry Gangs[kGangCount];
    // The gang the party fights (-1 none); the battle's end reports to it.
    int ActingGang = -1;
    int WantedIndex = -1;
    // The coming fight: the formation (-1 empty cells) and the gang's number.
    int32_t Formation[9] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
    int32_t GangNumber = 0;

private:
    void PickRoute(int gang, bool newRow);
    void Say(const char* const lines[4]) const;
    // The first carried slot of the member holding the item is emptied.
    bool TakeWantedItem(int member, int item);
};
