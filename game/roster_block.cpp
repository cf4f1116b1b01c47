// The roster block: the 256 records, then the player's party settings, the
// name counters and the house's three item arrays, 1,604,340 bytes in all.
// The transfer tool's stock file is exactly one such block.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "base/error_boxes.h"
#include "base/saved_block.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/house_record.h"
#include "game/item_record.h"
#include "platform/cstring.h"
#include "platform/file.h"

namespace {

constexpr size_t kRecordsSize = sizeof(CharRecord) * kRosterSize;
static_assert(kRecordsSize == 1562624);

static_assert(offsetof(RosterSavedTail, PlayerIndex) == 1562624 - kRecordsSize);
static_assert(offsetof(RosterSavedTail, Formation) == 1562628 - kRecordsSize);
static_assert(offsetof(RosterSavedTail, ReservedInts) == 1562676 - kRecordsSize);
static_assert(offsetof(RosterSavedTail, NameCounters) == 1562740 - kRecordsSize);
static_assert(offsetof(RosterSavedTail, Storage) == 1562868 - kRecordsSize);
static_assert(offsetof(RosterSavedTail, Exhibit) == 1576692 - kRecordsSize);
static_assert(offsetof(RosterSavedTail, StolenItemLog) == 1590516 - kRecordsSize);
static_assert(kRecordsSize + sizeof(RosterSavedTail) == CCharRoster::kSaveSize);

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

// An index that is neither -1 nor within 0..last becomes -1.
void CheckIndex(int32_t& value, int last)
{
    if (!InRange(value, -1, last))
        value = -1;
}

// A block may come from a damaged file: every value that later serves as an
// index is brought into range, a bad one treated as absent, and every text
// gets its terminating zero. Other values out of their range refuse the
// block (below).
void CheckItem(ItemRecord& item)
{
    item.Name[sizeof item.Name - 1] = 0;
    if (!InRange(item.Id, -1, kLastItemId)) {
        item.Id = -1;
        item.Category = 200;
    }
}

void CheckRecord(CharRecord& record, int slot)
{
    if (record.Id != slot)
        record.Id = -1;  // a used slot holds its own index
    record.Name[sizeof record.Name - 1] = 0;
    record.Title[sizeof record.Title - 1] = 0;
    record.FatherName[sizeof record.FatherName - 1] = 0;
    record.MotherName[sizeof record.MotherName - 1] = 0;
    if (!InRange(record.FirstClass, ClassWarrior, ClassUndecided))
        record.FirstClass = ClassUndecided;
    if (!InRange(record.SecondClass, ClassWarrior, ClassUndecided))
        record.SecondClass = ClassUndecided;
    if (!InRange(record.Nation, 0, kNationCount))  // 4: the fairy realm
        record.Nation = 0;
    if (!InRange(record.Feature, 0, 51))
        record.Feature = 0;
    if (!InRange(record.Symbol, 0, 31))
        record.Symbol = 0;
    CheckIndex(record.HomeTown, kTownCount - 1);
    CheckIndex(record.Destination, kTownCount - 1);
    CheckIndex(record.CurrentTown, kTownCount - 1);
    CheckIndex(record.Dungeon, 69);
    CheckIndex(record.TrainingAbility, AbilityCharisma);
    CheckIndex(record.Spouse, kRosterSize - 1);
    CheckIndex(record.Father, kRosterSize - 1);
    CheckIndex(record.Mother, kRosterSize - 1);
    if (record.PartyLink != kPartyLeader)
        CheckIndex(record.PartyLink, kRosterSize - 1);
    for (ItemRecord& item : record.Items)
        CheckItem(item);
    for (int32_t& slot16 : record.Equipment)
        CheckIndex(slot16, 15);
    if (!InRange(record.RequestLink[0], -1, kRosterSize - 1))
        std::memset(record.RequestLink, 0xFF, sizeof record.RequestLink);
    HouseRecord& house = record.House;
    if (house.State != -1
        && !(InRange(house.Town, 0, kTownCount - 1) && InRange(house.Nation, 0, kNationCount - 1)
             && InRange(house.Size, 0, 2)))
        house.State = -1;
}

// -1: no lodging, on the road or in a dungeon.
bool IsLodging(int value)
{
    return value == -1 || value == LodgingTown || value == LodgingTavern || value == LodgingTrainingHall
           || value == LodgingPlayerHouse || value == LodgingFamilyHome;
}

// Past 127 an adventurer dies on the birthday; a player is kept, dead, at 128.
constexpr int kOldestAge = 128;
// The longest lifespan the game gives anyone.
constexpr int kLongestLifespan = 65536;

// Whether every value lies within Low..High, in one pass with no early exit
// and no comparison (the compiler checks many values at a time: a roster's
// check reads over a hundred thousand of them). Moved down by Low, the values
// Low..High are 0..High - Low as unsigned numbers and every other is more;
// taking one above the span from the span borrows, and the borrow is the
// top bit of the 64-bit difference.
template <int32_t Low, int32_t High, size_t N>
bool AllInRange(const int32_t (&values)[N])
{
    constexpr uint64_t kSpan = static_cast<uint32_t>(High) - static_cast<uint32_t>(Low);
    uint64_t borrows = 0;
    for (int32_t value : values)
        borrows |= kSpan - (static_cast<uint32_t>(value) - static_cast<uint32_t>(Low));
    return (borrows >> 63) == 0;
}

// 255 never met, 0-99, 100 family: moved up by one, 255 wraps to 0 and 0-100
// become 1-101, and the borrow of 101 less the value marks any other.
bool AreFamiliaritiesSound(const CharRecord& record)
{
    uint32_t borrows = 0;
    for (uint8_t value : record.Familiarity)
        borrows |= 101u - static_cast<uint8_t>(value + 1);
    return (borrows >> 31) == 0;
}

// The name of the first value of an adventurer that lies outside what it can
// hold, or nullptr when all are sound. Such a record can't be mended without
// guessing, so the whole block is refused.
const char* BadValue(const CharRecord& record)
{
    if (!InRange(record.Sex, 0, 1))
        return "性別";
    if (!InRange(record.Age, 0, kOldestAge))
        return "年齡";
    if (!InRange(record.Lifespan, 0, kLongestLifespan))
        return "壽命";
    if (!InRange(record.BirthMonth, 1, 12) || !InRange(record.BirthDay, 1, 31))
        return "生日";
    if (!AllInRange<0, 100>(record.Alignment))
        return "陣營";
    if (!InRange(record.PartnerPreference, 0, 7))
        return "擇偶條件";
    if (!AllInRange<0, 100>(record.TownStanding))
        return "名聲";
    if (!InRange(record.Gold, 0, 100000000))
        return "金錢";
    if (!AllInRange<-1, 99>(record.Affinity))
        return "好感度";
    if (!AreFamiliaritiesSound(record))
        return "熟識度";
    if (!InRange(record.Activity, ActivityIdle, ActivityRetired))
        return "行動";
    if (record.ActivityDays < 0)
        return "行動日數";
    if (!InRange(record.Whereabouts, WhereaboutsGone, WhereaboutsDungeon))
        return "所在地";
    if (!IsLodging(record.Lodging))
        return "住處";
    return nullptr;
}

void ShowDamagedRecord(int slot, const char* what)
{
    CString text;
    text.Format("第%d號人物的%s資料不正確，檔案已經損壞，無法讀入。", slot, what);
    ShowDamagedDataError(text);
}

}  // namespace

void CCharRoster::SaveBlock(char* block) const
{
    std::memcpy(block, m_pRecordBlock, kRecordsSize);
    std::memcpy(block + kRecordsSize, static_cast<const RosterSavedTail*>(this), sizeof(RosterSavedTail));
}

int CCharRoster::Save(platform::CFile& file) const
{
    std::vector<char> block(kSaveSize);
    SaveBlock(block.data());
    return WriteSavedBlock(file, block.data(), block.size());
}

int CCharRoster::Load(platform::CFile& file)
{
    return ReadSavedBlock(file, kSaveSize, [this](const char* block) { return LoadBlock(block); });
}

int CCharRoster::CheckBlock(const char* block)
{
    // A player index that names a slot (rather than none, or a value out of
    // every range, which is taken as none) must name a used one: an empty
    // slot's record is no adventurer to play.
    int32_t player;
    std::memcpy(&player, block + kRecordsSize + offsetof(RosterSavedTail, PlayerIndex), sizeof player);
    if (InRange(player, 0, kRosterSize - 1)) {
        int32_t id;
        std::memcpy(&id, block + player * sizeof(CharRecord) + offsetof(CharRecord, Id), sizeof id);
        if (id != player) {
            CString text;
            text.Format("遊戲者角色（第%d號人物）的資料不正確，檔案已經損壞，無法讀入。", player);
            ShowDamagedDataError(text);
            return 0;
        }
    }
    // A used record with a value outside its range refuses the whole block;
    // an empty slot's record is not even read past its index.
    for (int i = 0; i < kRosterSize; ++i) {
        const char* at = block + i * sizeof(CharRecord);
        int32_t id;
        std::memcpy(&id, at + offsetof(CharRecord, Id), sizeof id);
        if (id != i) continue;
        CharRecord record;
        std::memcpy(&record, at, sizeof record);
        if (const char* bad = BadValue(record)) {
            ShowDamagedRecord(i, bad);
            return 0;
        }
    }
    return 1;
}

int CCharRoster::LoadBlock(const char* block)
{
    if (!CheckBlock(block)) return 0;
    TakeCheckedBlock(block);
    return 1;
}

void CCharRoster::TakeCheckedBlock(const char* block)
{
    // Each record is mended as it is copied, while it is still in the cache.
    for (int i = 0; i < kRosterSize; ++i) {
        std::memcpy(Records[i], block + i * sizeof(CharRecord), sizeof(CharRecord));
        CheckRecord(*Records[i], i);
    }
    std::memcpy(static_cast<RosterSavedTail*>(this), block + kRecordsSize, sizeof(RosterSavedTail));
    CheckIndex(PlayerIndex, kRosterSize - 1);
    CheckIndex(LockOpener, kRosterSize - 1);
    for (int32_t& cell : Formation)
        CheckIndex(cell, kRosterSize - 1);
    // The stolen-item log's count is not saved: it is the number of entries
    // that hold an item (the zeroed slots of a new roster hold none).
    StolenItemCount = 0;
    for (int i = 0; i < 64; ++i) {
        CheckItem(Storage[i]);
        CheckItem(Exhibit[i]);
        CheckItem(StolenItemLog[i]);
        if (StolenItemLog[i].Id != -1 && StolenItemLog[i].Name[0] != 0) ++StolenItemCount;
    }
    // The rest of the house's run-time state starts afresh.
    std::memset(StolenItemUnreported, 0, sizeof StolenItemUnreported);
    HouseArrears = 0;
    HomeNewsShown = 0;
}
