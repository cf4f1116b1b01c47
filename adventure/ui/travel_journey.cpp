// The journey: moving off, the day's encounter, a day on the road, arriving,
// entering the town and the tall woman who asks for a tracked item.
#include <algorithm>
#include <initializer_list>

#include "adventure/bandit_gangs.h"
#include "adventure/robber_bands.h"
#include "adventure/scenario_manager.h"
#include "adventure/town_manager.h"
#include "adventure/traveling_vendors.h"
#include "adventure/ui/travel_dlg.h"
#include "adventure/ui/travel_figure.h"
#include "adventure/ui/wind_orb_dlg.h"
#include "base/random.h"
#include "battle/battle.h"
#include "battle/encounter_groups.h"
#include "dialogs/item_sort_dlg.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/party_record.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/cstring.h"
#include "platform/message_box.h"
#include "platform/window_styles.h"
#include "platform/wnd.h"
#include "resources/encounter_table.h"
#include "resources/road_paths.h"
#include "resources/road_tables.h"
#include "shell/base_dlg.h"
#include "shell/visual_wnd.h"

using namespace platform;

namespace {

// A flight takes this much MP from the travelling player, and having exactly 100 is enough.
constexpr int kWindOrbCost = 100;
constexpr int kSpecialMonster = 1110;
constexpr int kTallWomanGift = 439;
constexpr const char* kLowGoldWarning = "攜帶的金錢不夠時移動的話，會急速消耗体力，非常危險！";
// Indexed like the first four SpiritTown slots. Slot 4 has no entry here, so Arrive words that
// case itself and reads this table only for slots below 4.
const char* const kSpiritNames[4] = {"席魯夫", "火蛇", "風怪", "貝斯摩絲"};

// The travelling player pays in every case, another member only while none of its
// CharFlagStateBits are set. OnMove uses this test for the warning and Arrive for the charge, so a
// change here affects both.
bool Pays(const CharRecord& member, int index, int player)
{
    return index == player || !(member.Flags & CharFlagStateBits);
}

}  // namespace

// Without a figure there is no road to ask about, and the answer is false.
bool CTravelDlg::IsSeaPoint(int step) const
{
    return m_pFigure && m_pFigure->GetPointKind(step) == resources::PATH_SEA;
}

// Acts on the selected row in one of three ways. The wind orb and the fairy row change the
// player's town at once and go straight to OnOK. An ordinary route only records destination, days
// and fare, then sets the state that TravelStep works through call by call.
void CTravelDlg::OnMove()
{
    if (!m_pFigure) return;
    CCharRoster& roster = *m_pGame->m_pRoster;
    if (m_pFigure->m_nDestination >= 0) m_pFigure->DrawTownMarker(CTravelFigure::LOOK_PLAIN, m_pFigure->m_nDestination);
    if (m_nSelected == kWindOrbRow) {
        CWindOrbDlg orb(this);
        if (orb.DoModal() != IDOK) return;
        const int town = orb.GetRowTown(orb.m_nChosen);
        if (town < 0) return;
        // MP is checked before anything is taken, so a player who is short loses nothing and stays
        // where they are.
        if (roster.Record(m_nPlayer).MP < kWindOrbCost) {
            ShowInfoBox("MP不足", "確定");
            return;
        }
        roster.DamageMP(m_nPlayer, kWindOrbCost);
        roster.SetCurrentTown(m_nPlayer, town);
        Screen().RefreshWindows(UPDATE_STATE);
        OnOK();
        return;
    }
    if (m_nSelected < 0) return;
    if (m_nFairyRow >= 0 && m_nSelected == m_nFairyRow) {
        // The town being left is handed over as the return town before the player's current town
        // changes to the fairy town.
        m_pGame->m_pTowns->SetFairyReturnTown(m_nTown);
        roster.SetCurrentTown(m_nPlayer, kFairyTown);
        InitContents();
        RefreshRows({WND_INFO, WND_MAP, WND_MISSION});
        OnOK();
        return;
    }
    const Route route = CTownManager::GetRoute(m_nTown, m_nSelected);
    if (route.Destination < 0) return;
    m_nDestination = route.Destination;
    m_nDays = route.Days;
    m_nFare = route.Price;
    bool ask = false;
    // Nothing is charged here: the fare is taken in Arrive. Too little gold therefore doesn't
    // block the journey but only leads to the warning and a yes/no question. When the player is
    // short, the companions aren't checked, since one warning is enough to ask.
    if (roster.GetGold(m_nPlayer) < m_nFare) {
        ShowNotEnoughMoney();
        ask = true;
    } else {
        PartyRecord party{};
        roster.GetPlayerParty(party);
        for (int m : party.Members) {
            // A negative entry is an empty place in the party and must not be used to look up a
            // record.
            if (m < 0) continue;
            const CharRecord& member = roster.Record(m);
            if (Pays(member, m, m_nPlayer) && !(member.Flags & CharFlagDead) && roster.GetGold(m) < m_nFare) {
                ShowInfoBox("有伙伴金錢不夠。", "確定");
                ask = true;
                break;
            }
        }
    }
    if (ask) {
        ShowInfoBox(kLowGoldWarning, "確定");
        if (!AskYesNo("要移動嗎？")) return;
    }
    if (GetSafeHwnd()) ShowWindow(SW_HIDE);
    m_pFigure->m_nDestination = m_nDestination;
    m_pFigure->DrawTownMarker(CTravelFigure::LOOK_HIGHLIGHT, m_nTown);
    m_pFigure->DrawTownMarker(CTravelFigure::LOOK_HIGHLIGHT, m_nDestination);
    // Stays set for the whole journey; Arrive clears it again.
    m_pGame->m_pWorld->SuppressRedraw = 1;
    // From here TravelStep takes over: JOURNEY_START handles step 0, JOURNEY_WALK one day per
    // step, and JOURNEY_ARRIVE settles the fare and returns to JOURNEY_IDLE.
    m_nState = JOURNEY_START;
    m_nStep = 0;
    m_nWait = 0;
    Screen().SetMode(ModeTravelling);
}

// Call this just before starting a battle. The snapshot is taken before the message box opens, and
// the fade runs once the box has returned.
void CTravelDlg::AnnounceBattle()
{
    if (m_pVisual) m_pVisual->SaveSnapshot();
    ShowInfoBox("開戰了！", "確定");
    if (m_pVisual) m_pVisual->FadeToFrame();
}

void CTravelDlg::StartEncounterBattle()
{
    // Encounter.Terrain holds the kind of road point, which this table turns into the battle's
    // terrain. The clamp keeps the index within 0 to 5, so a kind of -1 would use entry 0 and a
    // kind of 9 entry 5.
    const int terrain = resources::RoadTerrainTable[std::clamp(m_Encounter.Terrain, 0, 5)];
    m_pGame->m_pBattle->StartBattle(m_Encounter.Group.Formation, terrain, 0, m_Encounter.Nation, m_Encounter.BattleKind);
}

// Moves the journey on by at most one step per call. An open facility sheet holds everything,
// including the wait counter, and each count in m_nWait uses up one call without movement.
void CTravelDlg::TravelStep()
{
    if (!m_pFigure || m_pGame->m_pWorld->FacilitySheetOpen) return;
    if (m_nWait > 0) {
        --m_nWait;
        return;
    }
    if (m_nState == JOURNEY_START) {
        // A road the map does not know ends the journey where it began.
        m_nState = m_pFigure->MoveAlongRoad(m_nStep, CTravelFigure::MOVE_START) == 1 ? JOURNEY_WALK : JOURNEY_ARRIVE;
        RollRoadEncounter();
        m_pGame->m_pBands->SelectedBand = -1;
        m_pGame->m_pGangs->ActingGang = -1;
        // The roll is made while m_nStep is 0, so Step 0 means a fight right at departure. Step is
        // -1 when nothing was rolled, and an ambush may name a later step.
        if (m_Encounter.Step == 0) {
            if (m_Encounter.Ambush == 1) {
                if (m_pGame->m_pScenarios->IsAmbushPending()) {
                    AnnounceBattle();
                    m_pGame->m_pScenarios->PickAmbush();
                }
            } else {
                AnnounceBattle();
                StartEncounterBattle();
            }
        } else {
            m_nWait = 0;
        }
        // The start counts as step 0, so the first day of walking runs with m_nStep at 1.
        ++m_nStep;
        return;
    }
    if (m_nState == JOURNEY_WALK) {
        WalkOneDay(SelectedRoad());
        return;
    }
    if (m_nState == JOURNEY_ARRIVE) Arrive();
}

// Runs one day in a fixed order: move, advance the date, recover, roll, then meet at most one
// thing. An ambush comes first, then a vendor, a gang, a band and last the rolled encounter, so a
// vendor on the road keeps all the later ones away that day.
void CTravelDlg::WalkOneDay(int road)
{
    CCharRoster& roster = *m_pGame->m_pRoster;
    // A result of 2 marks the last stretch, yet the rest of this day still runs. An encounter can
    // thus happen before a later TravelStep call reaches Arrive.
    m_nState = m_pFigure->MoveAlongRoad(m_nStep, CTravelFigure::MOVE_WALK) == 2 ? JOURNEY_ARRIVE : JOURNEY_WALK;
    m_pGame->m_pWorld->AdvanceDays(1, 1);
    PartyRecord party{};
    roster.GetPlayerParty(party);
    for (int m : party.Members) {
        if (m < 0 || (roster.Record(m).Flags & CharFlagDead)) continue;
        const CharRecord& member = roster.Record(m);
        // Each living member gets 30 HP and 20 MP a day: one with 50 HP and 10 MP is set to 80 and
        // 30. The dead are skipped above.
        roster.SetHPMP(m, member.HP + 30, member.MP + 20);
    }
    RefreshRows({WND_INFO, WND_MISSION});

    // Replaces the previous day's m_Encounter completely, so the step of a pending ambush is drawn
    // anew each day as well.
    RollRoadEncounter();
    const bool sea = IsSeaPoint(m_nStep);
    // At sea the three searches aren't made at all, and -1 rules out each of these meetings.
    m_nVendor = sea ? -1 : m_pGame->m_pVendors->FindVendorOnRoad(road);
    m_nBand = sea ? -1 : m_pGame->m_pBands->PickRoadBand(road);
    m_nGang = sea ? -1 : m_pGame->m_pGangs->FindGangOnRoad(road);
    // Only the band or gang that starts today's fight stays acting, so that
    // the battle's end reports to the one that fought.
    bool bandFights = false;
    bool gangFights = false;
    const int terrain = resources::RoadTerrainTable[std::clamp(m_pFigure->GetPointKind(m_nStep), 0, 5)];

    if (m_Encounter.Ambush == 1 && m_Encounter.Step == m_nStep && m_pGame->m_pScenarios->IsAmbushPending()) {
        AnnounceBattle();
        m_pGame->m_pScenarios->PickAmbush();
    } else if (m_Encounter.Ambush != 1) {
        if (m_nVendor >= 0) {
            Screen().StopEffects();
            if (m_pGame->m_pVendors->AskToVisit()) m_pGame->m_pVendors->OpenShop();
            // The vendor is sent away whether or not the player agreed to visit.
            m_pGame->m_pVendors->SendAway(m_nVendor);
        } else if (m_nGang >= 0) {
            Screen().StopEffects();
            CBanditGangs& gangs = *m_pGame->m_pGangs;
            // Handing over the wanted item replaces the fight. Only a refusal sets gangFights,
            // which keeps ActingGang from being cleared below.
            if (gangs.AskForWantedItem()) {
                gangs.SurrenderWantedItem();
            } else {
                gangFights = true;
                AnnounceBattle();
                m_pGame->m_pBattle->StartBattle(gangs.Formation, terrain, 0, gangs.GangNumber, 0);
            }
        } else if (m_nBand >= 0) {
            Screen().StopEffects();
            CRobberBands& bands = *m_pGame->m_pBands;
            if (bands.AskRoadToll()) {
                bands.PayRoadToll();
            } else {
                bandFights = true;
                m_pFigure->m_bForceStepSound = true;
                AnnounceBattle();
                m_pGame->m_pBattle->StartBattle(bands.Formation, terrain, 0, bands.Nation, 0);
            }
        } else if (m_Encounter.Step == m_nStep) {
            m_pFigure->m_bForceStepSound = true;
            AnnounceBattle();
            StartEncounterBattle();
        } else {
            // A day without a meeting leaves one idle TravelStep call before the next step.
            m_nWait = 1;
        }
    }
    if (!bandFights) m_pGame->m_pBands->SelectedBand = -1;
    if (!gangFights) m_pGame->m_pGangs->ActingGang = -1;
    // Raised last, because the figure, the roll and the comparisons with m_Encounter.Step above
    // must all use the same step.
    ++m_nStep;
}

// Leaves its result in m_Encounter, where a Step of -1 means no fight. The cases are tried in
// order and the first that applies ends the roll: pending ambush, special monster, road monsters,
// then the roster's own encounter chance.
void CTravelDlg::RollRoadEncounter()
{
    const CWorld& world = *m_pGame->m_pWorld;
    const int road = SelectedRoad();
    m_Encounter = RoadEncounter{};
    m_Encounter.Step = -1;
    if (road < 0 || !m_pFigure) return;
    const resources::RoadPath& path = resources::RoadPathTable[road];
    const CTownManager& towns = *m_pGame->m_pTowns;
    // Goes by the step number alone: steps 0 and 1 take the nation of the town at path.Lower, step
    // 2 and later that of path.Higher.
    auto nationAt = [&](int step) { return towns.GetTownNation(step <= 1 ? path.Lower : path.Higher); };
    const int danger = world.GetDangerLevel();

    if (m_pGame->m_pScenarios->IsAmbushPending()) {
        const int i = RandomRange(0, 3);
        // An ambush drawn for a sea point is dropped for this roll. The return below still
        // applies, so a pending ambush shuts out the other rolled encounters even then.
        if (!IsSeaPoint(i)) {
            m_Encounter.Ambush = 1;
            m_Encounter.Step = i;
            m_Encounter.Nation = nationAt(i);
            m_Encounter.Terrain = m_pFigure->GetPointKind(i);
        }
        return;
    }
    const int kind = m_pFigure->GetPointKind(m_nStep);
    const int nation = nationAt(m_nStep);
    // The chance is drawn only while CheckTrackedItemsHeld is true. This case comes before the sea
    // test, so it can happen on water too.
    if (m_pGame->m_pWorld->CheckTrackedItemsHeld() && RandomRange(0, 10) == 0) {
        m_Encounter.Step = m_nStep;
        m_Encounter.Nation = nation;
        m_Encounter.BattleKind = 3;
        m_Encounter.Terrain = kind;
        // Only the fifth of the nine places holds a monster; -1 leaves the others empty.
        m_Encounter.Group = EncounterGroup{nation, 128, 1, 0xFFFF, {-1, -1, -1, -1, kSpecialMonster, -1, -1, -1, -1}};
        return;
    }
    const bool sea = kind == resources::PATH_SEA;
    const int r = RandomRange(0, 1000);
    // With a chance of 150, a roll of 149 brings a fight and a roll of 150 goes on to the second
    // chance.
    if (r < RoadMonsterChance(resources::RoadDangerTable[road], kind)) {
        PickRoadEncounterGroup(m_Encounter.Group, false, sea, danger, nation, kind);
    } else {
        const int chance = m_pGame->m_pRoster->GetEncounterChance();
        // A second, separate draw that can succeed only on land. Returning here leaves Step at -1.
        if (!(chance > RandomRange(0, 1000) && !sea)) return;
        PickRoadEncounterGroup(m_Encounter.Group, true, sea, danger, nation, kind);
    }
    m_Encounter.Step = m_nStep;
    m_Encounter.Nation = nation;
    m_Encounter.Terrain = kind;
}

// Ends the journey: resets the figure, collects the fare, moves the player to the destination and
// shows the dialog again.
void CTravelDlg::Arrive()
{
    CCharRoster& roster = *m_pGame->m_pRoster;
    m_pFigure->MoveAlongRoad(m_nStep, CTravelFigure::MOVE_ARRIVE);
    m_nState = JOURNEY_IDLE;
    // The marker is redrawn while m_nDeparture still holds the town; the next line clears it.
    if (m_pFigure->m_nDeparture >= 0) m_pFigure->DrawTownMarker(CTravelFigure::LOOK_PLAIN, m_pFigure->m_nDeparture);
    m_pFigure->m_nDeparture = -1;
    m_pFigure->m_nDestination = -1;
    if (m_pVisual) {
        m_pVisual->Invalidate(false);
        m_pVisual->UpdateWindow();
    }
    m_pGame->m_pWorld->SuppressRedraw = 0;
    PartyRecord party{};
    roster.GetPlayerParty(party);
    for (int m : party.Members) {
        // A true result from PayGold finishes with that member. It is called before the test for
        // death below, so a dead member who counts as a payer is charged as well, but never loses
        // HP.
        if (m < 0 || !Pays(roster.Record(m), m, m_nPlayer) || roster.PayGold(m, m_nFare)) continue;
        if (roster.Record(m).Flags & CharFlagDead) continue;
        ShowInfoBox(roster.GetName(m) + "消耗体力！", "確定");
        // Half the fare, rounded down, plus a random part: a fare of 75 costs 37 HP and whatever
        // the roll adds. A true result from DamageHP leads to the member's death.
        if (roster.DamageHP(m, RandomRange(0, 10) + m_nFare / 2)) {
            roster.DieWithLastWords(m);
            Screen().RefreshWindows(UPDATE_STATE);
        }
    }
    roster.SetCurrentTown(m_nPlayer, m_nDestination);
    InitContents();
    RefreshRows({WND_INFO, WND_MAP, WND_MISSION});
    // If the journey killed the player, the dialog stays hidden.
    if (!roster.IsPlayerDead() && GetSafeHwnd()) ShowWindow(SW_SHOW);
    m_nWait = 0;
    Screen().SetMode(ModeOutsideTown);
    const CWorld& world = *m_pGame->m_pWorld;
    for (int i = 0; i < 5; ++i) {
        if (world.SpiritTown[i] != m_nTown || world.SpiritPresent[i] != 1) continue;
        CString text = "這個城鎮現在被";
        text += i == 4 ? "盜賊集團「竹取" : "精靈「";
        if (i < 4) text += kSpiritNames[i];
        text += "」所佔據，很危險！";
        ShowInfoBox(text, "警告");
        // One warning is enough, even if a later slot names the same town.
        break;
    }
}

// Also reached from OnMove after the wind orb and the fairy row, so the pass is checked for those
// arrivals too. A refusal returns without the base OnOK, which leaves the dialog open.
void CTravelDlg::OnOK()
{
    if (!m_pGame || !m_pGame->m_pRoster) {
        CBaseDlg::OnOK();
        return;
    }
    if (!HasPassHere()) {
        ShowMessage("通行證拿出來。咦？沒有入國通行證不能進去。", "士兵");
        return;
    }
    EnterTown();
}

void CTravelDlg::EnterTown()
{
    CCharRoster& roster = *m_pGame->m_pRoster;
    CWorld& world = *m_pGame->m_pWorld;
    CTownManager& towns = *m_pGame->m_pTowns;
    if (GetSafeHwnd()) ShowWindow(SW_HIDE);
    if (m_pVisual)
        m_pVisual->ShowTravelArrival();
    else
        Screen().SetMode(ModeTown);
    // Read again from the record, because the wind orb changes the player's town without going
    // through InitContents.
    m_nTown = roster.Record(m_nPlayer).CurrentTown;
    for (int i = 0; i < 5; ++i) {
        if (world.SpiritTown[i] == m_nTown && world.SpiritPresent[i] == 1) {
            // An occupied town runs its event in place of the usual arrival: rumour, festivals,
            // the adventurers' day, item division and the tall woman are all skipped.
            roster.RunTravelEvent(i);
            CBaseDlg::OnOK();
            return;
        }
    }
    towns.TellRumour(0);
    towns.CheckFestivals(world.GetYear(), world.GetMonth(), world.GetDay());
    roster.SimulateAdventurersDay();
    if (world.HasWonItems()) {
        world.DivisionRequired = 1;
        Screen().SendCommand(ID_DIVIDE_ITEMS);
    }
    // The order of this list is the priority. Only the first item in state 1 is dealt with, so one
    // visit brings at most one such meeting.
    for (int item : {425, 427, 422, 423}) {
        if (world.GetTrackedItemState(item) == 1) {
            MeetTallWoman(item);
            break;
        }
    }
    CBaseDlg::OnOK();
}

// Ends in one of three ways. If the player doesn't carry the item, it is released without a word.
// A refusal sets state 2, which EnterTown's test for state 1 passes over, and consent releases the
// item and offers the gift.
void CTravelDlg::MeetTallWoman(int item)
{
    CCharRoster& roster = *m_pGame->m_pRoster;
    CWorld& world = *m_pGame->m_pWorld;
    if (!roster.HasItem(m_nPlayer, item, 1)) {
        world.ReleaseTrackedItem(item);
        return;
    }
    CString wanted;
    CString gift;
    m_pGame->m_pItems->GetItemName(wanted, item);
    m_pGame->m_pItems->GetItemName(gift, kTallWomanGift);
    constexpr const char* kWoman = "身材高窕的美女";
    CString text;
    ShowInfoBox("身材高窕、文文靜靜的美女突然說話了。", "確定");
    text.Format("請問，你有%s道具嗎? ", wanted.GetString());
    ShowMessage(text, kWoman);
    ShowMessage("那種道具是維持這個世界安定不可或缺的重要物品。", kWoman);
    ShowMessage("無論如何，能否將那個道具讓給我？我會付出相對的代價的。", kWoman);
    text.Format("說著，她從懷裡取出色彩絢麗又大顆的%s。", gift.GetString());
    ShowInfoBox(text, "確定");
    text.Format("要交付%s嗎?", wanted.GetString());
    if (!AskYesNo(text)) {
        ShowMessage("是嗎，真可惜。我以為你能瞭解。", kWoman);
        ShowInfoBox("說著，她露出悲傷的眼神愀然而去。", "確定");
        world.SetTrackedItemState(item, 2);
        return;
    }
    ShowMessage("謝謝你的好意，我會為你祝福的。", kWoman);
    text.Format("說著，她把%s遞過來，然後飄然而去。", gift.GetString());
    ShowInfoBox(text, "確定");
    world.ReleaseTrackedItem(item);
    // Repeats until a slot is free or the player declines to sort. The wanted item has already
    // been released by then, so declining gives up the gift without undoing the trade.
    while (roster.FindFreeItemSlot(m_nPlayer) < 0) {
        ShowMessage("道具有一堆", "");
        if (!AskYesNo("要整理道具嗎?")) break;
        CItemSortDlg().DoModal();
    }
    // The loop can end either way, so the slot is looked up once more before the gift is added.
    if (roster.FindFreeItemSlot(m_nPlayer) >= 0) {
        roster.AddItemById(m_nPlayer, kTallWomanGift, 0);
    } else {
        text.Format("放棄%s。", gift.GetString());
        ShowMessage(text, "");
    }
}
