// The sharing out of the won-items pool, without its window: the item
// chosen by its name, claimed by the player (contested by the followers who
// could use it), or left to a follower, handed over, and the end of the
// share-out once the pool is empty. CDivideDlg works it from its list and
// buttons.
#pragma once

#include "platform/cstring.h"

class CCharRoster;

// A member takes part in a share-out while alive and without a state bit.
bool IsFitToShare(const CCharRoster& roster, int index);
// The crowns, relics and masters' orbs, which always go to the player.
bool IsUncontestedItem(int id);
// The first pool slot holding the id emptied.
void TakeFirstWonItem(int id);
// Whether the player's bag has room for the item, after sorting it out
// when it is full and the player wants to; "放棄。" when the player gives
// the item up.
bool PlayerMakesRoomFor(const CString& itemName);

class CLootShare {
public:
    CLootShare();

    // The id of the first pool slot whose display name is the text; the
    // selection stays as it was when no slot has it.
    void SelectByName(const CString& text);
    // "決定": the selected item to the player, unless followers who could
    // use and carry it contest it; then the card game's prize is set and
    // true returned (the caller opens the game).
    bool Claim();
    // "不參加": the selected item to a random follower who can carry and use
    // it, or, with none, to the player or to nobody as the player says.
    void StayOut();
    // The selected item to the receiver (-1: thrown away), out of the pool.
    void HandOverItem(int receiver);
    // With the pool empty: the share-out is no longer required, the
    // followers re-equip themselves, and true.
    static bool FinishIfPoolEmpty();

    int m_nSelectedId = -1;
    int m_Candidates[6];  // followers who may be given an item, -1 empty
};
