// Boxes, loose items and captives in front of the party, and the search
// command that examines the cell ahead.
#include <algorithm>
#include <cstdint>
#include <iterator>

#include "adventure/dungeon.h"
#include "adventure/dungeon_records.h"
#include "adventure/scenario_manager.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_record.h"
#include "game/party_record.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/cstring.h"
#include "resources/dungeon_tables.h"

namespace {

// Handles what lies in the cell ahead of the party. Search tries a key, then a trap, then a door
// or box, and looks for fallen adventurers and remains last. Boxes go through OpenBox, which marks
// the box opened and lets TakeBoxContents hand over gold, an item or a captive; its result decides
// whether a loose item or captive leaves the map. All of them work on the box records of m_pState,
// which must be set except for BoxAt, and a content of -1 marks an emptied box.
constexpr int kTrialTokens[4] = {46, 110, 174, 238};
constexpr int kRescueBit = 0x200;
constexpr int kJailbreakBit = 0x8000;
constexpr int kKeys[4] = {24, 88, 152, 216};

// The position in kTrialTokens doubles as the index into the world's HeirTrialDays: item 110 gives
// trial 1, an item outside the table gives -1.
int TokenTrial(int content)
{
    const int* found = std::find(std::begin(kTrialTokens), std::end(kTrialTokens), content);
    return found == std::end(kTrialTokens) ? -1 : static_cast<int>(found - std::begin(kTrialTokens));
}

CString ItemName(int id)
{
    CString name;
    if (CGame* game = GetGame(); game && game->m_pItems) game->m_pItems->GetItemName(name, id);
    return name;
}

}  // namespace

int CDungeon::BoxAt(const DungeonCell& cell) const
{
    if (!m_pState) return -1;
    for (int i = 0; i < kDungeonBoxes; ++i) {
        const DungeonTreasureBox& box = m_pState->Boxes[i];
        // Present is tested along with the position, so a slot no longer in use cannot match by
        // its old coordinates. With two boxes on one cell the lower index wins.
        if (box.Present && box.Floor == cell.Floor && box.X == cell.X && box.Y == cell.Y) return i;
    }
    return -1;
}

// An opened loose item or captive is not drawn: it is taken, or waits
// for the next search.
void CDungeon::UpdateBoxLook(int i)
{
    DungeonTreasureBox& box = m_pState->Boxes[i];
    // The condition groups as (Kind != 1 && Opened), so a box of kind 1 keeps a look of its own
    // when open.
    box.Look = box.Kind != 1 && box.Opened ? -1 : BoxLook(box);
}

// Kind 0 is a loose item, kind 2 a captive, and the rest are boxes that stay in place once
// emptied. A locked box starts the lock picking instead and keeps Opened at 0.
void CDungeon::OpenBox(int i)
{
    DungeonTreasureBox& box = m_pState->Boxes[i];
    if (box.Locked) {
        ShowMessage("好像鎖著。", "確定");
        BeginLockPicking(1);
        return;
    }
    box.Opened = 1;
    const int blocking = CellExaminable | CellBlocksMovement | CellSolid;
    if (box.Kind == 0) {
        // A loose item frees its cell before the taking, so the way is clear even when the party
        // cannot carry it.
        ClearCellFlags(box.Floor, box.X, box.Y, blocking);
        m_nPose = 4;
        UpdateBoxLook(i);
        DrawView(1);
        if (TakeBoxContents(i)) ClearBox(m_nCurrentDungeon, i, 0);
    } else if (box.Kind == 2) {
        m_nPose = 1;
        UpdateBoxLook(i);
        // A captive's cell is freed only after the recruiting succeeded; otherwise the captive
        // stays there and still blocks the way.
        if (TakeBoxContents(i)) {
            ClearCellFlags(box.Floor, box.X, box.Y, blocking);
            ClearBox(m_nCurrentDungeon, i, 0);
        }
    } else {
        m_nPose = 4;
        UpdateBoxLook(i);
        DrawView(1);
        TakeBoxContents(i);
    }
}

void CDungeon::CloseBox(int i)
{
    m_pState->Boxes[i].Opened = 0;
    UpdateBoxLook(i);
}

int CDungeon::OpenBoxAhead()
{
    const int i = BoxAt(GetCellAhead(m_nFacing));
    if (i >= 0) OpenBox(i);
    return i;
}

// Returns 1 when the box is now empty, including when it held nothing, and 0 when the contents
// stay inside. OpenBox clears a loose item or captive only on 1.
int CDungeon::TakeBoxContents(int i)
{
    CGame* game = GetGame();
    CCharRoster& roster = *game->m_pRoster;
    CWorld& world = *game->m_pWorld;
    DungeonTreasureBox& box = m_pState->Boxes[i];
    const int content = box.Content;
    const int player = roster.GetPlayerIndex();
    if (box.Kind == 0 || box.Kind == 1) {
        const int trial = TokenTrial(content);
        // With the trial's days at -1 the token vanishes instead of being won. It still counts as
        // taken, so the box is emptied.
        if (trial >= 0 && world.HeirTrialDays[trial] == -1) {
            ShowMessage(ItemName(content) + "取得了！", "確定");
            ShowMessage("可是," + ItemName(content) + "照到光就消失了．．．", "確定");
            box.Content = box.Gold = -1;
            return 1;
        }
        if (content == 1000) {
            ShowGoldGained(box.Gold, "確定");
            if (player >= 0 && box.Gold > 0) roster.ShareGoldWithParty(player, static_cast<unsigned>(box.Gold));
            Screen().RefreshWindows(UPDATE_STATE);
        } else if (content >= 0) {
            ItemRecord item{};
            game->m_pItems->GetItemRecord(item, content);
            // On failure Content is left untouched, so the item can be tried for again.
            if (!world.AddWonItem(item)) {
                ShowCannotAddMore();
                return 0;
            }
            ShowMessage(ItemName(content) + "拿到了！", "確定");
            if (trial >= 0) {
                ShowMessage("得到當國王的資格了。", "達成國王的試鍊");
                if (world.HasWonItems()) {
                    world.DivisionRequired = 1;
                    Screen().SendCommand(ID_DIVIDE_ITEMS);
                }
            }
        } else {
            ShowMessage("什麼也沒有......", "確定");
        }
        box.Content = box.Gold = -1;
        return 1;
    }
    if (content < 0 || content >= kRosterSize || player < 0) return 0;
    ShowMessage("救命啊！", roster.GetName(content));
    // The party is read before and after the recruiting because the status windows are reassigned
    // from the old member list to the new one.
    PartyRecord before;
    roster.GetPlayerParty(before);
    if (!roster.RecruitToParty({player, content, 1})) return 0;
    PartyRecord after;
    roster.GetPlayerParty(after);
    Screen().ReassignStatusWindows(before.Members, after.Members);
    if (game->m_pScenarios) {
        if (game->m_pScenarios->IsRescueTargetOfOthers(content)) roster.ClearFlags(content, kRescueBit);
        if (game->m_pScenarios->IsJailbreakTargetOfOthers(content)) roster.ClearFlags(content, kJailbreakBit);
    }
    box.Content = box.Gold = -1;
    return 1;
}

void CDungeon::Search(int facing)
{
    CGame* game = GetGame();
    CCharRoster& roster = *game->m_pRoster;
    const DungeonCell ahead = GetCellAhead(facing);
    PartyRecord party;
    roster.GetPlayerParty(party);
    // The key is tried unasked only when the party's settings have KeysFirst 1 and UseKeys 2, and
    // the opener holds one of the four keys.
    if (party.KeysFirst == 1 && party.UseKeys == 2 && roster.GetPlayerIndex() >= 0) {
        const int opener = LockOpener();
        const bool key = std::any_of(std::begin(kKeys), std::end(kKeys),
                                     [&](int id) { return roster.HasItem(opener, id, 1); });
        if (key && UnlockAhead()) {
            SetCommand(CommandUseKey);
            return;
        }
    }
    // A trap dealt with here ends the search, so the door or box behind it needs another one.
    if (CheckTrapAt(ahead.Floor, ahead.X, ahead.Y)) return;

    bool found = false;
    const int tileClass = GetTileClass(GetFloorTile(ahead.Floor, ahead.X, ahead.Y));
    if (tileClass == TileClassClosedDoor || tileClass == TileClassOpenDoor) {
        if (tileClass == TileClassClosedDoor)
            OpenDoorAt(ahead.Floor, ahead.X, ahead.Y);
        else
            CloseDoorAt(ahead.Floor, ahead.X, ahead.Y);
        m_nPose = 1;
        EndCommand(CommandSearch);
        found = true;
    } else if (const int i = BoxAt(ahead); i >= 0) {
        const DungeonTreasureBox& box = m_pState->Boxes[i];
        // Read before OpenBox, which may clear the very record that box refers to.
        const bool captive = box.Kind == 2;
        if (box.Opened)
            CloseBox(i);
        else
            OpenBox(i);
        m_nPose = captive ? 1 : 4;
        // EndCommand leaves a command set meanwhile in force, so lock picking begun by OpenBox is
        // not cut short.
        EndCommand(CommandSearch);
        found = true;
    }
    const int32_t place[4] = {m_nCurrentDungeon, ahead.Floor, ahead.X, ahead.Y};
    if (game->m_pWorld) game->m_pWorld->SearchFallenAdventurers(place);
    if (GetOverlayTile(ahead.Floor, ahead.X, ahead.Y) == kOverlayRemains) {
        m_nPose = 4;
        EndCommand(CommandSearch);
        DrawView(1);
        found = true;
    }
    // The branches that found something have already ended the command, so it is ended here only
    // for an empty search.
    if (!found) {
        ShowMessage("沒有特別的變化......", "確定");
        EndCommand(CommandSearch);
    }
}
