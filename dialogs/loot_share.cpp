/*
 * Hands out the world's won items one at a time. SelectByName sets m_nSelectedId; Claim or StayOut
 * then settles who gets the item, and HandOverItem gives it or drops it and takes it out of the
 * pool. When Claim returns true nothing has been handed over: the prize is set and the item waits
 * in the pool until the contest is decided. FinishIfPoolEmpty closes the share-out once no won
 * item is left.
 */
#include "dialogs/loot_share.h"

#include "adventure/scenario_manager.h"
#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_record.h"
#include "game/party_record.h"
#include "game/screen.h"
#include "game/world.h"

namespace {

constexpr int kUncontested[] = {46, 110, 174, 238, 47, 111, 175, 239, 261, 262, 263};

CCharRoster& Roster() { return *GetGame()->m_pRoster; }
CWorld& World() { return *GetGame()->m_pWorld; }

PartyRecord PlayerParty()
{
    PartyRecord party;
    Roster().GetPlayerParty(party);
    return party;
}

// Counts the occupied places, the player's own included, so a result of 1 means there are no
// followers.
int MemberCount(const PartyRecord& party)
{
    int count = 0;
    for (int member : party.Members) count += member != -1;
    return count;
}

}  // namespace

bool IsFitToShare(const CCharRoster& roster, int index)
{
    const int flags = roster.Record(index).Flags;
    return !(flags & CharFlagDead) && !(flags & CharFlagStateBits);
}

bool IsUncontestedItem(int id)
{
    for (int uncontested : kUncontested)
        if (id == uncontested) return true;
    return false;
}

CLootShare::CLootShare()
{
    for (int& candidate : m_Candidates) candidate = -1;
}

void CLootShare::SelectByName(const CString& text)
{
    const CItemCatalog& items = *GetGame()->m_pItems;
    for (int slot = 0; slot < 256; ++slot) {
        ItemRecord item;
        World().GetWonItem(item, slot);
        if (item.Id == -1) continue;
        CString name;
        items.FormatItemName(name, item);
        // Only the text is known, so each pool item's name is formatted again and compared. Of
        // items with the same display name the first slot decides.
        if (name == text) {
            m_nSelectedId = item.Id;
            return;
        }
    }
}

bool CLootShare::Claim()
{
    CCharRoster& roster = Roster();
    const PartyRecord party = PlayerParty();
    const int id = m_nSelectedId;
    int contenders = 0;
    // Only the room is tested here: a follower gives up nothing unless it
    // wins the item.
    for (int position = 1; position < 6; ++position) {
        const int member = party.Members[position];
        if (member == -1) continue;
        // The three tests must hold together; a follower who could use the item but is dead or has
        // a state bit is no contender.
        if (roster.CanMakeRoomForItem(member, id) && roster.CanUseItem(member, id) == 1 && IsFitToShare(roster, member))
            ++contenders;
    }
    const CScenarioManager* scenarios = GetGame()->m_pScenarios;
    // An item the player has been asked to bring goes to him without a contest. Without a scenario
    // manager only the id list counts.
    const bool noContest =
        (scenarios && scenarios->IsRequestedItem(roster.PlayerIndex, id)) || IsUncontestedItem(id);
    if (contenders == 0 || noContest) {
        HandOverItem(roster.PlayerIndex);
        // False tells the caller that the matter is settled and no card game is to be opened.
        return false;
    }
    roster.SetBlackJackPrize(id);
    return true;
}

void CLootShare::StayOut()
{
    CCharRoster& roster = Roster();
    const PartyRecord party = PlayerParty();
    // Without a selection, or with the player alone, nothing happens and the pool keeps the item.
    if (m_nSelectedId == -1 || MemberCount(party) <= 1) return;
    for (int& candidate : m_Candidates) candidate = -1;
    int count = 0;
    for (int position = 1; position < 6; ++position) {
        const int member = party.Members[position];
        if (member == -1) continue;
        // Claim accepts a bag in which room can be made; here a slot must be free already, because
        // HandOverItem adds an item to a follower's bag without making room first.
        if (roster.FindFreeItemSlot(member) != -1 && roster.CanUseItem(member, m_nSelectedId) == 1 &&
            IsFitToShare(roster, member))
            m_Candidates[count++] = member;
    }
    int receiver;
    if (count == 0) {
        ShowMessage("沒有人爭奪道具", "確定");
        // On a no the receiver is -1 and the item is thrown away.
        receiver = AskYesNo("自己取得嗎？") ? roster.PlayerIndex : -1;
    } else {
        // Candidates are packed from the front, so with three of them the draw is over indexes 0
        // to 2.
        receiver = m_Candidates[RandomRange(0, count - 1)];
    }
    HandOverItem(receiver);
}

void CLootShare::HandOverItem(int receiver)
{
    CCharRoster& roster = Roster();
    const int id = m_nSelectedId;
    CString item;
    GetGame()->m_pItems->GetItemName(item, id);
    if (receiver == -1) {
        ShowMessage(item + "丟掉了", "確定");
    } else {
        bool give = true;
        // Only the player is asked to sort his bag. If he gives up, the scenarios are told of it
        // as a discard and nobody else receives the item.
        if (receiver == roster.PlayerIndex && !PlayerMakesRoomFor(item)) {
            if (CScenarioManager* scenarios = GetGame()->m_pScenarios) scenarios->OnItemDiscarded(receiver, id);
            give = false;
        }
        if (give) {
            roster.AddItemById(receiver, id, 0);
            ShowMessage(roster.GetName(receiver) + "得到" + item + "了。", "確定");
        }
    }
    // Reached whether the item was given, given up or thrown away, so the pool shrinks each time
    // and the share-out can end.
    TakeFirstWonItem(id);
    Screen().RefreshWindows(UPDATE_STATE);
}

bool CLootShare::FinishIfPoolEmpty()
{
    if (World().HasWonItems()) return false;
    // Cleared only here, after the pool is known to be empty.
    World().DivisionRequired = 0;
    CCharRoster& roster = Roster();
    const PartyRecord party = PlayerParty();
    for (int position = 1; position < 6; ++position) {
        const int member = party.Members[position];
        if (member != -1 && IsFitToShare(roster, member)) roster.AutoEquip(member);
    }
    return true;
}

void TakeFirstWonItem(int id)
{
    CWorld& world = World();
    for (int slot = 0; slot < 256; ++slot) {
        ItemRecord item;
        world.GetWonItem(item, slot);
        if (item.Id == id) {
            world.TakeWonItem(item, slot);
            // Stops after one slot: if two slots hold the id, the second stays for a later round.
            return;
        }
    }
}

bool PlayerMakesRoomFor(const CString& itemName)
{
    const CCharRoster& roster = Roster();
    // Asked again after each sorting, since the player may close it without making room. The loop
    // ends with a free slot or with a no.
    while (roster.FindFreeItemSlot(roster.PlayerIndex) == -1) {
        ShowMessage("道具有一堆", "確定");
        if (!AskYesNo("要整理道具嗎？")) {
            ShowMessage(itemName + "放棄。", "確定");
            return false;
        }
        Screen().SortItems();
    }
    return true;
}
