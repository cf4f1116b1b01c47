// Prices, the costs of strengthening and enhancing, the two improvements
// themselves and the attack and defence they add.
#include <climits>
#include <cstdint>

#include "game/item_catalog.h"
#include "game/item_record.h"

namespace {

// T(n) = n (n + 1) / 2 for n = 0-10.
const int kTriangularTable[11] = {0, 1, 3, 6, 10, 15, 21, 28, 36, 45, 55};

// Limits n to 0-10 before the lookup, so a level from a damaged record still reads inside the
// table: -3 gives 0 and 14 gives 55.
int Triangular(long long n) { return kTriangularTable[n < 0 ? 0 : n > 10 ? 10 : n]; }

// Sums are worked out in 64 bits and held at the int limits here, so a huge price stays huge
// instead of wrapping to a negative one.
int ToInt(long long value) { return static_cast<int>(value > INT_MAX ? INT_MAX : value < INT_MIN ? INT_MIN : value); }

// Enhancement kinds come in opposed pairs: 0 with 1, 2 with 3.
int Opposite(int kind) { return kind ^ 1; }

bool IsEnhancementKind(int kind) { return kind >= 0 && kind < 4; }

}  // namespace

int CItemCatalog::ComputePrice(const ItemRecord& record) const
{
    const long long base = record.Price;
    // The count starts at 2, so 8 points of enhancement already reach the first step of ten.
    long long enhancements = 2;
    for (int32_t value : record.Enhancement)
        enhancements += value;
    if (enhancements > 100)
        enhancements = 100;
    // Both shares are divided first and lose their remainder, so a base below 20 gains nothing
    // from strengthening. With base 1000, level 3 and 18 points: 1000 + 6 * 50 + 3 * 100 = 1600.
    return ToInt(base + Triangular(record.StrengthenLevel) * (base / 20) + Triangular(enhancements / 10) * (base / 10));
}

int CItemCatalog::GetStrengthenCost(const ItemRecord& record) const
{
    if (record.StrengthenLevel >= record.StrengthenMax)
        return 0;
    // Each level costs more than the last: at price 500, going from level 2 to 3 costs 3 * 100 =
    // 300.
    return ToInt((static_cast<long long>(record.StrengthenLevel) + 1) * (record.Price / 5));
}

int CItemCatalog::GetEnhanceCost(const ItemRecord& record, int kind) const
{
    // The kind is tested first because it indexes both arrays.
    if (!IsEnhancementKind(kind) || record.Enhancement[kind] >= record.EnhancementMax[kind])
        return 0;
    return ToInt((static_cast<long long>(record.Enhancement[kind]) + 1) * (record.Price / 10));
}

bool CItemCatalog::StrengthenItem(ItemRecord& record) const
{
    if (record.Id == -1 || record.StrengthenLevel >= record.StrengthenMax)
        return false;
    ItemRecord original;
    GetItemRecord(original, record.Id);
    ++record.StrengthenLevel;
    // Condition is set from the item's catalogue record plus one, whatever wear the carried copy
    // had. No gold is taken here.
    record.Condition = original.Condition + 1;
    return true;
}

bool CItemCatalog::EnhanceItem(ItemRecord& record, int kind) const
{
    if (record.Id == -1 || !IsEnhancementKind(kind) || record.Enhancement[kind] >= record.EnhancementMax[kind])
        return false;
    ItemRecord original;
    GetItemRecord(original, record.Id);
    ++record.Enhancement[kind];
    int32_t& opposite = record.Enhancement[Opposite(kind)];
    // The opposed kind loses 2 but never drops below 0: 5 becomes 3, and 1 becomes 0.
    opposite = opposite > 2 ? opposite - 2 : 0;
    record.Condition = original.Condition + 1;
    return true;
}

int CItemCatalog::GetAttackPower(const ItemRecord& record) const
{
    // An item without attack power gains none from its level; otherwise 40 at level 3 gives 55.
    if (record.AttackPower <= 0)
        return record.AttackPower;
    return ToInt(record.AttackPower + 5LL * record.StrengthenLevel);
}

int CItemCatalog::GetDefencePower(const ItemRecord& record) const
{
    if (record.DefencePower <= 0)
        return record.DefencePower;
    return ToInt(record.DefencePower + 2LL * record.StrengthenLevel);
}
