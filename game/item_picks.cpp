// Random picks of items for rewards and treasure: rare items by kind, the
// legendary treasures and an item of about a given value.
#include <vector>

#include "base/random.h"
#include "game/item_catalog.h"
#include "game/item_enums.h"
#include "game/item_record.h"

namespace {

const int kLegendaryTreasureIds[10] = {325, 353, 381, 409, 422, 423, 424, 425, 426, 427};

const int kValuePickExclusions[] = {37, 46, 47, 101, 110, 111, 165, 174, 175, 229, 238, 239};

bool IsNation(int nation) { return nation >= 0 && nation < 4; }

bool IsExcludedFromValuePick(int id)
{
    for (int excluded : kValuePickExclusions) {
        if (excluded == id)
            return true;
    }
    return false;
}

// Draws of a special thing: a nation's block may hold none of category 70,
// so the draws are bounded and a scan in id order decides after them.
constexpr int kTreasureDraws = 32;

}  // namespace

int CItemCatalog::MarkPicked(int id)
{
    if (id != -1)
        SetItemPresent(id, IsUniqueItem(id));
    return id;
}

// Kind 2: one of the five legendary items that isn't in the world.
int CItemCatalog::PickLegendaryItem()
{
    for (int draw = 0; draw < 5; ++draw) {
        const int id = RandomRange(256, 260);
        if (!IsItemPresent(id))
            return id;
    }
    return -1;
}

// Kind 1: a nation's rare equipment, or (one time in five, or when none is
// free) one of its rare things of the second block.
int CItemCatalog::PickRareEquipment(int nation)
{
    int found = -1;
    for (int draw = 0; draw < 5 && found == -1; ++draw) {
        const int id = nation * 64 + RandomRange(56, 62);
        if (!IsItemPresent(id))
            found = id;
    }
    if (found != -1 && RandomRange(0, 4) != 0)
        return found;
    for (int draw = 0; draw < 6; ++draw) {
        const int id = 302 + nation * 28 + RandomRange(16, 23);
        if (!IsItemPresent(id))
            return id;
    }
    return -1;
}

// Kind 0: a special thing (category 70) of the nation's block, present or not.
int CItemCatalog::PickRareTreasure(int nation)
{
    ItemRecord record;
    for (int draw = 0; draw < kTreasureDraws; ++draw) {
        const int id = nation * 64 + RandomRange(48, 55);
        GetItemRecord(record, id);
        if (record.Category == CategoryTreasure)
            return id;
    }
    for (int id = nation * 64 + 48; id <= nation * 64 + 55; ++id) {
        GetItemRecord(record, id);
        if (record.Category == CategoryTreasure)
            return id;
    }
    return -1;
}

int CItemCatalog::PickRareItem(int nation, int kind, int fallback)
{
    if (kind < 0 || kind > 2)
        return -1;
    if (kind == 2) {
        const int id = PickLegendaryItem();
        if (id != -1 || !fallback)
            return MarkPicked(id);
    }
    // Kinds 1 and 0 draw from the nation's blocks; there are four nations.
    if (!IsNation(nation))
        return -1;
    if (kind >= 1) {
        const int id = PickRareEquipment(nation);
        if (id != -1 || !fallback)
            return MarkPicked(id);
    }
    return MarkPicked(PickRareTreasure(nation));
}

int CItemCatalog::PickLegendaryTreasure()
{
    const int id = kLegendaryTreasureIds[RandomRange(0, 9)];
    if (IsItemPresent(id))
        return -1;
    return MarkPicked(id);
}

int CItemCatalog::PickItemByValue(int nation, int value) const
{
    if (!IsNation(nation))
        return -1;
    const long long low = value;
    const long long high = static_cast<long long>(value) * 12 / 10;
    std::vector<int> candidates;
    auto consider = [&](int id) {
        if (IsUniqueItem(id))
            return;
        const long long price = GetItemPrice(id);
        if (price >= low && price <= high)
            candidates.push_back(id);
    };
    for (int id = nation * 64; id < nation * 64 + 64; ++id) {
        if (!IsExcludedFromValuePick(id))
            consider(id);
    }
    for (int id = 302 + nation * 28; id < 302 + nation * 28 + 28; ++id)
        consider(id);
    if (candidates.empty())
        return -1;
    return candidates[RandomRange(0, static_cast<int>(candidates.size()) - 1)];
}
