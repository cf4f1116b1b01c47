// Birth, death and population of the roster: a new random adventurer, the
// population upkeep, the removal of the dead and the day's birthdays.
#include "adventure/scenario_manager.h"
#include "adventure/town_manager.h"
#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/game_sounds.h"
#include "game/party_record.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/cstring.h"

namespace {

// The first world's population and the upkeep's target.
constexpr int kPopulationTarget = 246;

// Item 260 + slot: the token of a master, carried by the one who took it.
constexpr int kFirstMasterToken = 260;
// While this tracked item is held, nobody new comes into the world.
constexpr int kWorldEndingItem = 257;

// Indexed by first class. The values stay below 4, so they never run into the sex and nation steps
// added to them.
const int kSymbolBaseTable[4] = {0, 2, 3, 1};

// Indexed by slot itself: 0 is the god, 1 to 3 the masters.
const char* const kMasterTitles[4] = {"神的", "武術高手", "魔術高手", "忍術高手"};

// Values that replace the drawn ones for a master; the abilities go over the first three Ability
// entries.
struct FixedCharacter {
    int nation;
    int first;
    int second;
    int abilities[3];
};
// Slots 1-3; the god's abilities are drawn.
const FixedCharacter kMasters[3] = {
    {2, ClassWarrior, ClassWarrior, {90, 70, 85}},
    {1, ClassMagic, ClassMagic, {70, 90, 80}},
    {3, ClassThief, ClassThief, {80, 70, 90}},
};
// One row per master, read at slot - 1 and padded with -1. Each row includes that master's own
// token, 260 + slot.
const int kMasterItems[3][6] = {
    {169, 296, 297, 261, -1, -1},
    {64, 83, 104, 298, 230, 262},
    {299, 300, 301, 263, -1, -1},
};

// The slots must stay consecutive, since the master tables are read at index - 1.
bool IsMasterSlot(int index) { return index >= SlotMartialMaster && index <= SlotNinjaMaster; }

}  // namespace

// Fills a slot in stages that build on each other: nation and sex decide the names, age and class
// the abilities and symbol, home town the standing and whereabouts. The god and the masters go
// through the same draws and have chosen results overwritten afterwards. The slot can come back
// unfilled, so a caller has to test IsUsed.
void CCharRoster::CreateCharacter(int index)
{
    // Returns before the record is cleared, so the slot is left untouched. For slot 2 the token
    // looked for is item 262.
    if (IsMasterSlot(index) && PlayerIndex >= 0 && HasItem(PlayerIndex, kFirstMasterToken + index, 1))
        return;
    CGame& game = *GetGame();
    ClearNewRecord(index);
    CharRecord& record = Record(index);
    record.Sex = RandomRange(0, 1);

    // Multiplying two draws favours the young: 50 and 50 give 25. Draws of 30 and 40 give 12,
    // which is under 16 and is replaced by 16 plus up to 4.
    record.Age = RandomRange(0, 100) * RandomRange(0, 100) / 100;
    if (record.Age < 16)
        record.Age = 16 + RandomRange(0, 4);
    if (index == SlotGod) {
        record.Age = 90;
        record.Sex = 0;
    } else if (IsMasterSlot(index)) {
        record.Age = 30 + RandomRange(0, 15);
    }
    // The same product taken from 100 favours long lives: draws of 80 and 50 give 60. A result not
    // above the age is moved 1 to 5 years past it, so nobody is created already at the end of
    // life.
    record.Lifespan = 100 - RandomRange(0, 100) * RandomRange(0, 100) / 100;
    if (record.Lifespan <= record.Age)
        record.Lifespan = record.Age + RandomRange(1, 5);
    record.BirthMonth = RandomRange(1, 12);
    // Stopping at 28 gives a day that exists in every month.
    record.BirthDay = RandomRange(1, 28);

    record.Nation = PickRandomNation();
    if (index == SlotGod)
        record.Nation = 0;
    else if (IsMasterSlot(index))
        record.Nation = kMasters[index - 1].nation;
    MakeRandomAlignment(record.Alignment, record.Nation);
    record.PartnerPreference = RandomRange(0, 256) == 0 ? 7 : RandomRange(0, 6);

    CString text;
    MakeRandomName(text, record.Nation, record.Sex);
    SetName(index, index == SlotGod ? "不死者" : static_cast<const char*>(text));
    CString fatherName;
    MakeRandomParentName(fatherName, record.Nation, 0);
    // For these two nations the father's name is combined with the character's own, so SetName has
    // to come first.
    if (record.Nation == 2 || record.Nation == 3) {
        CString combined;
        CombineNames(combined, GetName(index), fatherName);
        fatherName = combined;
    }
    SetFatherName(index, fatherName);
    MakeRandomParentName(text, record.Nation, 1);
    SetMotherName(index, text);

    record.Gold = 5000 + RandomRange(0, 1000);
    record.Feature = RandomRange(0, 6) == 0 ? RandomRange(0, 51) : 0;
    record.HomeTown = game.m_pTowns->PickTownOfNation(record.Nation);
    // About one town in five starts with some standing. The home town is then overwritten with
    // half the age plus up to 30, so at age 40 it lies between 20 and 50.
    for (int town = 0; town < kTownCount - 1; ++town)
        record.TownStanding[town] = RandomRange(0, 4) == 0 ? RandomRange(0, 50) : 0;
    record.TownStanding[kTownCount - 1] = 0;
    if (record.HomeTown >= 0 && record.HomeTown < kTownCount)
        record.TownStanding[record.HomeTown] = RandomRange(record.Age / 2, record.Age / 2 + 30);

    int first = 0;
    int second = 0;
    PickRandomClasses(first, second);
    if (index == SlotGod) {
        first = ClassMagic;
        second = ClassPriest;
    } else if (IsMasterSlot(index)) {
        first = kMasters[index - 1].first;
        second = kMasters[index - 1].second;
    }
    record.FirstClass = first;
    record.SecondClass = second;
    // Nation counts in steps of 8 and sex in steps of 4: a table value of 3 with nation 2 and sex
    // 1 gives 3 + 16 + 4 = 23.
    record.Symbol = index == SlotGod ? 2 : kSymbolBaseTable[first] + record.Nation * 8 + record.Sex * 4;

    // Integer arithmetic: age 30 passes 300 / 15 + 1 = 21. The god's and masters' abilities are
    // written after this call, so growth does not alter them.
    GrowAbilities(index, record.Age * 10 / 15 + 1);
    // Three draws plus 10 keep charisma between 10 and 90, with middling values the likeliest.
    record.Ability[AbilityCharisma] = RandomRange(0, 25) + RandomRange(0, 25) + RandomRange(0, 30) + 10;
    if (index == SlotGod) {
        for (int k = 0; k < 3; ++k)
            record.Ability[k] = RandomRange(5, 20);
    } else if (IsMasterSlot(index)) {
        for (int k = 0; k < 3; ++k)
            record.Ability[k] = kMasters[index - 1].abilities[k];
    }
    // Called once the abilities are final, including those of the god and the masters.
    SetAptitudes(index);

    ClearInventory(index);
    if (IsMasterSlot(index)) {
        for (int id : kMasterItems[index - 1]) {
            if (id != -1)
                AddItemById(index, id, 0);
        }
    } else {
        GiveStartingItems(index);
    }
    AutoEquip(index);

    MakeRandomTitle(text, index);
    SetTitle(index, text);
    record.Activity = ActivityIdle;
    record.ActivityDays = RandomRange(10, 30);
    record.Whereabouts = WhereaboutsTown;
    record.CurrentTown = record.HomeTown;
    record.Lodging = RandomRange(0, 2) != 0 ? LodgingTavern : LodgingTown;
    BuyLackingItems(index);

    if (index == SlotGod || IsMasterSlot(index)) {
        // Replaces the random title, activity and lodging set above, so this block has to stay
        // after them.
        SetTitle(index, kMasterTitles[index]);
        record.Activity = index == SlotGod ? ActivityGod : ActivityMaster;
        record.Lodging = LodgingTown;
    }
    InitBattleTactics(index);
}

// The first empty slot that can be filled gets a new adventurer, while the
// world holds fewer than its target. A master's slot stays empty while the
// player holds its token: the search goes on past it.
void CCharRoster::SpawnCharacter()
{
    if (GetGame()->m_pWorld->IsTrackedItemHeld(kWorldEndingItem) || CountCharacters() >= kPopulationTarget)
        return;
    for (int index = 0; index < kRosterSize; ++index) {
        // The player's slot is passed over even when it is empty, so no stranger is created in it.
        if (IsUsed(index) || index == PlayerIndex)
            continue;
        CreateCharacter(index);
        if (IsUsed(index))
            return;
    }
}

// Removes the dead, except those recovering or still involved in a scenario; the latter stay until
// a later call finds them free.
void CCharRoster::PurgeDead()
{
    const CScenarioManager& scenarios = *GetGame()->m_pScenarios;
    for (int index = 0; index < kRosterSize; ++index) {
        const CharRecord& record = Record(index);
        if (!IsUsed(index) || !(record.Flags & CharFlagDead) || (record.Flags & CharFlagRecovering)
            || scenarios.IsCharacterInvolved(index))
            continue;
        // Dead members of the player's party, and the player, keep their slots unless their age
        // has reached exactly their lifespan.
        const bool playersParty = index == PlayerIndex || IsSameParty(PlayerIndex, index);
        if (!playersParty || record.Age == record.Lifespan)
            RemoveCharacter(index);
    }
}

// Ages everyone whose birthday is today and returns 1 if the player died of it. The player's slot
// is only flagged dead, not emptied, so the caller still has a record to work with.
int CCharRoster::CelebrateBirthdays()
{
    CGame& game = *GetGame();
    const int month = game.m_pWorld->GetMonth();
    const int day = game.m_pWorld->GetDay();
    int playerDied = 0;
    for (int index = 0; index < kRosterSize; ++index) {
        CharRecord& record = Record(index);
        if (!(record.Flags & CharFlagAlive) || (record.Flags & CharFlagDead) || record.BirthMonth != month
            || record.BirthDay != day)
            continue;
        AddYearOfAge(index);
        RecalcMaxHPMP(index);
        // Asked before RemoveCharacter cuts the family ties.
        const bool family = PlayerIndex >= 0 && index != PlayerIndex && IsFamily(PlayerIndex, index);
        // Past 127 death comes regardless. Before that, reaching the lifespan kills only those
        // outside scenarios and away from the last town; the others are tested again on their next
        // birthday.
        const bool dies = record.Age > 127
            || (record.Age >= record.Lifespan && !game.m_pScenarios->IsCharacterInvolved(index)
                && record.CurrentTown != kTownCount - 1);
        if (dies) {
            if (index == PlayerIndex) {
                SetFlags(index, CharFlagDead);
                playerDied = 1;
            } else if (family || IsSameParty(PlayerIndex, index)) {
                CString text;
                text.Format("%s生日到了。", static_cast<const char*>(GetName(index)));
                ShowMessageNoWait(text, GetName(index));
                // The party is recorded on both sides of the removal so that the status windows
                // can be matched from the old members to the new.
                PartyRecord before;
                GetPlayerParty(before);
                RemoveCharacter(index);
                PartyRecord after;
                GetPlayerParty(after);
                Screen().ReassignStatusWindows(before.Members, after.Members);
            } else {
                RemoveCharacter(index);
            }
        } else if (index == PlayerIndex) {
            PlayGameEffect(858);
            // While the player rests at home the message does not hold up the passing days.
            if (game.m_pWorld->RestingAtHome)
                ShowMessageNoWait("過生日了。", "生日");
            else
                ShowMessage("過生日了。", "生日");
        } else if (family && record.Age == 16) {
            PlayGameEffect(858);
            CString text;
            text.Format("%s過16的生日。", static_cast<const char*>(GetName(index)));
            ShowMessage(text, "成人");
            Screen().ChooseChildClass(index);
        }
    }
    return playerDied;
}
