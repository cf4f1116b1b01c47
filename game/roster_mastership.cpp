// A challenger who beat the player for his mastery becomes the master.
#include <algorithm>
#include <cstring>
#include <iterator>

#include "adventure/scenario_manager.h"
#include "adventure/town_manager.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/screen.h"

namespace {

// Turns a victorious challenger into one of the three masters, chosen by the token at stake. The
// token leaves the player's bag and the challenger's requests are dropped while he still has his
// old slot number. His record is then copied over the old master's and his former slot released.
// The copy is refitted with the master's bag, flags, title and lodging, and clearing the three Orb
// fields ends the matter.
constexpr int kFirstToken = 261;
constexpr int kLastToken = 263;

// Each master's bag, by master slot 1-3.
const int kMasterItems[3][5] = {
    {169, 296, 297, 261, -1},
    {64, 83, 104, 298, 262},
    {299, 300, 301, 263, -1},
};
const char* const kMasterTitles[3] = {"武術的高手", "魔術的高手", "忍術的高手"};

}  // namespace

void CCharRoster::HandOverMastership()
{
    CTownManager& towns = *GetGame()->m_pTowns;
    const int token = towns.OrbItem;
    const int challenger = towns.OrbSeeker;
    // Challengers below slot 4 are refused, which keeps the master slots 1-3 from being copied
    // onto one another.
    if (token < kFirstToken || token > kLastToken || challenger < 4 || challenger >= kRosterSize || !IsUsed(challenger)
        || PlayerIndex < 0)
        return;
    ShowMessage(Record(challenger).Sex == 1
                    ? "戰敗的是弱者。高手必須時時為勝利者哦。了解的話把珠寶放著，快從我眼前消失。"
                    : "戰敗的是弱者。高手必須時時為勝利者。今後不能再說我是高手了。",
                GetName(challenger));
    // The bag is sorted anew on every change: the token is sought by its id.
    RemoveItemById(PlayerIndex, token, 1);
    GetGame()->m_pScenarios->DropRequestsOf(challenger);

    // The tables are indexed by master - 1, so SlotMartialMaster has to be 1: token 262 gives 262
    // - 261 + 1 = 2, and row 1 holds 262 again.
    const int master = token - kFirstToken + SlotMartialMaster;
    Record(master) = Record(challenger);
    RemoveCharacter(challenger);

    // The copied record still carries the challenger's bag, which must go before the master's own
    // items are added.
    ClearInventory(master);
    for (int id : kMasterItems[master - 1])
        if (id != -1) AddItemById(master, id, 0);
    AutoEquip(master);

    CharRecord& record = Record(master);
    // The copy brought along the Id of the challenger's old slot.
    record.Id = master;
    record.Flags = CharFlagAlive;
    record.PartyLink = -1;
    BuyLackingItems(master);
    record.Destination = -1;
    record.House.Town = record.House.State = record.House.Size = -1;
    record.ReservedB = -1;
    record.Activity = ActivityMaster;
    record.Lodging = LodgingTown;
    std::fill(std::begin(record.RequestLink), std::end(record.RequestLink), -1);
    InitBattleTactics(master);
    SetTitle(master, kMasterTitles[master - 1]);
    towns.OrbItem = towns.OrbSlot = towns.OrbSeeker = -1;
    Screen().RefreshWindows(UPDATE_STATE);
}
