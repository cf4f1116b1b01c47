// The adventurer roster: 256 slots of CharRecord, the player's index, the
// player's party settings, the name counters and the house's item arrays.
// Operations take a roster index 0-255 of a used slot unless they say
// otherwise.
#pragma once

#include <cstdint>

#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/item_record.h"
#include "game/party_record.h"
#include "platform/cstring.h"

namespace platform {
class CFile;
}

class CCharRoster {
public:
    CCharRoster();
    ~CCharRoster();
    CCharRoster(const CCharRoster&) = delete;
    CCharRoster& operator=(const CCharRoster&) = delete;

    // --- The roster block (saved game and stock file) ---
    static constexpr int kSaveSize = 1604340;
    int Save(platform::CFile& file) const;
    int Load(platform::CFile& file);
    int GetSaveSize() const { return kSaveSize; }

    // --- Flags, state and filters ---
    void SetFlags(int index, int bits);
    void ClearFlags(int index, int bits);
    bool IsUsed(int index) const;
    int IsPlayerDead() const;
    // Someone tries to rescue the fallen player: the rescuer, or -1 when nobody came.
    int RescueFallenPlayer();
    int IsPlayerAtLifespan() const;
    void GetStateName(CString& out, int index) const;
    int GetCategoryFlags(int index, int mask) const;
    bool MatchesFilter(int index, int mask) const;
    int GetRequestOpinion(int index, int requestType) const;
    void ReactToAcceptedRequest(int requestType);

    // --- Party and family (the parts the roster's own rules need) ---
    int GetLevel(int index) const;
    bool IsSameParty(int a, int b) const;
    void GetParty(PartyRecord& out, int index);
    int CountPartyMembers(int leader) const;
    bool IsFamily(int a, int b) const;
    int GetCompatibility(int a, int b) const;
    void Meet(int a, int b);
    void IncreaseFamiliarity(int a, int b);
    void ChangeAffinity(int index, int toward, int delta);

    // --- House arrays ---
    void ClearStorage();
    void ClearExhibit();

    // --- Hidden test mode ---
    int TestSpecialMode(int mask) const;

    // --- Names and titles ---
    CString GetName(int index) const;
    void GetName(CString& out, int index) const;
    void GetTitle(CString& out, int index) const;
    void GetFatherName(CString& out, int index) const;
    void GetMotherName(CString& out, int index) const;
    void SetName(int index, const char* text);
    void SetTitle(int index, const char* text);
    void SetFatherName(int index, const char* text);
    void SetMotherName(int index, const char* text);
    void GetFeatureName(CString& out, int index) const;
    static void GetFamilyNamePart(CString& out, const char* name);
    static void GetGivenNamePart(CString& out, const char* name);
    static void CombineNames(CString& out, const char* first, const char* second);
    void MakeRandomName(CString& out, int nation, int sex);
    void MakeRandomParentName(CString& out, int nation, int sex);
    void MakeRandomTitle(CString& out, int index) const;

    // --- Abilities and derived values ---
    void GetAbilities(int out[4], int index) const;
    void GetEffectiveAbilities(int out[4], int index) const;
    int GetAttackPower(int index) const;
    int GetDefencePower(int index) const;
    int GetEvasion(int index) const;
    void GetMagicDefence(int out[4], int index) const;
    void RaiseAbilityMaximum(int index, int ability);

    // --- Hit and magic points ---
    int ComputeMaxHP(int index) const;
    int ComputeMaxMP(int index) const;
    int RecalcMaxHPMP(int index);
    void GetMaxHPMP(int out[2], int index) const;
    void GetHPMP(int out[2], int index) const;
    void SetHPMP(int index, int hp, int mp);
    int DamageHP(int index, int amount);
    int DamageMP(int index, int amount);

    // --- Age and personal values ---
    int AddYearOfAge(int index);
    int MakeYounger(int index);
    void ExtendLifespan(int index, int years);
    void GetBirthday(int& month, int& day, int index) const;
    void SetBirthday(int index, int month, int day);
    void SetSymbol(int index, int symbol);

    // The record of a slot.
    CharRecord& Record(int index) { return *Records[index]; }
    const CharRecord& Record(int index) const { return *Records[index]; }

    // --- Saved state ---
    CharRecord* Records[kRosterSize];  // into the one record block
    int32_t PlayerIndex;               // -1 none
    int32_t Formation[9];              // PartyFormation: row x 3 + column, -1 empty
    int32_t LockOpener;
    int32_t UseKeys;
    int32_t KeysFirst;
    int32_t ReservedInts[16];
    int32_t NameCounters[16];
    int32_t ParentNameCounters[16];
    ItemRecord Storage[64];
    ItemRecord Exhibit[64];
    ItemRecord StolenItemLog[64];

    // --- Run-time state, not saved ---
    int StolenItemCount;
    int HouseArrears;
    int PendingEvent;
    int PendingEventArgument;

private:
    void AllocRecords();
    void NameFromLists(CString& out, int32_t counters[16], int nation, int sex);
    int RelationFlag(int index) const;

    CharRecord* m_pRecordBlock;
};
