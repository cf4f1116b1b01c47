// What the item and magic sheets let the player do with a member's items and
// spells, and the battle command their pages write, apart from the windows:
// each refusal is shown through the screen and changes nothing.
#pragma once

#include "battle/battle_types.h"

class CCharRoster;
class CGame;
struct ItemRecord;

// Outside battle: the player may always use his own items; a dead member's
// after the question (which costs the followers' goodwill), a living
// member's when its affinity towards the player is 80 or more or the item is
// consumable.
bool MayUseMemberItem(CGame& game, int member, int slot);
// The player's own items, a dead member's, and a living member's unequipped
// items from an affinity of 80.
bool MayDiscardMemberItem(CGame& game, int member, int slot);
// The player's own spells, and a member's from an affinity of 70.
bool MayCastMemberSpell(CGame& game, int member);

// The member's item in the slot used on the target (-1 none); an item used up
// leaves the bag. Nonzero when it was used up.
int UseMemberItem(CGame& game, int member, int slot, int target);
// The item that was in the member's slot before a use that used it up taken
// out of the bag: the use may have re-sorted it, so the item is found again
// by what it is.
void RemoveUsedUpItem(CCharRoster& roster, int member, int slot, const ItemRecord& item);
// After the question, the member's item in the slot thrown away and the
// requests told; true when it went.
bool DiscardMemberItem(CGame& game, int member, int slot);

// The items an item page lists: how many the battle can use, and how many of
// those are magic media.
struct ListedItemCounts {
    int usable = 0;
    int magic = 0;
};

// The battle command of the player's item page for the chosen slot (-1 none)
// and target; false, with the refusal shown, when there is none.
bool BattleItemCommand(CGame& game, int slot, int target, ListedItemCounts listed, BattleCommand& out);
// The same for the magic page, which lists rows spells.
bool BattleMagicCommand(CGame& game, int slot, int target, int rows, BattleCommand& out);
