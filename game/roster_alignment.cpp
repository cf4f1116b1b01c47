// The player's alignment shifts and what they mean for the items he wears,
// and the values that an alignment or a magic defence bends.
#include <cstdint>

#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_enums.h"
#include "game/item_record.h"
#include "game/screen.h"
#include "platform/cstring.h"

namespace {

// A bent amount is never 0: it keeps at least 1 in the amount's sign.
int NotZero(long long result, int amount)
{
    // Integer division can shrink a small amount to 0, for example 1 - 1 * 30 / 100 stays 1 but 1
    // - 1 * 100 / 100 would vanish. An amount of 0 counts with the negative ones and gives -1.
    if (result == 0)
        return amount <= 0 ? -1 : 1;
    return static_cast<int>(result);
}

}  // namespace

void CCharRoster::ShiftAlignment(int index, int targetOrder, int targetGood)
{
    // Only the player's alignment moves. The test for -1 covers the time when PlayerIndex itself
    // is -1, which would otherwise match and index the roster with it.
    if (index != PlayerIndex || index == -1)
        return;
    // Both limits are drawn once and shared by the two axes.
    const int up = RandomRange(5, 10);
    const int down = -RandomRange(5, 10);
    int32_t* alignment = Record(index).Alignment;
    auto shift = [&](int value, int target) {
        if (target == -1)
            return;
        // Moves a third of the way to the target, within the drawn limits: from 40 towards 100 the
        // third is 20, cut to 5-10; from 40 towards 46 it is 2. A gap below 3 moves nothing.
        int f = (target - alignment[value]) / 3;
        f = f < down ? down : f > up ? up : f;
        alignment[value] += f;
        // Values lie in opposed pairs, so flipping the lowest bit finds the partner, and the
        // pair's sum is kept.
        alignment[value ^ 1] -= f;  // its opposite
    };
    shift(AlignOrder, targetOrder);
    shift(AlignGood, targetGood);
    // Items marked virtuous depend on order and good, so a shift can make worn ones unusable.
    UnequipForbiddenItems(index);
}

void CCharRoster::RaiseAlignment(int index, int value)
{
    if (index != PlayerIndex || index == -1 || value < AlignOrder || value > AlignEvil)
        return;
    int32_t* alignment = Record(index).Alignment;
    if (alignment[value] < 100)
        ++alignment[value];
    // The partner is set from the new value rather than lowered by one, so the pair adds up to 100
    // even if it did not before.
    alignment[value ^ 1] = 100 - alignment[value];
    UnequipForbiddenItems(index);
}

void CCharRoster::UnequipForbiddenItems(int index)
{
    // Indexed by equipment position, so the order here must follow the Pos values.
    static const int kWords[5] = {EquipNatural, EquipShield, EquipHelmet, EquipArmour, EquipSpecial};
    const CItemCatalog& items = *GetGame()->m_pItems;
    for (int position = PosWeapon; position <= PosSpecial; ++position) {
        const int slot = Record(index).Equipment[position];
        if (slot < 0 || slot >= kCarriedSlots)
            continue;
        // A copy, so the messages can still name the item after UnequipSlot has run.
        const ItemRecord item = Record(index).Items[slot];
        // Asks by id, so the catalogue's usage bits decide; in a carried copy Flags holds another
        // mark.
        if (item.Id == -1 || items.CanCharacterUse(item.Id, index))
            continue;
        UnequipSlot(index, kWords[position]);
        CString name;
        items.FormatItemName(name, item);
        CString text;
        text.Format("你所配備的%s突然增加重量，已經超過能負荷的重量了。", name.GetString());
        ShowMessage(text, "確定");
        text.Format("丟掉的話%s就恢復原來的重量，但是會失去光輝．．．。", name.GetString());
        ShowMessage(text, "確定");
    }
}

int CCharRoster::ApplyAlignmentBias(int index, int value, int amount, int favourHigh) const
{
    const long long v = value >= AlignOrder && value <= AlignEvil ? Record(index).Alignment[value] : 50;
    // The distance from 50 acts as a percentage: value 80 and amount 50 give 65 when high is
    // favoured, 35 when not. An unknown value counts as 50 and changes nothing.
    const long long bias = favourHigh ? v - 50 : 50 - v;
    return NotZero(amount + amount * bias / 100, amount);
}

int CCharRoster::ApplyMagicDefence(int index, int kind, int amount) const
{
    const long long defence = kind >= 0 && kind < 4 ? Record(index).MagicDefence[kind] : 0;
    return NotZero(amount - amount * defence / 100, amount);
}

// A nation block by the alignment's weights (they add up to 200); -1 when
// the draw falls beyond a damaged record's values.
int CCharRoster::PickAlignmentWeighted(int order, int chaos, int good, int evil)
{
    // The weights are laid end to end: with 60, 40, 70 and 30 a draw of 120 passes 60 and 100 and
    // stops below 170, giving 2.
    const long long r = RandomRange(0, 199);
    long long bound = order;
    if (r < bound)
        return 0;
    bound += chaos;
    if (r < bound)
        return 1;
    bound += good;
    if (r < bound)
        return 2;
    bound += evil;
    if (r < bound)
        return 3;
    return -1;
}
