// The robber bands: one band of each town 0-15. A band lies in wait on one of
// its roads, rests, or raids its home town (robbing the inn's neighbours,
// challenging the training hall); on the road it takes a toll. Saved as one
// block.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {
class CFile;
}

constexpr int kBandCount = 16;

enum RobberBandState : uint8_t { BandResting = 0, BandWaiting = 1, BandRaiding = 2 };

struct RobberBandEntry {
    int32_t InUse;
    uint8_t State;  // RobberBandState
    char Name[19];
    int32_t Countdown;   // days until the state changes
    int32_t Road;        // the road it waits on, -1 otherwise
    int32_t Roads[6];    // -1 empty
    int32_t Aggression;  // 1-20, the chance per check in 120
    int32_t Suffix;      // 0-9
};
static_assert(sizeof(RobberBandEntry) == 64, "RobberBandEntry is part of the saved game");
static_assert(offsetof(RobberBandEntry, Countdown) == 24);
static_assert(offsetof(RobberBandEntry, Roads) == 32);
static_assert(offsetof(RobberBandEntry, Suffix) == 60);

extern const char* const RobberBandNameTable[kBandCount];
extern const char* const RobberBandSuffixTable[10];

// The fights a band starts in town, whose end the battle reports here.
enum TownFight : int { TOWN_FIGHT_NONE = 0, TOWN_FIGHT_INN_ROBBERY = 1, TOWN_FIGHT_DOJO = 2 };

class CRobberBands {
public:
    CRobberBands();

    void OnDayPassed();
    // The band that attacks the party on the road (its formation made), or -1.
    int PickRoadBand(int road);
    // The band lying in wait on the road, or -1.
    int FindRoamingBandAt(int road) const;
    // The acting band's demand; 1 when the party obeys.
    int AskRoadToll();
    void PayRoadToll();
    void OnBandBeaten(int band);
    void OnBandWon(int band);
    void RunInnRobberyEvent();
    void RunDojoChallenge();
    // The battle's end of a fight started in town (TownFightPending).
    void OnTownFightEnded(int result);
    int FindDojoChallenger(int player);

    void CreateBand(int band);
    void StartRoaming(int band);
    void StartResting(int band);
    void StartTownRaids(int band);

    int Save(platform::CFile& file) const;
    int Load(platform::CFile& file);
    // Takes the block from its whole saved bytes (GetSaveSize of them), as
    // Load does after reading them; 1, or 0 when it refuses them.
    int LoadBlock(const char* block);
    static size_t GetSaveSize() { return sizeof(RobberBandEntry) * kBandCount; }

    RobberBandEntry Bands[kBandCount];
    // The band the party fights on the road (-1 none); the battle's end
    // reports to it.
    int SelectedBand = -1;
    // The coming fight: the formation (-1 empty cells) and its nation.
    int32_t Formation[9] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
    int32_t Nation = 0;
    // The town fight under way (TownFight) and the band in it.
    int TownFightPending = TOWN_FIGHT_NONE;
    int TownFightBand = -1;

private:
    void BuildName(int band);
    void RollAggression(int band);
    void MakeFormation(int band);
    void StartFight(int kind);
};
