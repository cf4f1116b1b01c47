// Theft: from a shop's counter and from another character's bag.
#include "adventure/scenario_manager.h"
#include "adventure/town_manager.h"
#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/game_sounds.h"
#include "game/item_catalog.h"
#include "game/item_enums.h"
#include "game/item_record.h"
#include "game/screen.h"
#include "platform/cstring.h"
#include "resources/roster_speech_lines.h"

namespace {

// By class 0-9: success when a roll 0-100 is at most the first value;
// otherwise caught when a second roll is at most the second.
constexpr int kTheftSuccess[10] = {1, 5, 10, 15, 20, 25, 30, 40, 50, 60};
// Counts only after the success roll has failed. In class 0 the theft succeeds on rolls 0 and 1,
// and a failed one is noticed on rolls 0 to 50.
constexpr int kTheftCaught[10] = {50, 48, 46, 44, 42, 40, 38, 36, 34, 32};

// The event of the town guards attacking a caught shoplifter.
constexpr int kTownGuardsEvent = 900;

bool IsAlwaysCaught(int id) { return id >= 261 && id <= 263; }

}  // namespace

// Returns 2 for a successful theft, 1 for a failure that is noticed and 0 for one that is not;
// Shoplift and StealFrom both branch on these values.
int CCharRoster::RollTheftOutcome(int thief, ItemRecord item)
{
    const CItemCatalog& items = *GetGame()->m_pItems;
    int effective[4];
    GetEffectiveAbilities(effective, thief);
    // Agility 73 starts in class 7; a unique item lowers that to 5 and a price of 500 raises it to
    // 6, so a roll up to 30 succeeds and otherwise one up to 38 is noticed.
    int cls = effective[AbilityAgility] / 10;
    const int price = items.ComputePrice(item);
    if (items.IsUniqueItem(item.Id))
        cls -= 2;
    // Prices from 1000 to 9999 leave the class as it is.
    if (price < 100)
        cls += 2;
    else if (price < 1000)
        cls += 1;
    else if (price >= 10000)
        cls -= 1;
    // The adjustments can leave the tables' range: agility 95 with an item under 100 reaches 11
    // and is brought back to 9.
    cls = cls < 0 ? 0 : cls > 9 ? 9 : cls;
    int outcome = 0;
    if (RandomRange(0, 100) <= kTheftSuccess[cls])
        outcome = 2;
    else if (RandomRange(0, 100) <= kTheftCaught[cls])
        outcome = 1;
    // Overrides even a successful roll for these ids.
    return IsAlwaysCaught(item.Id) ? 1 : outcome;
}

bool CCharRoster::Shoplift(int town, int shopKind, int thief, ItemRecord item)
{
    CGame& game = *GetGame();
    bool stolen = false;
    // Tested before the roll, so that a stolen item has a slot to go to; a full bag ends the
    // attempt without any risk of being caught.
    if (FindFreeItemSlot(thief) == -1) {
        ShowCannotAddMore();
    } else {
        const int outcome = RollTheftOutcome(thief, item);
        if (outcome != 2) {
            ShowMessage("竊取失敗！", "確定");
        }
        if (outcome == 1) {
            ShowMessage("而且還被發現了！", "確定");
            ShowMessage(resources::ShopkeeperLines[RandomRange(0, 5)], "店主人");
            // The last value is five times the one StealFrom passes for a theft from a character.
            game.m_pTowns->SetWanted(town, 1, 1825);
            PostPendingEvent(kTownGuardsEvent, 0);
        } else if (outcome == 2) {
            AddItem(thief, item, 0);
            // Only a unique item is taken out of the shop's stock; other goods stay on sale after
            // the theft.
            if (game.m_pItems->IsUniqueItem(item.Id))
                game.m_pTowns->RemoveShopItem(town, shopKind, item.Id);
            PlayGameEffect(954);
            CString name;
            game.m_pItems->FormatItemName(name, item);
            CString text;
            text.Format("%s被偷了！", static_cast<const char*>(name));
            ShowMessage(text, "確定");
            stolen = true;
        }
    }
    // Done after every attempt, also after a failed one or one stopped by a full bag.
    ShiftAlignment(thief, 0, 0);
    game.m_pScenarios->CheckAllAccomplished();
    Screen().RefreshWindows(UPDATE_STATE);
    return stolen;
}

bool CCharRoster::ShopliftById(int town, int shopKind, int thief, int id)
{
    ItemRecord item;
    GetGame()->m_pItems->GetItemRecord(item, id);
    // An id of -1 in the fetched record means there is nothing to steal, so no roll, message or
    // closing update takes place.
    if (item.Id == -1)
        return false;
    return Shoplift(town, shopKind, thief, item);
}

int CCharRoster::StealFrom(int thief, int victim, int slot)
{
    CGame& game = *GetGame();
    int stolen = 0;
    if (FindFreeItemSlot(thief) == -1) {
        // A slot out of range or empty matches neither branch: nothing is said and 0 is returned.
        // The range is tested first because the same condition then indexes Items.
        ShowCannotAddMore();
    } else if (slot >= 0 && slot < kCarriedSlots && Record(victim).Items[slot].Id != -1) {
        // Kept as a copy, since RemoveItemAt changes the victim's bag before the item is added to
        // the thief's and named in the message.
        const ItemRecord item = Record(victim).Items[slot];
        int outcome = 0;
        // An equipped item is noticed outright on rolls 11 to 100; only rolls 0 to 10 go on to the
        // ordinary theft roll.
        if (IsSlotEquipped(victim, slot) && RandomRange(0, 100) > 10)
            outcome = 1;
        else
            outcome = RollTheftOutcome(thief, item);
        if (outcome != 2)
            ShowMessage("竊取失敗了。", "確定");
        if (outcome == 1) {
            ShowMessage("而且還被發現了！", "確定");
            // A thief whose CurrentTown is not a valid town index is not made wanted anywhere.
            const int town = Record(thief).CurrentTown;
            if (town >= 0 && town < kTownCount)
                game.m_pTowns->SetWanted(town, 1, 365);
            if (PlayerIndex != -1) {
                ChangeAffinity(victim, PlayerIndex, -50);
                if (IsFamily(victim, PlayerIndex))
                    BreakWithFamily(PlayerIndex, victim);
            }
            // The victim's roster index serves as the event number here, where a caught shoplifter
            // posts kTownGuardsEvent.
            PostPendingEvent(victim, 0);
        } else if (outcome == 2) {
            RemoveItemAt(victim, slot);
            AddItem(thief, item, 0);
            PlayGameEffect(954);
            CString name;
            game.m_pItems->FormatItemName(name, item);
            CString text;
            text.Format("偷到%s了！", static_cast<const char*>(name));
            ShowMessage(text, "確定");
            stolen = 1;
        }
    }
    ShiftAlignment(thief, 0, 0);
    game.m_pScenarios->CheckAllAccomplished();
    Screen().RefreshWindows(UPDATE_STATE);
    return stolen;
}
