/*
 * Decides and carries out each hand-over between the player and a follower, with its messages.
 * Both item functions settle room and permission first, then add the item to the receiver, remove
 * it from the giver and let the follower equip itself anew. They return true only after the move,
 * so the caller knows when its lists are out of date. Affinity links the functions: TakeThreshold
 * sets how much is needed, while refusals, some gifts and taking from a body change it.
 */
#include "dialogs/give_rules.h"

#include "adventure/scenario_manager.h"
#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_enums.h"
#include "game/item_record.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/cstring.h"

namespace {

constexpr int kRing = 421;
constexpr int kMastersOrbs[] = {261, 262, 263};

bool IsDead(const CharRecord& record) { return (record.Flags & CharFlagDead) != 0; }
bool HasStateBit(const CharRecord& record) { return (record.Flags & CharFlagStateBits) != 0; }
bool CastsSpells(int cls) { return cls == ClassMagic || cls == ClassPriest; }

// Whether the follower hands the item over: a consumable always, anything
// else when its affinity towards the player reaches the threshold; never
// with a state bit.
bool FollowerAgrees(CGame& game, int follower, int slot)
{
    const CCharRoster& roster = *game.m_pRoster;
    const CharRecord& record = roster.Record(follower);
    // The consumable test comes first, so TakeThreshold, which draws random numbers, is not called
    // for a consumable. The state bits override either reason to agree.
    const bool granted = game.m_pItems->IsConsumable(record.Items[slot].Id) ||
                         record.Affinity[roster.PlayerIndex] >= TakeThreshold(game, follower, slot);
    return granted && !HasStateBit(record);
}

// The follower's answer to a gift on its birthday, or to the ring.
void AnswerGift(CGame& game, int follower, const ItemRecord& item)
{
    CCharRoster& roster = *game.m_pRoster;
    const int player = roster.PlayerIndex;
    const CString playerName = roster.GetName(player);
    const CString followerName = roster.GetName(follower);
    int month = 0;
    int day = 0;
    roster.GetBirthday(month, day, follower);
    // The birthday is tested first, so a ring given that day gets the birthday answer only. The
    // price must exceed 1000 to raise affinity: at exactly 1000 the follower just says thanks.
    if (month == game.m_pWorld->Date.Month && day == game.m_pWorld->Date.Day) {
        ShowMessage(followerName + "，生日快樂。這是我送你的禮物。", playerName);
        ShowMessage(playerName + "，謝謝! ", followerName);
        if (item.Price > 1000) roster.ChangeAffinity(follower, player, 5);
        return;
    }
    if (item.Id != kRing) return;
    ShowMessage(followerName + "，這光輝給你．．．", playerName);
    if (roster.Record(follower).Sex == roster.Record(player).Sex) {
        ShowMessage("．．．．?", followerName);
        roster.ChangeAffinity(follower, player, -2);
    } else {
        ShowMessage(playerName + "，謝謝!", followerName);
        roster.ChangeAffinity(follower, player, 5);
    }
}

}  // namespace

// Starts at 10 and adds a random amount for each reason to keep the item, so two calls for the
// same item can differ. A worn item costing 2000, usable, not unique and no magic medium, held by
// a follower with 800 gold, could draw 40, 30, 20 and 35: 10 + 40 + 30 + 20 + 35 = 135. With no
// such reason the result is 10.
int TakeThreshold(CGame& game, int follower, int slot)
{
    const CCharRoster& roster = *game.m_pRoster;
    const CItemCatalog& items = *game.m_pItems;
    const CharRecord& record = roster.Record(follower);
    const ItemRecord& item = record.Items[slot];
    const bool medium = item.Category == CategoryMagicMedium;
    int threshold = 10;
    // This assigns, with the base of 10 in the sum, while the second class adds to it; in the
    // reverse order the second class's draw would be lost.
    if (medium && CastsSpells(record.FirstClass)) threshold = RandomRange(20, 30) + 10;
    if (medium && CastsSpells(record.SecondClass)) threshold += RandomRange(5, 15);
    if (items.GetItemPrice(item.Id) > 1500) threshold += RandomRange(30, 60);
    if (roster.IsSlotEquipped(follower, slot)) {
        if (record.Gold < 5000) threshold += RandomRange(25, 55);
        threshold += RandomRange(15, 35);
    }
    if (items.IsUniqueItem(item.Id)) threshold += RandomRange(30, 50);
    if (roster.CanUseItem(follower, item.Id)) threshold += RandomRange(30, 40);
    return threshold;
}

bool TakeFromFollower(CGame& game, int follower, int slot)
{
    CCharRoster& roster = *game.m_pRoster;
    const int player = roster.PlayerIndex;
    if (roster.FindFreeItemSlot(player) == -1) {
        ShowCannotAddMore();
        return false;
    }
    const CharRecord& record = roster.Record(follower);
    const bool dead = IsDead(record);
    bool granted = false;
    if (dead && AskYesNo("要從屍体取走道具嗎？")) {
        roster.ChangeCompanionsAffinity(player, -8);
        granted = true;
    } else {
        granted = FollowerAgrees(game, follower, slot);
    }
    if (!granted) {
        if (!dead) ShowMessage("被拒絕了。", "確定");
        // A refusal lowers the affinity that the next request is measured against.
        roster.ChangeAffinity(follower, player, -3);
        return false;
    }
    const ItemRecord item = record.Items[slot];
    // Adding before removing relies on the free slot checked at the start.
    roster.AddItem(player, item, 0);
    roster.RemoveItemAt(follower, slot);
    if (!dead) ShowMessage("讓給我了。", "確定");
    // The follower may just have lost something it was wearing.
    if (!dead && !HasStateBit(record)) roster.AutoEquip(follower);
    return true;
}

bool GiveToFollower(CGame& game, int follower, int slot)
{
    CCharRoster& roster = *game.m_pRoster;
    const int player = roster.PlayerIndex;
    const ItemRecord item = roster.Record(player).Items[slot];
    // Room is only made once the gift is certain, so that a gift cancelled
    // throws nothing of the follower's away.
    const bool full = roster.FindFreeItemSlot(follower) == -1;
    if (full && !roster.CanMakeRoomForItem(follower, item.Id)) {
        ShowCannotAddMore();
        return false;
    }
    for (int orb : kMastersOrbs) {
        if (item.Id == orb) {
            ShowMessage("高手證明書不能給。", "確定");
            return false;
        }
    }
    // This is a notice only; the player can still go on and give the item away.
    if (game.m_pScenarios && game.m_pScenarios->IsRequestedItem(player, item.Id))
        ShowInfoBox("這個道具是有關劇本的道具", "確定");
    if (!AskYesNo("交付也沒關係嗎？")) return false;
    // The free slot is looked up again after making room, since AddItem below relies on one.
    if (full && (!roster.MakeRoomForItem(follower, item.Id) || roster.FindFreeItemSlot(follower) == -1)) {
        ShowCannotAddMore();
        return false;
    }
    const CharRecord& record = roster.Record(follower);
    if (!IsDead(record)) AnswerGift(game, follower, item);
    roster.AddItem(follower, item, 0);
    roster.RemoveItemAt(player, slot);
    if (!IsDead(record) && !HasStateBit(record)) roster.AutoEquip(follower);
    return true;
}

// Both checks come before either purse is touched, so a refusal leaves both unchanged. The
// follower's total is summed as long long, so a large amount cannot wrap round and slip under the
// cap.
bool GiveGoldToFollower(CGame& game, int follower, unsigned amount)
{
    CCharRoster& roster = *game.m_pRoster;
    const int player = roster.PlayerIndex;
    if (static_cast<unsigned>(roster.GetGold(player)) < amount) {
        ShowNotEnoughMoney();
        return false;
    }
    // A purse never passes the roster's cap: the follower refuses and the
    // player keeps his gold.
    if (static_cast<long long>(roster.GetGold(follower)) + amount > CCharRoster::kMaxGold) {
        ShowInfoBox("不能再帶了。", "確定");
        return false;
    }
    roster.PayGold(player, static_cast<int>(amount));
    roster.ReceiveGold(follower, static_cast<int>(amount));
    return true;
}
