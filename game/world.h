// The world manager: the calendar that drives every other manager day by
// day, the finer clock of the dungeons, the world's name and forces, and the
// state of the world's history (won items, fallen adventurers, demons,
// returned monsters, spirits, the thieves' guild, tracked unique items),
// all saved in one block.
#pragma once

#include <cstdint>

#include "game/item_record.h"
#include "platform/cstring.h"

namespace platform {
class CFile;
}

// The world's forces, three opposed pairs, each 0-1000.
enum WorldForce : int {
    ForceOrder = 0,
    ForceChaos = 1,
    ForceGood = 2,
    ForceEvil = 3,
    ForceWeapon = 4,
    ForceMagic = 5,
};

// The flags of one day: the low 16 bits are the redraw period (the world is
// redrawn on the days of the month divisible by it; 0 never redraws), and a
// bit skips the day's festival check.
enum DayTickFlags : int {
    DayTickRedrawPeriod = 0xFFFF,
    DayTickNoFestivals = 0x10000,
};

// True when a day tick with these flags redraws the world on that day of
// the month.
bool IsRedrawDay(int flags, int day);

struct WorldDate {
    int32_t Year;
    int32_t Month;     // 1-12
    int32_t Day;       // 1 to the month's length
    int32_t Hour;      // 0-23
    int32_t Minute;    // 0-59
    int32_t Second;    // 0 or 30
    int32_t DayCount;  // days since the world began
};

// The remains of an adventurer who fell in a dungeon.
struct FallenAdventurerEntry {
    char Name[32];      // code page 950, zero-terminated; empty = no entry
    int32_t Place[4];   // dungeon, floor, x, y; -1 none
    int32_t ItemId;     // -1 none
};

static_assert(sizeof(FallenAdventurerEntry) == 52, "FallenAdventurerEntry is a file format");

class CWorld {
public:
    CWorld();
    ~CWorld();
    CWorld(const CWorld&) = delete;
    CWorld& operator=(const CWorld&) = delete;

    // --- The world block of the saved game ---
    static constexpr int kSaveSize = 56073;
    int Save(platform::CFile& file) const;
    int Load(platform::CFile& file);
    // Takes the block from its whole saved bytes (GetSaveSize of them), as
    // Load does after reading them; 1, or 0 when it refuses them.
    int LoadBlock(const char* block);
    int GetSaveSize() const { return kSaveSize; }

    // --- Name and date ---
    void GetWorldName(CString& out) const;
    // Keeps at most 32 bytes of the text.
    void SetWorldName(const char* text);
    int GetYear() const { return Date.Year; }
    int GetMonth() const { return Date.Month; }
    int GetDay() const { return Date.Day; }
    int GetDayCount() const { return Date.DayCount; }
    // Days from 12 July 971 (day 0) to the date, in 365-day years.
    static int GetDayNumber(int year, int month, int day);

    // --- Spending time ---
    // Spends whole days; stops after a day that reports an event.
    void AdvanceDays(int days, int flags);
    // One day of the world; returns EventResult.
    int DayTick(int flags);
    // The dungeon's clock step; returns the new seconds value.
    int AddThirtySeconds();
    void RedrawWorld();
    // Whether the dark guild invites the party today (asked on entering a town).
    int RollDarkGuildInvitation();

    // --- Creation ---
    // The three slider positions 0-6 of the world-creation dialog.
    void CreateWorld(int orderChaos, int goodEvil, int weaponMagic);
    // The forces and trends of an imported older saved game.
    void RestoreForces(int order, int chaos, int good, int evil, int weapon, int magic, int orderTrend,
                       int goodTrend, int weaponTrend);

    // --- Forces ---
    void SetupForces(int orderChaos, int goodEvil, int weaponMagic);
    void ApplyYearlyTrends();
    void AddOrderTrend(int delta);
    void AddGoodTrend(int delta);
    void AddWeaponTrend(int delta);
    // The entry pass of a nation 0-3: 1 held.
    void SetPass(int nation, int value)
    {
        if (nation >= 0 && nation < 4) Passes[nation] = value;
    }
    void GetPasses(int out[4]) const
    {
        for (int nation = 0; nation < 4; ++nation) out[nation] = Passes[nation];
    }
    // Nations 0-3 and the fairy land (4).
    static void GetNationName(CString& out, int nation);
    // The road hops from the town to each town 0-15; 99 unreachable.
    void ComputeTownDistances(int town, int out[16]) const;
    // News of the alignment forces at 700 or more (monthly).
    void AnnounceRisingForces();

    // --- Won items ---
    // Every slot of the pool empty; presence flags untouched.
    void EmptyWonItems();
    // The presence flag of every held item cleared, then every slot empty.
    void ClearWonItems();
    // The item in the first empty slot of the pool, its presence flag set to
    // its unique flag; false for an empty record or when the pool is full.
    bool AddWonItem(const ItemRecord& item);
    // A copy of a slot 0-255; TakeWonItem empties the slot after (presence
    // untouched).
    void GetWonItem(ItemRecord& out, int slot) const;
    void TakeWonItem(ItemRecord& out, int slot);
    // Whether the pool holds an item; the first such slot (256 when none)
    // goes to firstSlot when it is given.
    bool HasWonItems(int* firstSlot = nullptr) const;
    // The outcome of the last battle (BattleResult; 0 while one runs).
    void SetLastBattleResult(int result) { LastBattleResult = result; }
    int GetLastBattleResult() const { return LastBattleResult; }

    // --- Forces, fallen adventurers, tracked items, event pictures ---
    // A force 0-3 drawn by the four alignment forces, the favoured one
    // (0-3, -1 none) weighted up.
    int PickForce(int favoured) const;
    // Every entry of the ring empty, the index 0.
    void ClearFallenAdventurers();
    // The entry before the ring index is emptied (the rescued player's own).
    void WithdrawLastFallenAdventurer();
    // The fallen adventurer's remains at place {dungeon, floor, x, y}, with
    // the unique item it carried (-1 none).
    void AddFallenAdventurer(const char* name, const int32_t place[4], int item);
    // The remains at the place are searched; true when an item was taken.
    bool SearchFallenAdventurers(const int32_t place[4]);
    // The demon k (0-4) or the returned monster m (0-3) is defeated.
    void DefeatDemon(int k);
    void DefeatReturnedMonster(int m);
    // The tracked item's state (-1 free, 0 registered, 1 sought, 2 held);
    // -1 for an item that isn't tracked.
    int GetTrackedItemState(int id) const;
    // Sets the tracked item's state and a timer of 0-30 days.
    void SetTrackedItemState(int id, int state);
    // True when the tracked item is in state 2 (held).
    bool IsTrackedItemHeld(int id) const;
    // The tracked item is taken away from whoever holds it, and is free.
    void ReleaseTrackedItem(int id);
    // One copy of the item leaves the first character carrying it, or else
    // the house's storage or exhibit; false when nobody had it.
    bool RemoveItemFromHolder(int id);
    // True when the player carries a held tracked item; the held ones he
    // does not carry are released.
    bool CheckTrackedItemsHeld();
    // The danger of the roads, 0-5: chaos, revived demons, held tracked items.
    int GetDangerLevel() const;
    // A full-screen event picture 0-23 with a text under the speaker.
    void ShowEventPicture(int picture, const char* text, const char* speaker);
    // The facility sheet and the request details hidden while a picture
    // covers the frame, and shown again after.
    void HideSheetWindows();
    void ShowSheetWindows();

    // --- The world's history ---
    // The daily events of the world's history, first step of every day.
    void RunWorldEvents();
    // The omen item of demon k (0-4) crumbles to ash wherever it is.
    void CollapseOmenItem(int k);
    // The daily clocks of the four spirits and of the thieves' guild.
    void UpdateSpirits();
    void UpdateThievesGuild();
    // Spirit 0-3 or the guild (4) leaves its town, beaten by the player
    // (defeated 1) or after falling upon the town (0).
    void EndSpiritOrGuild(int index, int defeated);

    static constexpr int32_t DaysPerMonth[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // The tracked unique items, in the order of their states and timers.
    static constexpr int32_t TrackedUniqueItems[5] = {425, 427, 422, 423, 257};
    // The item that crumbles before each demon 0-3 and the demon king (4).
    static constexpr int32_t OmenItems[5] = {255, 191, 63, 127, 429};
    // The roads between towns 0-15: up to five neighbours each, -1 none.
    static const int32_t TownNeighbourTable[16][5];

    // Cleared by every day tick, set when the dark guild's invitation succeeds.
    static int DarkGuildRolledToday;

    // --- Saved state ---
    char WorldName[33];
    WorldDate Date;
    int32_t Forces[6];          // WorldForce
    int32_t ReservedForces[2];  // saved as 0
    int32_t SuppressRedraw;     // nonzero: the day's periodic redraw is skipped
    int32_t FreshWorld;         // 1 from creation until the first adventurer is made
    ItemRecord WonItemsPool[256];
    int32_t OrderTrend;   // -1000..1000
    int32_t GoodTrend;
    int32_t WeaponTrend;
    int32_t Passes[4];    // entry passes of nations 0-3: 1 held
    int32_t DemonRevived[5];
    int32_t DemonClock[5];
    int32_t MonsterReturned[4];
    int32_t MonsterClock[4];
    int32_t TrialDungeonOpen[3];
    int32_t CurrentTrial;       // the god's trial under way, -1 none
    int32_t TrialState[3];      // -1 not offered
    int32_t HeirTrialDays[4];   // -1 none
    int32_t WorldDestroyerDays; // -1 none
    int32_t FallenIndex;        // the next fallen-adventurer entry, 0-7
    FallenAdventurerEntry FallenAdventurers[8];
    int32_t PreviousPlayer;     // -1 none
    int32_t EndingShown;
    int32_t SpiritTown[5];      // spirits 0-3 and the thieves' guild; -1 none
    int32_t SpiritPresent[5];
    int32_t SpiritClock[5];
    int32_t TrackedState[5];    // -1 free, 0 registered, 1 sought, 2 held
    int32_t TrackedTimer[5];

    // --- Run-time state, not saved ---
    int RestingAtHome;
    int LastBattleResult;
    int EndPending;
    int DivisionRequired;  // 1: the won items must be shared out before the share-out may be cancelled
    int MasterChallenge;
    int GodInTrueForm;
    int EventResult;
    int FacilitySheetOpen;
    int EndingKind;

private:
    void AdvanceMinute();
    void AdvanceHour();
    // The steps of the world's day.
    void AdvanceHistoryClocks();
    void UpdateDemons();
    void UpdateReturnedMonsters();
    void UpdateTrackedItems();
    void CountDownTrials();
};
