// The temple's services: revival of the dead and donations.
#include "adventure/dungeon.h"
#include "adventure/town_manager.h"
#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/game_sounds.h"
#include "game/item_catalog.h"
#include "game/item_enums.h"
#include "game/item_record.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/cstring.h"

namespace {

// The relic of revival of each nation (category 120, nation word = nation).
constexpr int kRevivalRelics[kNationCount] = {47, 111, 175, 239};
// The category alone does not tell the four relics apart, so the search also compares the item's
// nation with the town's.
constexpr int kRevivalRelicCategory = 120;
constexpr int kRevivalFee = 10000;

// Hides the relic in a free treasure box of a dungeon near the town, or near
// a random town when the town has none; -1 when it was not hidden (no
// dungeon, or no free box in the one drawn).
int HideRelic(int town, int relic)
{
    CGame& game = *GetGame();
    int dungeon = game.m_pTowns->PickTownDungeon(town);
    // Redraws among towns 0 to 15 only while no dungeon was found; the limit ends the loop if none
    // of them has one.
    for (int draw = 0; dungeon == -1 && draw < 1000; ++draw)
        dungeon = game.m_pTowns->PickTownDungeon(RandomRange(0, 15));
    if (dungeon == -1)
        return -1;
    return game.m_pDungeon->PlaceInTreasureBox(dungeon, relic, 0) ? dungeon : -1;
}

}  // namespace

// True only when the dead character was revived. The player carries the relic and pays, whoever is
// dead. Without the relic of the town's nation, the visit only tells what is needed and may hide
// one in a dungeon.
bool CCharRoster::ReviveAtTemple(int town, int dead)
{
    if (!(Record(dead).Flags & CharFlagDead) || PlayerIndex == -1)
        return false;
    CGame& game = *GetGame();
    const int nation = game.m_pTowns->GetTownNation(town);
    if (nation < 0 || nation >= kNationCount)
        return false;
    const CharRecord& player = Record(PlayerIndex);
    int relicSlot = -1;
    for (int slot = 0; slot < kCarriedSlots && relicSlot == -1; ++slot) {
        const ItemRecord& item = player.Items[slot];
        if (item.Id != -1 && item.Category == kRevivalRelicCategory && item.Nation == nation)
            relicSlot = slot;
    }
    if (relicSlot != -1) {
        CString fee;
        fee.Format("復活的費用是%dG", kRevivalFee);
        ShowMessage(fee, "確定");
        // With too little gold the question is not even asked. Either way out leaves relic and
        // purse untouched.
        if (player.Gold < kRevivalFee || !AskYesNo("要使之復活嗎？"))
            return false;
        PlayGameEffect(858);
        RemoveItemAt(PlayerIndex, relicSlot);
        PayGold(PlayerIndex, kRevivalFee);
        RecoverFromCollapse(dead);
        ShiftAlignment(dead, 100, 100);
        Screen().RefreshWindows(UPDATE_STATE);
        return true;
    }
    const int relic = kRevivalRelics[nation];
    CString name;
    game.m_pItems->GetItemName(name, relic);
    CString text;
    text.Format("要復活必須有%s。", static_cast<const char*>(name));
    ShowMessage(text, "僧侶");
    // A new relic is hidden only when none is present yet, which keeps repeated visits from adding
    // more.
    if (!game.m_pItems->IsItemPresent(relic)) {
        const int dungeon = HideRelic(town, relic);
        if (dungeon != -1) {
            CString where;
            where.Format("%s聽說%s那個地方好像有......", static_cast<const char*>(text),
                         static_cast<const char*>(CDungeon::GetDungeonName(dungeon)));
            ShowMessage(where, "僧侶");
        }
    }
    return false;
}

// The full amount is paid, but its effects come in whole steps: 1250 gold moves the trend by 12
// and the owner's influence by 1.
bool CCharRoster::Donate(int town, int donor, unsigned amount)
{
    if (static_cast<unsigned>(Record(donor).Gold) < amount) {
        ShowNotEnoughMoney();
        return false;
    }
    CGame& game = *GetGame();
    PayGold(donor, static_cast<int>(amount));
    const int step = static_cast<int>(amount / 100);
    const int nation = game.m_pTowns->GetTownNation(town);
    // Nations 0 and 1 pull the order trend in opposite directions, and 2 and 3 do the same with
    // the good trend.
    switch (nation) {
    case 0:
        game.m_pWorld->AddOrderTrend(step);
        break;
    case 1:
        game.m_pWorld->AddOrderTrend(-step);
        break;
    case 2:
        game.m_pWorld->AddGoodTrend(step);
        break;
    case 3:
        game.m_pWorld->AddGoodTrend(-step);
        break;
    default:
        break;
    }
    // The donor's own alignment moves only from 500 gold: 499 gives step 4 and still shifts the
    // world's trend.
    if (step >= 5 && nation >= 0 && nation < kNationCount)
        RaiseAlignment(donor, nation);
    game.m_pTowns->AddOwnerInfluence(town, static_cast<int>(amount / 1000));
    if (step >= 5)
        Screen().RefreshWindows(UPDATE_STATE);
    return true;
}
