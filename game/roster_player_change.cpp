// Another adventurer becomes the player, or the player retires.
#include <cstdint>

#include "adventure/dungeon.h"
#include "adventure/scenario_manager.h"
#include "adventure/town_manager.h"
#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/world.h"

namespace {

// Makes a roster slot the player or, for an index out of range, retires the current one. Taking
// over runs in order: the predecessor's house is settled first, then the new adventurer's record,
// passes and party place, and last the wanted lists, requests and trials. Retiring strips the old
// player of goods and links, leaves no slot as player and ends by purging the dead. ChangePlayer
// only reads PreviousPlayer, so it must be set before the call.
void ClearWantedEverywhere(CTownManager& towns)
{
    for (int town = 0; town < kTownCount; ++town)
        towns.SetWanted(town, -1, 0);
}

}  // namespace

void CCharRoster::ChangePlayer(int index)
{
    CGame& game = *GetGame();
    CWorld& world = *game.m_pWorld;
    if (index >= 0 && index < kRosterSize) {
        PlayerIndex = index;
        // The end of the one before is over: the new adventurer's own end
        // (a death among them) is handled when it comes.
        world.EndPending = 0;
        const int previous = world.PreviousPlayer;
        // Storage, exhibit and house guests stay when the previous player is family of the new
        // one. Otherwise both stores are emptied and the guests move back to town lodging.
        if (previous >= 0 && previous < kRosterSize && !IsFamily(previous, index)) {
            ClearStorage();
            ClearExhibit();
            for (int i = 0; i < kRosterSize; ++i) {
                if (IsUsed(i) && Record(i).Lodging == LodgingPlayerHouse) {
                    SetActivity(i, ActivityIdle, 30);
                    Record(i).Lodging = LodgingTown;
                }
            }
        }
        RemoveOrbsFromStorage();
        CharRecord& record = Record(index);
        // A short life is extended before play starts: a Lifespan of 45 becomes 70 plus a draw of
        // up to 10.
        if (record.Lifespan < 60)
            record.Lifespan = 70 + RandomRange(0, 10);

        for (int32_t& pass : world.Passes)
            pass = 0;
        if (record.Nation >= 0 && record.Nation < kNationCount)
            world.Passes[record.Nation] = 1;
        // The last town is left out, so standing there grants no second pass.
        if (record.CurrentTown >= 0 && record.CurrentTown < kTownCount - 1) {
            const int nation = game.m_pTowns->GetTownNation(record.CurrentTown);
            if (nation >= 0 && nation < kNationCount)
                world.Passes[nation] = 1;
        }

        LockOpener = index;
        SetKeySettings(0, 0);
        // The new player must not stay linked as another leader's follower.
        if (record.PartyLink >= 0 && record.PartyLink < kRosterSize)
            UnlinkFromParty(index);
        Formation[1] = index;
        RefitFormation();

        ClearWantedEverywhere(*game.m_pTowns);
        SetActivity(index, ActivityIdle, 30);
        game.m_pScenarios->DropRequestsOf(index);
        world.ClearWonItems();
        for (int t = 0; t < 3; ++t) {
            world.TrialDungeonOpen[t] = 0;
            world.TrialState[t] = -1;
        }
        world.CurrentTrial = -1;
        for (int32_t& days : world.HeirTrialDays)
            days = -1;
        ClearFlags(index, CharFlagStateBits);
        return;
    }

    const int player = PlayerIndex;
    if (player < 0 || player >= kRosterSize)
        return;
    // The slot is kept in a local because PlayerIndex is cleared further down.
    SetActivity(player, ActivityRetired, 1);
    ClearInventory(player);
    for (int i = 0; i < kRosterSize; ++i) {
        if (!IsUsed(i) || i == player)
            continue;
        if (Record(i).PartyLink == player)
            Record(i).PartyLink = -1;
        if (IsFamily(player, i))
            CopyHouseRecord(player, i);
    }
    Record(player).PartyLink = -1;
    PlayerIndex = -1;
    for (int32_t& pass : world.Passes)
        pass = 0;
    LockOpener = -1;
    SetKeySettings(0, 0);
    for (int32_t& cell : Formation)
        cell = -1;
    game.m_pDungeon->ForgetAllMaps();
    ClearWantedEverywhere(*game.m_pTowns);
    // PurgeDead runs after PlayerIndex is -1, so no slot is spared for being the player's own.
    PurgeDead();
}
