// The town manager's construction and its saved block: the 17 town records,
// then the facility the party is in, the dungeons near each town, the
// visitors' towns and the news list, 261,344 bytes in all.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <vector>

#include "adventure/town_manager.h"
#include "adventure/town_tables.h"
#include "base/saved_block.h"
#include "base/memory_block.h"
#include "game/game.h"
#include "game/item_record.h"
#include "platform/file.h"

namespace {

constexpr size_t kRecordsSize = sizeof(TownRecord) * kTownTotal;
static_assert(kRecordsSize == 246976);

// The manager's saved fields after the records, in block order.
struct BlockTail {
    int32_t CurrentFacility;
    int32_t TownDungeonTable[kTownTotal][8];
    int32_t FairyKingdomTown;
    int32_t BardTown;
    int32_t FairyReturnTown;
    int32_t NewsChance[kNewsSlots];
    int32_t NewsMonth[kNewsSlots];
    int32_t NewsDay[kNewsSlots];
    int32_t NewsDuration[kNewsSlots];
    int32_t NewsTown[kNewsSlots];
    char NewsText[kNewsSlots][kNewsTextSize];
    int32_t NewsCount;
    int32_t EventToday;
};

static_assert(offsetof(BlockTail, TownDungeonTable) == 246980 - kRecordsSize);
static_assert(offsetof(BlockTail, FairyKingdomTown) == 247524 - kRecordsSize);
static_assert(offsetof(BlockTail, NewsChance) == 247536 - kRecordsSize);
static_assert(offsetof(BlockTail, NewsTown) == 248336 - kRecordsSize);
static_assert(offsetof(BlockTail, NewsText) == 248536 - kRecordsSize);
static_assert(offsetof(BlockTail, NewsCount) == 261336 - kRecordsSize);
static_assert(kRecordsSize + sizeof(BlockTail) == CTownManager::kSaveSize);

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

// In one comparison, as the shops' lists hold thousands of indexes: -1 to
// last are 0 to last + 1 once moved up by one, and every other value is
// more as an unsigned number.
void CheckIndex(int32_t& value, int last)
{
    if (static_cast<uint32_t>(value) + 1u > static_cast<uint32_t>(last) + 1u)
        value = -1;
}

void CheckItemList(int32_t* list, int count)
{
    for (int32_t* item = list; item != list + count; ++item)
        CheckIndex(*item, kLastItemId);
}

// A block may come from a damaged file: every value that later serves as an
// index is brought into range, a bad one treated as absent.
void CheckRecord(TownRecord& record, int town)
{
    record.Index = town;
    if (!InRange(record.Nation, 0, town == kFairyTown ? 4 : 3))
        record.Nation = town == kFairyTown ? 4 : RegionGroupTable[town];
    for (ShopBlock* shop : {&record.WeaponShop, &record.ItemShop, &record.Temple}) {
        CheckItemList(shop->Stock, 256);
        CheckItemList(shop->Extra, 256);
    }
    for (int32_t& slot : record.DungeonSlots)
        CheckIndex(slot, 69);
}

}  // namespace

CTownManager::CTownManager()
{
    m_pRecordBlock = static_cast<TownRecord*>(AllocBlock(kRecordsSize));
    std::memset(m_pRecordBlock, 0, kRecordsSize);
    for (int town = 0; town < kTownTotal; ++town)
        Records[town] = m_pRecordBlock + town;
    CurrentFacility = FACILITY_NONE;
    FairyKingdomTown = -1;
    BardTown = -1;
    TownViewOn = 1;
    FairyReturnTown = -1;
    std::memcpy(TownDungeonTable, TownDungeonStart, sizeof TownDungeonTable);
    for (int slot = 0; slot < kNewsSlots; ++slot)
        NewsChance[slot] = NewsMonth[slot] = NewsDay[slot] = NewsDuration[slot] = NewsTown[slot] = -1;
    std::memset(NewsText, 0, sizeof NewsText);
    NewsCount = 0;
    LotteryFirstNumber = 0;
    LotteryTicketCount = 0;
    for (int& opponent : FestivalOpponents)
        opponent = 0;
    FestivalRound = 0;
    EventToday = 0;
    EventPending = 0;
    std::memset(Districts, 0, sizeof Districts);
    OrbItem = OrbSlot = OrbSeeker = -1;
}

CTownManager::~CTownManager()
{
    DropTownPicture();
    FreeTownImages();
    FreeBlock(PlanFile);
    FreeBlock(m_pRecordBlock);
    if (CGame* game = GetGame(); game && game->m_pTowns == this)
        game->m_pTowns = nullptr;
}

int CTownManager::Save(platform::CFile& file) const
{
    BlockTail tail;
    tail.CurrentFacility = CurrentFacility;
    std::memcpy(tail.TownDungeonTable, TownDungeonTable, sizeof TownDungeonTable);
    tail.FairyKingdomTown = FairyKingdomTown;
    tail.BardTown = BardTown;
    tail.FairyReturnTown = FairyReturnTown;
    std::memcpy(tail.NewsChance, NewsChance, sizeof NewsChance);
    std::memcpy(tail.NewsMonth, NewsMonth, sizeof NewsMonth);
    std::memcpy(tail.NewsDay, NewsDay, sizeof NewsDay);
    std::memcpy(tail.NewsDuration, NewsDuration, sizeof NewsDuration);
    std::memcpy(tail.NewsTown, NewsTown, sizeof NewsTown);
    // Each text zero padded to its field.
    std::memset(tail.NewsText, 0, sizeof tail.NewsText);
    for (int slot = 0; slot < kNewsSlots; ++slot)
        std::strncpy(tail.NewsText[slot], NewsText[slot], kNewsTextSize - 1);
    tail.NewsCount = NewsCount;
    tail.EventToday = EventToday;
    std::vector<char> block(kSaveSize);
    std::memcpy(block.data(), m_pRecordBlock, kRecordsSize);
    std::memcpy(block.data() + kRecordsSize, &tail, sizeof tail);
    return WriteSavedBlock(file, block.data(), block.size());
}

int CTownManager::Load(platform::CFile& file)
{
    return ReadSavedBlock(file, kSaveSize, [this](const char* block) { return LoadBlock(block); });
}

int CTownManager::LoadBlock(const char* block)
{
    std::memcpy(m_pRecordBlock, block, kRecordsSize);
    BlockTail tail;
    std::memcpy(&tail, block + kRecordsSize, sizeof tail);

    std::memcpy(TownDungeonTable, tail.TownDungeonTable, sizeof TownDungeonTable);
    std::memcpy(NewsChance, tail.NewsChance, sizeof NewsChance);
    std::memcpy(NewsMonth, tail.NewsMonth, sizeof NewsMonth);
    std::memcpy(NewsDay, tail.NewsDay, sizeof NewsDay);
    std::memcpy(NewsDuration, tail.NewsDuration, sizeof NewsDuration);
    std::memcpy(NewsTown, tail.NewsTown, sizeof NewsTown);
    std::memcpy(NewsText, tail.NewsText, sizeof NewsText);
    EventToday = tail.EventToday;
    CurrentFacility = FACILITY_NONE;

    for (int town = 0; town < kTownTotal; ++town)
        CheckRecord(*Records[town], town);
    for (auto& row : TownDungeonTable) {
        for (int32_t& slot : row)
            CheckIndex(slot, 69);
    }
    CheckIndex(tail.FairyKingdomTown, 15);
    FairyKingdomTown = tail.FairyKingdomTown;
    CheckIndex(tail.BardTown, 15);
    BardTown = tail.BardTown;
    CheckIndex(tail.FairyReturnTown, 15);
    FairyReturnTown = tail.FairyReturnTown;
    // The count follows the filled slots; each text ends within its field.
    NewsCount = 0;
    for (int slot = 0; slot < kNewsSlots; ++slot) {
        NewsText[slot][kNewsTextSize - 1] = 0;
        if (NewsChance[slot] != -1)
            ++NewsCount;
    }
    return 1;
}
