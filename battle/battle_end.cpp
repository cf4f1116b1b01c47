// The end of a battle: outcome, experience, loot, chronicle and counters,
// the fighters cleaned, the survivors handed back to the world and the
// frame returned to the mode the battle interrupted.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "adventure/bandit_gangs.h"
#include "adventure/dungeon.h"
#include "adventure/robber_bands.h"
#include "adventure/scenario_manager.h"
#include "adventure/town_manager.h"
#include "base/graphics_manager.h"
#include "base/random.h"
#include "battle/battle.h"
#include "battle/battle_ids.h"
#include "battle/battle_monsters.h"
#include "battle/battle_types.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_record.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/cstring.h"

namespace {

constexpr int kTestFlagDungeonPicker = 16;
constexpr int kTownGuardsEvent = 900;
// EndBattle stores this value in the world's EndingKind, and HandBack looks for it after the mode
// has been switched.
constexpr int kEndingArrested = 6;
constexpr int kGrowingStone = 259;
constexpr int kGuardian = 1110;
constexpr int kTrackedByGuardian[4] = {425, 427, 422, 423};
// Any one of these flags is enough to keep a fighter out of the sharing of gold in AwardLoot.
constexpr int kLootIneligible = CharFlagArrested | CharFlagKidnapped | CharFlagToRescue | CharFlagEscorted |
                                CharFlagFugitive;

// Chronicle and legend entries by the first defeated monster type.
struct BossEntry {
    int Type;
    int History;
    int Legend;
    int WithNation;
};
// RecordBossDefeat stops at the first matching row, so each type should appear once. WithNation
// decides whether the legend also receives the nation of the player's home town.
constexpr BossEntry kBossEntries[] = {
    {1080, 11, 35, 1}, {1088, 11, 36, 1}, {1096, 11, 37, 0}, {1104, 11, 38, 1}, {1113, 11, 11, 1},
    {1114, 11, 11, 1}, {1115, 11, 11, 1}, {1116, 11, 11, 1}, {1118, 12, 12, 0},
};

// Ids outside the roster, such as monsters, gain nothing. Each ability gets its own roll: a base
// of 10 gives 8 to 12 points, a base of 100 gives 80 to 120.
void GainBattleExperience(CCharRoster& roster, int id, int base)
{
    if (!IsRosterIndex(id)) return;
    for (int ability = AbilityStrength; ability <= AbilityAgility; ++ability)
        roster.AddExperience(id, ability, RandomRange(80, 120) * base / 100);
}

}  // namespace

// Takes a fleeing fighter out of its cell and lowers the count of its side. Emptying the cell also
// releases the events 109 and 110 about this fighter, which ProcessEvents holds back while
// FormationIndex still finds it.
void CBattle::RemoveParticipant(int id)
{
    const int side = GetSide(id);
    if (side == 0)
        Side0Fled = 1;
    else
        Side1Fled = 1;
    if (id == CommandActor) {
        GetGame()->CountEscape();
        PlayerFled = 1;
    }
    const int cell = FormationIndex(id);
    // A fighter without a cell has been taken out before; returning here keeps the side's count
    // from dropping twice.
    if (cell < 0) return;
    if (side == 0) {
        Formation[0][cell] = -1;
        --Side0Count;
        // One who leaves side 0 gets a tenth of the base that EndBattle gives to those still in
        // formation after a victory.
        if (Roster) GainBattleExperience(*Roster, id, 10);
        return;
    }
    Formation[1][cell] = -1;
    --Side1Count;
    // The participant id is replaced by the type id, so the list still tells what kind of opponent
    // it was after the fighter has gone.
    for (int32_t& entry : OpponentList)
        if (entry == id) entry = GetTypeId(id);
}

// Settles the result first, then experience, counters and loot, and cleans the fighters before
// HandBack passes the result on. Loot has to come before the cleaning, since AwardLoot still reads
// the monsters' slots through their participant ids.
void CBattle::EndBattle()
{
    CGame* game = GetGame();
    CWorld& world = *game->m_pWorld;
    DrawBattleScene(PictureSurface);
    IsRunning = 0;
    CloseBalloon();
    game->CountBattle();
    Screen().StopCdMusic(0);

    int defeated[9];
    // Places beyond DefeatedCount keep -1, and the loop stops at nine, the size of the array.
    std::fill(defeated, defeated + 9, -1);
    for (int i = 0; i < DefeatedCount && i < 9; ++i) defeated[i] = GetTypeId(DefeatedList[i]);
    game->m_pScenarios->SetLastBattleOpponents(defeated);

    const int player = CommandActor;
    // A player who is not in the roster counts as out, so the victory and escape counters below
    // pass him by.
    const bool playerOut = IsRosterIndex(player) ? TestFlags(player, kFlagOut) != 0 : true;
    int result = BattleResultNone;
    int won = 0;
    if (Side0Count <= 0) {
        PlayBattleSound(PARTICIPANT_SCENE, 1);
        ShowMessage("戰敗了...", "敗退");
        game->CountDefeat();
        // With nobody fled it is a plain defeat. Once someone on side 0 has fled, the result
        // depends on whether the player is out, and HandBack treats these two cases differently
        // for kGuardian.
        result = !Side0Fled ? BattleResultDefeat : playerOut ? BattleResultDefeatSomeFledPlayerDown
                                                             : BattleResultDefeatSomeFled;
        if (Roster->GetPendingEvent() == kTownGuardsEvent && playerOut) world.EndingKind = kEndingArrested;
    } else if (playerOut) {
        PlayBattleSound(PARTICIPANT_SCENE, 1);
        result = BattleResultVictoryPlayerDown;
        won = 1;
    } else {
        PlayBattleSound(PARTICIPANT_SCENE, 0);
        ShowMessage("戰勝了!!", "勝利");
        RecordBossDefeat();
        result = Side1Fled ? BattleResultVictoryOpponentFled : BattleResultVictory;
        won = 1;
    }
    if (won) {
        for (int id : Formation[0])
            if (id != -1) GainBattleExperience(*Roster, id, 100);
    }
    world.SetLastBattleResult(result);

    // RemoveParticipant has already counted the escape of a player who fled, so he is left out
    // here to avoid counting him twice.
    if (!PlayerFled && !playerOut) {
        if (won)
            game->CountVictory();
        else
            game->CountEscape();
    }
    if (won) AwardLoot();

    // This mode turns a lost battle into a won one for HandBack. The stored result and the loot
    // are already settled and do not change; the empty opponent list is what the dungeon receives.
    if (Roster->TestSpecialMode(kTestFlagDungeonPicker)) {
        std::fill(OpponentList, OpponentList + 9, -1);
        won = 1;
        Side0Fled = 0;
    }

    // Goes by the roster's formation and not by the battle's own, whose cells are emptied when
    // fighters leave.
    for (int id : Roster->Formation) {
        if (id == -1 || !IsRosterIndex(id) || !Roster->IsUsed(id)) continue;
        Roster->ClearAllConditions(id);
        FinishCommand(id);
        RefreshParticipantWindows(id);
    }
    // Conditions are cleared while the entry is still a participant id, because after the change
    // to a type id the monster's slot could no longer be found through it. Roster characters keep
    // their index, and the scene or a group becomes -1.
    for (int32_t& entry : OpponentList) {
        if (entry == -1) continue;
        if (IsMonsterParticipant(entry)) {
            Monsters.ClearAllConditions(entry);
            entry = GetTypeId(entry);
        } else if (IsSceneOrGroup(entry)) {
            entry = -1;
        } else if (IsRosterIndex(entry)) {
            Roster->ClearAllConditions(entry);
        }
    }
    ReleaseAllPictures();
    HandBack(result, won);
}

// Each mode's manager learns the outcome before SetMode. The tournament and arena calls may change
// ReturnMode to the town, so SetMode has to read it after the switch.
void CBattle::HandBack(int result, int won)
{
    CGame* game = GetGame();
    CWorld& world = *game->m_pWorld;
    switch (ReturnMode) {
    case ModeDungeon:
        // While an event is pending the dungeon is not given the result; the event receives it at
        // the end of this method instead.
        if (Roster->GetPendingEvent() == -1)
            game->m_pDungeon->ApplyBattleResult(won, Side0Fled || Side1Fled, OpponentList);
        game->m_pDungeon->RedrawAfterBattle();
        game->m_pDungeon->CheckMissionAfterBattle();
        break;
    case ModeTravelling:
        if (game->m_pGangs->ActingGang != -1) {
            // Compares by the order of the enum: values up to BattleResultVictoryPlayerDown count
            // as wins. A new result value has to be placed on the right side of it. The band check
            // below relies on the same order.
            if (result <= BattleResultVictoryPlayerDown)
                game->m_pGangs->OnGangBeaten(game->m_pGangs->ActingGang);
            else
                game->m_pGangs->OnGangWon(game->m_pGangs->ActingGang);
            // Cleared after the callback has used it, so that the next battle on the road is not
            // credited to the same gang.
            game->m_pGangs->ActingGang = -1;
        }
        if (game->m_pBands->SelectedBand != -1) {
            if (result <= BattleResultVictoryPlayerDown)
                game->m_pBands->OnBandBeaten(game->m_pBands->SelectedBand);
            else
                game->m_pBands->OnBandWon(game->m_pBands->SelectedBand);
            game->m_pBands->SelectedBand = -1;
        }
        Screen().FadeToFrame();
        if (CGraphicsManager* graphics = CGraphicsManager::Instance()) graphics->SetCurrentPalette(1);
        Screen().RestoreSnapshot();
        break;
    case ModeTown:
        if (game->m_pBands->TownFightPending != TOWN_FIGHT_NONE) game->m_pBands->OnTownFightEnded(result);
        break;
    case ModeTournament:
        if (game->m_pTowns->OnTournamentBout()) ReturnMode = ModeTown;
        break;
    case ModeArena:
        if (game->m_pTowns->OnArenaFight()) ReturnMode = ModeTown;
        break;
    default:
        break;
    }
    Screen().SetMode(ReturnMode);
    if (ReturnMode == ModeTravelling) Screen().RefreshWindows(WND_MAP);

    // Resetting EndingKind to -1 keeps the arrest picture from being shown again after a later
    // battle.
    if (world.EndingKind == kEndingArrested) {
        world.ShowEventPicture(kEndingArrested, "被士兵逮到了！！", "逮捕");
        world.EndingKind = -1;
    }
    // A defeat in which some fled and the player is not out is left out, so in that case the
    // tracked items stay held.
    if (TopEnemyEntry == kGuardian && (result == BattleResultDefeat || result == BattleResultDefeatSomeFledPlayerDown)) {
        ShowMessage("我原本也不想訴諸武力的，但是．．．", GetParticipantName(kGuardian));
        for (int item : kTrackedByGuardian)
            if (world.IsTrackedItemHeld(item)) world.ReleaseTrackedItem(item);
    }
    if (Roster->GetPendingEvent() != -1) Roster->OnEventBattleEnd(won);
}

// Gives one prize at most, in this order: a unique item not yet present, a random ordinary item,
// or gold. Gold is reached when no item was won, even if the monsters carried some.
void CBattle::AwardLoot()
{
    if (BattleKind == BattleKindTournament || BattleKind == BattleKindChallenge) return;
    CGame* game = GetGame();
    CItemCatalog& items = *game->m_pItems;
    std::vector<int> unique;
    std::vector<int> ordinary;
    int total = 0;
    for (int i = 0; i < DefeatedCount && i < 9; ++i) {
        const int id = DefeatedList[i];
        const MonsterSlot* slot = Monsters.Slot(id);
        // The slot test protects the read of slot->Gold below, and defeated characters add neither
        // items nor gold.
        if (!IsMonsterParticipant(id) || !slot) continue;
        const int drop = Monsters.GetDropItem(id);
        if (drop >= 0) (items.IsUniqueItem(drop) ? unique : ordinary).push_back(drop);
        // Rolled separately for each monster: 50 gold with a roll of 90 adds 45.
        total += slot->Gold * RandomRange(80, 120) / 100;
    }

    int won = -1;
    if (!unique.empty()) {
        for (int item : unique) {
            // A unique item that is already present is passed over. If that holds for all of them,
            // the ordinary list is still intact and is drawn from below.
            if (items.IsItemPresent(item)) continue;
            won = item;
            ItemRecord record;
            items.GetItemRecord(record, item);
            game->m_pWorld->AddWonItem(record);
            items.SetItemPresent(item, 1);
            if (item == kGrowingStone) ++items.GrowingStoneLevel;
            // Emptying the list stops the ordinary draw from adding a second item and replacing
            // won.
            ordinary.clear();
            break;
        }
    }
    if (!ordinary.empty()) {
        won = ordinary[RandomRange(0, static_cast<int>(ordinary.size()) - 1)];
        ItemRecord record;
        items.GetItemRecord(record, won);
        game->m_pWorld->AddWonItem(record);
    }
    if (won != -1) {
        CString name;
        items.GetItemName(name, won);
        CString text;
        text.Format("%s到手了!", name.GetString());
        ShowMessage(text, "戰利品");
        return;
    }
    if (total <= 0) return;
    CString text;
    text.Format("%dＧ黃金到手了!", total);
    ShowMessage(text, "戰利金");
    std::vector<int> eligible;
    for (int id : Formation[0]) {
        if (id == -1 || !IsRosterIndex(id)) continue;
        if (!(Roster->Record(id).Flags & kLootIneligible)) eligible.push_back(id);
    }
    // Nobody who may take a share: the gold stays where it lies.
    if (eligible.empty()) return;
    const int n = static_cast<int>(eligible.size());
    const int lucky = RandomRange(0, n - 1);
    // Each gets the whole share and one random fighter the remainder too: 100 gold among three
    // gives 33, 33 and 34. The early return above keeps n from being zero.
    for (int i = 0; i < n; ++i) Roster->ReceiveGold(eligible[i], total / n + (i == lucky ? total % n : 0));
}

// Looks up the first defeated opponent alone among the boss entries, then counts all the defeated
// by kind, whether or not an entry matched.
void CBattle::RecordBossDefeat()
{
    if (DefeatedCount <= 0) return;
    CGame* game = GetGame();
    const int first = GetTypeId(DefeatedList[0]);
    for (const BossEntry& boss : kBossEntries) {
        if (boss.Type != first) continue;
        const int player = CommandActor;
        const WorldDate& date = game->m_pWorld->Date;
        // The setters take no entry number, so the entry is added first and its details are filled
        // in afterwards; the legend below follows the same order.
        game->AddHistoryEntry(boss.History);
        game->SetHistoryYear(date.Year);
        game->SetHistoryMonth(date.Month);
        game->SetHistoryDay(date.Day);
        if (IsRosterIndex(player)) game->SetHistoryAge(Roster->Record(player).Age);
        const CString dungeon = game->m_pDungeon->GetDungeonName(game->m_pDungeon->GetCurrentDungeon());
        game->SetHistoryText1(dungeon.GetString());
        game->SetHistoryText2(CBattleMonsters::GetTypeName(first, MonsterSet).GetString());
        game->AddLegendEntry(boss.Legend);
        game->SetLegendMonster(first);
        if (IsRosterIndex(player)) {
            game->SetLegendText(Roster->GetName(player).GetString());
            const int town = Roster->Record(player).HomeTown;
            // The town is checked against 0 to 16 before its nation is looked up, so a character
            // without a valid home town leaves the nation unset.
            if (boss.WithNation && town >= 0 && town <= 16) game->SetLegendNation(game->m_pTowns->GetTownNation(town));
        }
        break;
    }
    for (int i = 0; i < DefeatedCount && i < 9; ++i) {
        const int type = GetTypeId(DefeatedList[i]);
        // Types 0 to 256 count as characters and monster types as monsters; anything else is not
        // counted.
        if (type >= 0 && type <= 256)
            game->CountCharacterDefeated();
        else if (IsMonsterType(type))
            game->CountMonsterDefeated();
    }
}
