#include "partyporter/stock_records.h"

#include <cstdint>
#include <cstring>

#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/item_catalog.h"
#include "game/item_record.h"
#include "platform/message_box.h"

using namespace platform;

namespace {

// The flag bits that belong to a character's situation in one world: its
// death, its recovery, its request states and its timed conditions.
constexpr int kWorldStateFlags = CharFlagDead | CharFlagRecovering | CharFlagStateBits | 0xFF0000;

bool IsLiveRecord(const ScenarioRecord& r)
{
    return r.Kind != -1 && r.Step != -1
           && (r.State == ScenarioScheduled || r.State == ScenarioOffered || r.State == ScenarioInAction
               || r.State == ScenarioAchieved);
}

// The fields of an occupant that the rest of its world points at or that
// belong to that world.
void TakeWorldFields(CharRecord& copy, const CharRecord& occupant)
{
    copy.Flags = (occupant.Flags & ~kWorldStateFlags) | CharFlagAlive;
    std::memcpy(copy.TownStanding, occupant.TownStanding, sizeof copy.TownStanding);
    copy.Spouse = occupant.Spouse;
    copy.PartyLink = occupant.PartyLink;
    std::memcpy(copy.Affinity, occupant.Affinity, sizeof copy.Affinity);
    std::memcpy(copy.Familiarity, occupant.Familiarity, sizeof copy.Familiarity);
    copy.Activity = occupant.Activity;
    copy.ActivityDays = occupant.ActivityDays;
    copy.Whereabouts = occupant.Whereabouts;
    copy.Destination = occupant.Destination;
    copy.CurrentTown = occupant.CurrentTown;
    copy.Lodging = occupant.Lodging;
    copy.Dungeon = occupant.Dungeon;
    std::memcpy(copy.RequestLink, occupant.RequestLink, sizeof copy.RequestLink);
    copy.House = occupant.House;
}

// A newcomer to the world knows nobody in it and has no family there: the
// indexes of its old world would name strangers.
void MakeStranger(CharRecord& copy)
{
    copy.Flags = (copy.Flags & ~kWorldStateFlags) | CharFlagAlive;
    copy.Spouse = copy.Father = copy.Mother = -1;
    copy.PartyLink = -1;
    for (int32_t& affinity : copy.Affinity) affinity = -1;
    std::memset(copy.Familiarity, 255, sizeof copy.Familiarity);
    for (int32_t& standing : copy.TownStanding) standing = 0;
}

}  // namespace

int PutCharIntoSlot(CCharRoster& stock, int slot, const CharRecord& source)
{
    CharRecord& target = stock.Record(slot);
    if (target.Id != -1
        && MessageBox("角色已經存在。\n要取代嗎？", "確定", MB_YESNO | MB_ICONEXCLAMATION) != IDYES)
        return 0;
    target = source;
    target.Id = slot;
    return 1;
}

int ResetStockedChar(CCharRoster& stock, int slot, int rebuildItems, const CItemCatalog& items)
{
    if (!stock.IsUsed(slot)) return 0;
    CharRecord& record = stock.Record(slot);
    record.PartyLink = -1;
    record.Flags = CharFlagAlive;
    std::memset(record.Familiarity, 255, sizeof record.Familiarity);
    if (rebuildItems) {
        for (ItemRecord& item : record.Items) {
            if (item.Id != -1) items.GetItemRecord(item, item.Id);
        }
    }
    record.ReservedB = -1;
    record.House.Town = record.House.State = record.House.Size = -1;
    std::memset(record.RequestLink, 0xFF, sizeof record.RequestLink);
    // Idle in a town's tavern, whatever the slot: the stock has no gods or
    // masters.
    record.Activity = ActivityIdle;
    record.ActivityDays = 0;
    record.Whereabouts = WhereaboutsTown;
    record.Dungeon = -1;
    record.Lodging = LodgingTavern;
    stock.RecalcCombatValues(slot);
    return 1;
}

bool CanTakeStockedChar(const CCharRoster& game, int slot)
{
    if (slot < 4 || slot >= kRosterSize) return false;
    const CharRecord& record = game.Record(slot);
    return record.Id == -1 || !(record.Flags & CharFlagDead);
}

void CopyCharKeepBookkeeping(CCharRoster& game, int slot, const CharRecord& source)
{
    CharRecord copy = source;
    const CharRecord& occupant = game.Record(slot);
    if (occupant.Id != -1)
        TakeWorldFields(copy, occupant);
    else
        MakeStranger(copy);
    copy.Id = slot;
    game.Record(slot) = copy;
}

int IsPlayerInActiveScenario(const CCharRoster& game, const ScenarioTable& scenarios)
{
    const int player = game.PlayerIndex;
    if (player < 0 || player >= kRosterSize) return 1;
    for (const ScenarioRecord& r : scenarios.Records) {
        if (r.Taker == player && IsRunningStep(r)) {
            MessageBox("遊戲者角色正在用劇本\n若不取消所有的劇本無法寫入。", "確定", MB_OK | MB_ICONEXCLAMATION);
            return 1;
        }
    }
    return 0;
}

bool IsSlotInRequest(const CCharRoster& game, const ScenarioTable& scenarios, int slot)
{
    if (game.Record(slot).RequestLink[0] != -1) return true;
    for (const ScenarioRecord& r : scenarios.Records) {
        if (IsLiveRecord(r) && (r.Client == slot || r.Taker == slot || r.Target == slot)) return true;
    }
    return false;
}

void RemoveGameChar(CCharRoster& game, int slot)
{
    // The tool's departure from a party: the followers are released and the
    // formation refitted; there is no request engine to tell.
    game.UnlinkFromParty(slot);
    if (game.PlayerIndex == slot) game.PlayerIndex = -1;
    game.RefitFormation();
    for (int other = 0; other < kRosterSize; ++other) {
        if (other == slot) continue;
        CharRecord& record = game.Record(other);
        record.Affinity[slot] = -1;
        record.Familiarity[slot] = 255;
        game.UnlinkFamily(other, slot, 0);
    }
    if (game.LockOpener == slot) game.LockOpener = game.PlayerIndex;
    ClearRosterSlot(game, slot);
}

void ClearRosterSlot(CCharRoster& roster, int slot)
{
    CharRecord& record = roster.Record(slot);
    record.Id = -1;
    record.Flags = CharFlagDead;
}
