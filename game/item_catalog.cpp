// The catalogue's records, names and texts, the presence flags and the
// catalogue block of the saved game.
#include "game/item_catalog.h"

#include <cstddef>
#include <cstring>

#include "base/saved_block.h"
#include "game/game.h"
#include "game/item_enums.h"
#include "game/item_record.h"
#include "platform/cstring.h"
#include "platform/file.h"
#include "resources/item_table.h"

namespace {

// Ids index the rows directly, so the table must have exactly one row for each id from 0 to
// kLastItemId; any other count stops the build.
static_assert(resources::kItemTableSize == kLastItemId + 1);

// The table's rows as item records, built once.
struct ItemTable {
    ItemRecord records[resources::kItemTableSize];

    ItemTable()
    {
        // Zeroing first gives fields without a table column, such as StrengthenLevel, a value of
        // 0. It also ends each name: strncpy copies at most one byte less than the field holds, so
        // the last byte stays 0.
        std::memset(records, 0, sizeof records);
        for (int i = 0; i < resources::kItemTableSize; ++i) {
            const resources::ItemTableRow& row = resources::kItemTable[i];
            ItemRecord& r = records[i];
            r.Id = row.Id;
            std::strncpy(r.Name, row.Name, sizeof r.Name - 1);
            r.Condition = row.Condition;
            r.Nation = row.Nation;
            r.Category = row.Category;
            r.EquipSlot = row.EquipSlot;
            r.SpecialWord = row.SpecialWord;
            r.Price = row.Price;
            r.Flags = row.Flags;
            // The five battle words are matched to fields by position, so the column order in the
            // table must agree with these five lines.
            r.Reach = row.BattleWord[0];
            r.BattleWordB = row.BattleWord[1];
            r.BattleWordC = row.BattleWord[2];
            r.CriticalChance = row.BattleWord[3];
            r.BattleWordE = row.BattleWord[4];
            r.AttackPower = row.AttackPower;
            r.DefencePower = row.DefencePower;
            r.StrengthenMax = row.StrengthenMax;
            r.Chance = row.Chance;
            r.Unique = row.Unique;
            for (int k = 0; k < 4; ++k) {
                r.Enhancement[k] = row.Enhancement[k];
                r.EnhancementMax[k] = row.EnhancementMax[k];
                r.AbilityBonus[k] = row.AbilityBonus[k];
                r.AbilityMinimum[k] = row.AbilityMinimum[k];
                r.UseAction[k] = row.UseAction[k];
                r.NationLevel[k] = row.NationLevel[k];
            }
        }
    }
};

// Built on the first call and shared by every later one. The reference is const, so callers that
// want to change a record must copy it, as GetItemRecord does.
const ItemTable& Table()
{
    static const ItemTable table;
    return table;
}

bool InTable(int id) { return id >= 0 && id <= kLastItemId; }

// Indexed by the strengthening level itself; entry 0 is empty, so an item at level 0 has no
// suffix.
const char* const kSuffixTable[11] = {"",     " +1", " +2", " +3", " +4", " +5",
                                      " +6", " +7", " +8", " +9", " +10"};

// The catalogue block: both runs of presence flags, then the growing stone.
struct CatalogBlock {
    // Written to the file as raw bytes, so the order, types and lengths of these fields are the
    // saved format. PresenceHigh[i] belongs to id 302 + i.
    int32_t PresenceLow[272];
    int32_t PresenceHigh[144];
    int32_t GrowingStoneLevel;
};

// 272 flags of 4 bytes take 1088 bytes and 144 more take 576, which puts the level at 1664 and the
// end at 1668. Padding or a changed array would break the reading of existing saves.
static_assert(sizeof(CatalogBlock) == CItemCatalog::kSaveSize);
static_assert(offsetof(CatalogBlock, PresenceHigh) == 1088);
static_assert(offsetof(CatalogBlock, GrowingStoneLevel) == 1664);

}  // namespace

CItemCatalog::CItemCatalog() : GrowingStoneLevel(0) { ClearPresence(); }

// Clears the game's pointer only when it refers to this catalogue, so destroying another instance
// leaves the one in use attached.
CItemCatalog::~CItemCatalog()
{
    if (CGame* game = GetGame(); game && game->m_pItems == this)
        game->m_pItems = nullptr;
}

// Gathers the state into one block so that it goes out in a single write; the result is that of
// WriteSavedBlock.
int CItemCatalog::Save(platform::CFile& file) const
{
    CatalogBlock block;
    std::memcpy(block.PresenceLow, PresenceLow, sizeof PresenceLow);
    std::memcpy(block.PresenceHigh, PresenceHigh, sizeof PresenceHigh);
    block.GrowingStoneLevel = GrowingStoneLevel;
    return WriteSavedBlock(file, &block, sizeof block);
}

int CItemCatalog::Load(platform::CFile& file)
{
    return ReadSavedBlock(file, kSaveSize, [this](const char* bytes) { return LoadBlock(bytes); });
}

// The buffer must hold at least kSaveSize bytes. Copying into a local block first means the buffer
// needs no particular alignment. The level is taken as stored, since GetItemRecord limits it on
// use.
int CItemCatalog::LoadBlock(const char* bytes)
{
    CatalogBlock block;
    std::memcpy(&block, bytes, sizeof block);
    std::memcpy(PresenceLow, block.PresenceLow, sizeof PresenceLow);
    std::memcpy(PresenceHigh, block.PresenceHigh, sizeof PresenceHigh);
    GrowingStoneLevel = block.GrowingStoneLevel;
    return 1;
}

// Hands out a copy, so a caller can strengthen or enhance its record without touching the shared
// table.
void CItemCatalog::GetItemRecord(ItemRecord& out, int id) const
{
    // Zeros alone would read as item 0, a small weapon in the natural slot, so id, category and
    // slot get their explicit empty values.
    if (!InTable(id)) {
        std::memset(&out, 0, sizeof out);
        out.Id = -1;
        out.Category = CategoryEmpty;
        out.EquipSlot = EquipNone;
        return;
    }
    out = Table().records[id];
    if (id != kItemGrowingStone)
        return;
    // The growing stone gains with every stone won, up to nine.
    const int n = GrowingStoneLevel < 0 ? 0 : GrowingStoneLevel > 9 ? 9 : GrowingStoneLevel;
    // The gains are added to a fresh copy on each call, so they never pile up. At level 3 the
    // stone gets 30 on BattleWordB, 15 on critical chance and 90 on attack and defence; a stored
    // level of 12 counts as 9.
    out.BattleWordB += 10 * n;
    out.CriticalChance += 5 * n;
    out.AttackPower += 30 * n;
    out.DefencePower += 30 * n;
    for (int k = 0; k < 4; ++k) {
        out.Enhancement[k] += 2 * n;
        out.EnhancementMax[k] += 2 * n;
        out.AbilityBonus[k] += 5 * n;
    }
}

// Prices the shared record in place to spare a copy. The growing stone needs its level worked in,
// and an id outside the table is priced as the empty record.
int CItemCatalog::GetItemPrice(int id) const
{
    // Priced where it stands in the table: only the growing stone's record
    // is changed on the way out.
    if (InTable(id) && id != kItemGrowingStone)
        return ComputePrice(Table().records[id]);
    ItemRecord record;
    GetItemRecord(record, id);
    return ComputePrice(record);
}

void CItemCatalog::FormatItemName(CString& out, const ItemRecord& record) const
{
    if (record.Id == -1) {
        out = "未登錄道具";
        return;
    }
    // The length is bounded by the field, so a name that fills it without a closing zero is still
    // read correctly.
    out = CString(record.Name, static_cast<int>(strnlen(record.Name, sizeof record.Name)));
    if (record.StrengthenLevel >= 1 && record.StrengthenLevel <= 10)
        out += kSuffixTable[record.StrengthenLevel];
}

void CItemCatalog::GetItemName(CString& out, int id) const
{
    ItemRecord record;
    GetItemRecord(record, id);
    FormatItemName(out, record);
}

void CItemCatalog::GetDescription(CString& out, int id) const
{
    out = InTable(id) ? resources::kItemTable[id].Description : "";
}

// Goes through GetItemRecord, so an id outside the table gets the text of CategoryEmpty. The text
// stays empty when the record's category isn't in the list.
void CItemCatalog::GetCategoryText(CString& out, int id) const
{
    static const struct {
        int category;
        const char* text;
    } kWords[] = {
        {CategorySmallWeapon, "小型武器"},  {CategoryLargeWeapon, "大型武器"},
        {CategoryPoleWeapon, "長柄武器"},   {CategoryMissileWeapon, "射擊武器"},
        {CategoryShield, "盾牌"},           {CategoryHelmet, "頭盔"},
        {CategoryArmour, "鎧甲"},           {CategoryRing, "戒指"},
        {CategoryAmulet, "護身符"},         {CategoryShoes, "鞋子"},
        {CategoryNecklace, "項鍊"},         {CategoryBracer, "護臂具"},
        {CategoryClothes, "衣服"},          {CategoryBelt, "腰帶"},
        {CategoryMagicMedium, "魔法媒介"},  {CategorySpecialThing, "特殊之物"},
        {CategoryTreasure, "特別之物"},     {CategoryCurePotion, "狀態恢復藥"},
        {CategoryHealPotion, "體力恢復藥"}, {CategoryMagicPotion, "魔力恢復藥"},
        {CategoryFullPotion, "完全恢復藥"}, {CategoryRevival, "復活的藥"},
        {CategoryEnemySearch, "探索敵人之物"}, {CategoryTreasureSearch, "探索寶藏之物"},
        {CategoryTrapSearch, "探索陷阱之物"}, {CategoryKey, "鑰匙"},
        {CategoryLamp, "煤燈"},             {CategoryEmpty, "未登錄道具"},
    };
    ItemRecord record;
    GetItemRecord(record, id);
    out = "";
    for (const auto& word : kWords) {
        if (word.category == record.Category)
            out = word.text;
    }
}

// Works from the equip slot as GetCategoryText does from the category; an id outside the table has
// EquipNone and gets that slot's text.
void CItemCatalog::GetHandsText(CString& out, int id) const
{
    static const struct {
        int slot;
        const char* text;
    } kWords[] = {
        {EquipNone, "不行"},       {EquipNatural, "武器"}, {EquipOneHanded, "單手武器"},
        {EquipTwoHanded, "雙手武器"}, {EquipShield, "盾牌"},  {EquipHelmet, "頭盔"},
        {EquipArmour, "鎧甲"},     {EquipSpecial, "特殊"},
    };
    ItemRecord record;
    GetItemRecord(record, id);
    out = "";
    for (const auto& word : kWords) {
        if (word.slot == record.EquipSlot)
            out = word.text;
    }
}

// Leaves GrowingStoneLevel alone; only the two runs of flags are reset.
void CItemCatalog::ClearPresence()
{
    std::memset(PresenceLow, 0, sizeof PresenceLow);
    std::memset(PresenceHigh, 0, sizeof PresenceHigh);
}

// Ids 272-301 (natural weapons and the masters' copies) have no flag.
void CItemCatalog::SetItemPresent(int id, int flag)
{
    // Id 302 goes to PresenceHigh[0] and 445 to PresenceHigh[143]. Ids in the gap or outside the
    // table are ignored, and the flag is stored as given.
    if (id >= 0 && id < 272)
        PresenceLow[id] = flag;
    else if (id >= 302 && id <= kLastItemId)
        PresenceHigh[id - 302] = flag;
}

// Ids without a flag read as 0, so callers that look for a free item see them as not present.
int CItemCatalog::IsItemPresent(int id) const
{
    if (id >= 0 && id < 272)
        return PresenceLow[id];
    if (id >= 302 && id <= kLastItemId)
        return PresenceHigh[id - 302];
    return 0;
}

// Returns the table's Unique word, which MarkPicked stores as the presence flag; a picked item
// that isn't unique is therefore stored as 0 and can be picked again.
int CItemCatalog::IsUniqueItem(int id) const { return InTable(id) ? Table().records[id].Unique : 0; }
