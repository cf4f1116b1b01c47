// Entering and leaving a dungeon: the set-up of its boxes, groups and traps
// on every entry, the lamp, the entry picture, and the party back in town.
#include <algorithm>
#include <cstdint>
#include <iterator>

#include "adventure/dungeon.h"
#include "adventure/dungeon_records.h"
#include "adventure/scenario_manager.h"
#include "base/random.h"
#include "battle/battle.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_enums.h"
#include "game/item_record.h"
#include "game/screen.h"
#include "game/world.h"
#include "resources/dungeon_tables.h"

namespace {

// Prepares a dungeon each time the party enters and settles the party's state when it leaves.
// Enter loads the map first, because the set-up methods take their positions from the place tables
// LoadMap fills. Boxes, groups and traps are then set up, the cell flags derived from tiles and
// boxes, and only then are guards posted, since they need to know which cells are blocked. Leave
// saves the explored cells and brings the party back to town. All of it works on the DungeonState
// that m_pState points to.
constexpr int kGuardSides[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};

}  // namespace

void CDungeon::SetUpBoxesOnEntry()
{
    CGame* game = GetGame();
    const CCharRoster& roster = *game->m_pRoster;
    const int level = roster.GetPlayerIndex() >= 0 ? roster.GetLevel(roster.GetPlayerIndex()) : 1;
    for (int i = 0; i < kDungeonBoxes; ++i) {
        DungeonTreasureBox& box = m_pState->Boxes[i];
        if (!box.Present) continue;
        const DungeonPlace& place = m_BoxPlaces[m_nCurrentDungeon][i];
        box.Floor = place.Floor;
        box.X = place.X;
        box.Y = place.Y;
        box.Variant = RandomRange(0, 3);
        // A box that is still present counts as unopened again on every entry.
        box.Opened = 0;
        if (box.Kind != 1) {
            // Only kind 1 can be locked or trapped; the other kinds lose any lock or trap left
            // from before.
            box.Locked = 0;
            box.TrapKind = -1;
        } else if (box.Content != -1 || box.Gold >= 100) {
            // The trap row rises with the player's level: at level 4 the draw goes up to 4 / 2 + 3
            // = 5, so the row is at most 13. The cap of 15 keeps higher levels inside the table.
            box.Locked = 1;
            // Box traps are the last eight rows of the trap table.
            box.TrapKind = std::min(15, 8 + RandomRange(0, level / 2 + 3));
        }
        UpdateBoxLook(i);
    }
}

void CDungeon::SetUpGroupsOnEntry()
{
    if (m_nCurrentDungeon == 65) return;
    for (int i = 0; i < kDungeonGroups; ++i) {
        DungeonGroup& group = m_pState->Groups[i];
        if (!group.InUse) continue;
        group.BehaviourClass = BehaviourClassOf(group.Masks[2], group.Boss);
        const GroupBehaviour& behaviour = kGroupBehaviourTable[group.BehaviourClass];
        // Bosses start asleep and are woken by MoveGroups when the party comes near; the rest walk
        // from the start.
        group.Awake = group.Boss ? 0 : 1;
        // Mode 2 makes MoveGroups skip pursuit, so groups of characters that are not bosses wander
        // without chasing the party.
        group.MovementMode = !group.Boss && group.MadeOfCharacters == 1 ? 2 : 0;
        group.SightRange = behaviour.SightRange;
        group.MovementType = behaviour.MovementType;
        // A boss keeps this speed of 15 after waking, which lets it act on three of every four
        // calls of MoveGroups, as each action costs 20.
        group.Speed = group.Awake ? behaviour.Speed : 15;
        const DungeonPlace& place = m_GroupPlaces[m_nCurrentDungeon][i];
        group.Floor = place.Floor;
        group.X = place.X;
        group.Y = place.Y;
        // Both facings start equal because MoveGroups allows a side turn only when they match.
        group.Facing = group.PreviousFacing = RandomRange(0, 3);
        group.WalkStep = 0;
        group.Met = 0;
        group.Frame = GroupFrame(group);
    }
}

void CDungeon::SetUpTrapsOnEntry()
{
    if (m_nCurrentDungeon == 65) return;
    CCharRoster& roster = *GetGame()->m_pRoster;
    const int player = roster.GetPlayerIndex();
    const int average = player >= 0 ? roster.GetAveragePartyLevel(player) : 1;
    for (int i = 0; i < kDungeonTraps; ++i) {
        DungeonTrap& trap = m_pState->Traps[i];
        // A higher average level means more traps: at 10 or above none is left out, while at 1
        // most draws fail. An absent trap keeps its old place and kind.
        trap.Present = average >= RandomRange(0, 10) ? 1 : 0;
        if (!trap.Present) continue;
        const DungeonPlace& place = m_TrapPlaces[m_nCurrentDungeon][i];
        trap.Floor = place.Floor;
        trap.X = place.X;
        trap.Y = place.Y;
        // Floor traps are the first eight rows of the trap table.
        trap.Kind = std::min(7, RandomRange(0, average / 2 + 3));
    }
}

// Each box takes the last free wandering group as its guard.
void CDungeon::PostGuards()
{
    bool used[kDungeonGroups] = {};
    for (const DungeonTreasureBox& box : m_pState->Boxes) {
        if (!box.Present) continue;
        int guard = -1;
        for (int g = kDungeonGroups - 1; g >= 0 && guard == -1; --g) {
            const DungeonGroup& group = m_pState->Groups[g];
            // MovementType was filled in by SetUpGroupsOnEntry, so that must have run first.
            if (!used[g] && group.InUse && group.Hostile && !group.Boss && group.MovementType != 2) guard = g;
        }
        if (guard == -1) continue;
        for (const auto& side : kGuardSides) {
            const int x = box.X + side[0];
            const int y = box.Y + side[1];
            if (!InsideMap(box.Floor, x, y) || TestCellFlags(box.Floor, x, y, CellBlocksMovement)) continue;
            DungeonGroup& group = m_pState->Groups[guard];
            group.Floor = box.Floor;
            group.X = x;
            group.Y = y;
            // The group is marked only once a free side is found; if all four sides are blocked it
            // stays available for the next box.
            used[guard] = true;
            break;
        }
    }
}

void CDungeon::LightLamp(bool& lit)
{
    lit = false;
    CCharRoster& roster = *GetGame()->m_pRoster;
    const int player = roster.GetPlayerIndex();
    // With light already burning, for example from an equipped item, no lamp is touched.
    if (m_nLight > 0 || player < 0) return;
    for (int slot = 0; slot < kCarriedSlots; ++slot) {
        ItemRecord item;
        roster.GetItemAt(item, player, slot);
        if (!CCharRoster::IsItemSlotUsed(item) || item.Category != CategoryLamp) continue;
        m_nLight = kFullLight;
        lit = true;
        // The lamp may be used up by being lit, which depends on the roll; later lamps are not
        // looked at.
        if (CBattle::RollItemChance(item)) roster.RemoveItemAt(player, slot);
        return;
    }
}

void CDungeon::Enter(int d)
{
    CGame* game = GetGame();
    if (d < 0 || d >= kDungeonCount || !game || !game->m_pRoster) return;
    CCharRoster& roster = *game->m_pRoster;
    const int player = roster.GetPlayerIndex();
    Screen().BeginWaitCursor();
    m_nCurrentDungeon = d;
    m_bLeaveRequest = 0;
    if (player >= 0) {
        roster.SetWhereabouts(player, WhereaboutsDungeon);
        roster.SetDungeon(player, d);
    }
    m_pState = m_pStates[d];
    m_pState->Nation = GetNationOfDungeon(d);

    m_nCommand = m_nPreviousCommand = CommandIdle;
    m_bStepBusy = 0;
    m_bWalkWhileHeld = 0;
    if (game->m_pScenarios) game->m_pScenarios->ClearLastBattleOpponents();

    LoadMap();
    m_nX = m_pState->EntranceX;
    m_nY = m_pState->EntranceY;
    // The arrival floor that LoadMap read from the file is replaced, so entry is always on the
    // entrance floor.
    m_pState->ArrivalFloor = m_pState->EntranceFloor;
    m_nFloor = m_pState->ArrivalFloor;
    m_nFacing = m_pState->EntranceFacing & 3;
    m_nPose = 0;
    m_nLightRadius = kLightRadius;

    SetUpBoxesOnEntry();
    SetUpGroupsOnEntry();
    SetUpTrapsOnEntry();
    DeriveCellFlags();
    PostGuards();
    // DeriveCellFlags rebuilds the room map for the floor of each box it checks, so the map has to
    // be built again for the party's own floor.
    BuildRoomMap(m_nFloor);
    m_nCurrentRoom = 0;
    LoadSprites();

    m_nAnimationFrame = 0;
    m_bLockPicked = 0;
    m_nTimedCounter = 0;
    // The light is put out before the equipped items are applied, and LightLamp comes last so that
    // a lamp is spent only when they give no light.
    m_nLight = 0;
    UpdateCarriedItemEffects();
    bool lit = false;
    LightLamp(lit);

    m_nRevealGroups = m_nRevealTreasure = m_nRevealTraps = 0;
    m_StairsArrival = {-1, -1, -1};
    m_SpecialVisit = {-1, -1, -1};
    m_bContact = 0;
    m_nContactGroup = -1;
    m_nContactSide = -1;
    m_bBossBeaten = 0;

    MarkVisibleCells();
    // The frame wears the dungeon (its menus, palette, windows and music)
    // before the entry picture shows.
    Screen().SetMode(ModeDungeon);
    ShowViewFresh(820, false, true);
    std::copy(std::begin(kWarningPoints), std::end(kWarningPoints), m_WarningPoints);
    Screen().EndWaitCursor();
    if (lit) {
        Screen().PlayEffect(863, 0);
        ShowMessage("點燃照明。", "確定");
    }
}

void CDungeon::Leave()
{
    FreeSprites();
    if (!m_pState) return;
    // Explored cells are saved before the checks below, so they are kept even when the party is no
    // longer counted as being in the dungeon.
    WriteExploredBits();
    CGame* game = GetGame();
    if (!game || !game->m_pRoster) return;
    CCharRoster& roster = *game->m_pRoster;
    const int player = roster.GetPlayerIndex();
    // Only a party still below ground comes out.
    if (player < 0 || roster.GetWhereabouts(player) != WhereaboutsDungeon) return;
    roster.SetWhereabouts(player, WhereaboutsTown);
    roster.SetDungeon(player, -1);
    if (roster.IsPlayerDead() && game->m_pWorld) {
        // The order is dungeon, floor, x, y, the same order in which LoadMap reads Place to draw
        // the remains.
        const int32_t place[4] = {m_nCurrentDungeon, m_nFloor, m_nX, m_nY};
        game->m_pWorld->AddFallenAdventurer(roster.GetName(player), place, roster.PickRandomTreasure(player));
    }
}
