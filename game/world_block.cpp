// The world block of the saved game: 56,073 bytes, the world's saved fields
// one after the other in a fixed order, without gaps.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "base/saved_block.h"
#include "game/char_enums.h"
#include "game/item_record.h"
#include "game/world.h"
#include "platform/file.h"

namespace {

// The block's layout; only its offsets and sizes are used.
#pragma pack(push, 1)
struct WorldBlock {
    // The name's 33 bytes leave the numbers after it at odd offsets, such as Year at 33 and Forces
    // at 61. That is why fields are moved with memcpy and not read through a WorldBlock pointer.
    char WorldName[33];
    int32_t Year;
    int32_t Month;
    int32_t Day;
    int32_t Hour;
    int32_t Minute;
    int32_t Second;
    int32_t DayCount;
    int32_t Forces[6];
    int32_t ReservedForces[2];
    int32_t SuppressRedraw;
    int32_t FreshWorld;
    // The pool takes 55397 - 101 = 55296 bytes, 216 for each of the 256 records. A change to the
    // size of ItemRecord shifts the fields behind it and breaks the assertions below.
    ItemRecord WonItemsPool[256];
    int32_t OrderTrend;
    int32_t GoodTrend;
    int32_t WeaponTrend;
    int32_t Passes[4];
    int32_t DemonRevived[5];
    int32_t DemonClock[5];
    int32_t MonsterReturned[4];
    int32_t MonsterClock[4];
    int32_t TrialDungeonOpen[3];
    int32_t CurrentTrial;
    int32_t TrialState[3];
    int32_t HeirTrialDays[4];
    int32_t WorldDestroyerDays;
    int32_t FallenIndex;
    FallenAdventurerEntry FallenAdventurers[8];
    int32_t PreviousPlayer;
    int32_t EndingShown;
    int32_t SpiritTown[5];
    int32_t SpiritPresent[5];
    int32_t SpiritClock[5];
    int32_t TrackedState[5];
    int32_t TrackedTimer[5];
};
#pragma pack(pop)

// Save and Load size their blocks by kSaveSize, so the layout must fill it exactly. The offsets
// are pinned as well, because two size changes that cancel each other would still pass this check.
static_assert(sizeof(WorldBlock) == CWorld::kSaveSize);
static_assert(offsetof(WorldBlock, Year) == 33);
static_assert(offsetof(WorldBlock, DayCount) == 57);
static_assert(offsetof(WorldBlock, Forces) == 61);
static_assert(offsetof(WorldBlock, SuppressRedraw) == 93);
static_assert(offsetof(WorldBlock, WonItemsPool) == 101);
static_assert(offsetof(WorldBlock, OrderTrend) == 55397);
static_assert(offsetof(WorldBlock, Passes) == 55409);
static_assert(offsetof(WorldBlock, DemonRevived) == 55425);
static_assert(offsetof(WorldBlock, MonsterReturned) == 55465);
static_assert(offsetof(WorldBlock, TrialDungeonOpen) == 55497);
static_assert(offsetof(WorldBlock, HeirTrialDays) == 55525);
static_assert(offsetof(WorldBlock, WorldDestroyerDays) == 55541);
static_assert(offsetof(WorldBlock, FallenAdventurers) == 55549);
static_assert(offsetof(WorldBlock, PreviousPlayer) == 55965);
static_assert(offsetof(WorldBlock, SpiritTown) == 55973);
static_assert(offsetof(WorldBlock, TrackedState) == 56033);
static_assert(offsetof(WorldBlock, TrackedTimer) == 56053);

// Calls visit(field of the world, its offset in the block) for every saved
// field, in block order.
#define VISIT_FIELD(worldField, blockField)                                          \
    static_assert(sizeof(world.worldField) == sizeof(WorldBlock::blockField));        \
    visit(world.worldField, offsetof(WorldBlock, blockField))

// World is deduced as const CWorld when saving and as CWorld when loading, so one list serves both
// directions and they can't drift apart. Arrays arrive whole, as references, so sizeof in the
// visitor covers all their elements. A new saved field needs an entry both here and in WorldBlock.
template <class World, class Visit>
void ForEachSavedField(World& world, Visit visit)
{
    VISIT_FIELD(WorldName, WorldName);
    VISIT_FIELD(Date.Year, Year);
    VISIT_FIELD(Date.Month, Month);
    VISIT_FIELD(Date.Day, Day);
    VISIT_FIELD(Date.Hour, Hour);
    VISIT_FIELD(Date.Minute, Minute);
    VISIT_FIELD(Date.Second, Second);
    VISIT_FIELD(Date.DayCount, DayCount);
    VISIT_FIELD(Forces, Forces);
    VISIT_FIELD(ReservedForces, ReservedForces);
    VISIT_FIELD(SuppressRedraw, SuppressRedraw);
    VISIT_FIELD(FreshWorld, FreshWorld);
    VISIT_FIELD(WonItemsPool, WonItemsPool);
    VISIT_FIELD(OrderTrend, OrderTrend);
    VISIT_FIELD(GoodTrend, GoodTrend);
    VISIT_FIELD(WeaponTrend, WeaponTrend);
    VISIT_FIELD(Passes, Passes);
    VISIT_FIELD(DemonRevived, DemonRevived);
    VISIT_FIELD(DemonClock, DemonClock);
    VISIT_FIELD(MonsterReturned, MonsterReturned);
    VISIT_FIELD(MonsterClock, MonsterClock);
    VISIT_FIELD(TrialDungeonOpen, TrialDungeonOpen);
    VISIT_FIELD(CurrentTrial, CurrentTrial);
    VISIT_FIELD(TrialState, TrialState);
    VISIT_FIELD(HeirTrialDays, HeirTrialDays);
    VISIT_FIELD(WorldDestroyerDays, WorldDestroyerDays);
    VISIT_FIELD(FallenIndex, FallenIndex);
    VISIT_FIELD(FallenAdventurers, FallenAdventurers);
    VISIT_FIELD(PreviousPlayer, PreviousPlayer);
    VISIT_FIELD(EndingShown, EndingShown);
    VISIT_FIELD(SpiritTown, SpiritTown);
    VISIT_FIELD(SpiritPresent, SpiritPresent);
    VISIT_FIELD(SpiritClock, SpiritClock);
    VISIT_FIELD(TrackedState, TrackedState);
    VISIT_FIELD(TrackedTimer, TrackedTimer);
}

#undef VISIT_FIELD

void KeepIn(int32_t& value, int low, int high) { value = std::clamp(value, low, high); }

// An index that is neither -1 nor within 0..last becomes -1.
void CheckIndex(int32_t& value, int last)
{
    if (value < -1 || value > last)
        value = -1;
}

// A block may come from a damaged file: the calendar is brought into range,
// every value that serves as an index is checked, and every text gets its
// terminating zero.
void CheckLoadedWorld(CWorld& world)
{
    // Just the last byte is overwritten; a name of up to 32 bytes keeps its text.
    world.WorldName[sizeof world.WorldName - 1] = 0;
    WorldDate& date = world.Date;
    // The month goes first because the next line uses it as an index: a month of 14 becomes 12 and
    // reads DaysPerMonth[11].
    KeepIn(date.Month, 1, 12);
    KeepIn(date.Day, 1, CWorld::DaysPerMonth[date.Month - 1]);
    KeepIn(date.Hour, 0, 23);
    KeepIn(date.Minute, 0, 59);
    // The clock moves in steps of thirty seconds, so only 0 and 30 are kept: 45 becomes 30, while
    // 29 or a negative value becomes 0.
    date.Second = date.Second >= 30 ? 30 : 0;
    for (ItemRecord& item : world.WonItemsPool) {
        item.Name[sizeof item.Name - 1] = 0;
        // An id of -1 is valid and leaves the record as it is; an id out of range is replaced
        // together with its category, so the two stay consistent.
        if (item.Id < -1 || item.Id > kLastItemId) {
            item.Id = -1;
            item.Category = 200;
        }
    }
    // The last index is 2 because the trial arrays have three elements.
    CheckIndex(world.CurrentTrial, 2);
    // This one is clamped, not set to -1: AddFallenAdventurer writes straight to
    // FallenAdventurers[FallenIndex], so it must be a real slot even after bad input.
    KeepIn(world.FallenIndex, 0, 7);
    for (FallenAdventurerEntry& entry : world.FallenAdventurers)
        entry.Name[sizeof entry.Name - 1] = 0;
    CheckIndex(world.PreviousPlayer, kRosterSize - 1);
    for (int32_t& town : world.SpiritTown)
        CheckIndex(town, kTownCount - 1);
}

}  // namespace

// Builds the whole block in memory, then hands it to WriteSavedBlock in one piece and returns that
// call's result. The world itself isn't changed.
int CWorld::Save(platform::CFile& file) const
{
    std::vector<char> block(kSaveSize);
    ForEachSavedField(*this, [&block](const auto& field, size_t offset) {
        std::memcpy(block.data() + offset, &field, sizeof field);
    });
    // Must come after the visit, which has just copied these two values: the block carries zeros
    // for them whatever the world holds, and a later load brings the zeros back.
    std::memset(block.data() + offsetof(WorldBlock, ReservedForces), 0, sizeof(WorldBlock::ReservedForces));
    return WriteSavedBlock(file, block.data(), block.size());
}

int CWorld::Load(platform::CFile& file)
{
    return ReadSavedBlock(file, kSaveSize, [this](const char* block) { return LoadBlock(block); });
}

// The block must hold at least kSaveSize bytes, as no length is passed or checked here. The fields
// are overwritten in place, so the former world is gone once copying starts. The result is 1 even
// when values had to be corrected.
int CWorld::LoadBlock(const char* block)
{
    ForEachSavedField(*this, [block](auto& field, size_t offset) { std::memcpy(&field, block + offset, sizeof field); });
    // Runs after the last copy, since the checks work on the world's fields and not on the block.
    CheckLoadedWorld(*this);
    return 1;
}
