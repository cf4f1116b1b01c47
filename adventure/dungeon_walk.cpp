// The party's moves: a step or a turn, the corridor rule of walking with
// the button held, stairs and floors, the way back to the entrance, the
// floor's hazards and the light.
#include <algorithm>
#include <initializer_list>

#include "adventure/dungeon.h"
#include "base/dib_surface.h"
#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/party_record.h"
#include "game/screen.h"
#include "resources/data_file_ids.h"
#include "resources/dungeon_tables.h"

namespace {

// The facings run clockwise from 0, up the map, so + 1 turns right and + 3 turns left, modulo 4.
constexpr int kStep[4][2] = {{0, -1}, {1, 0}, {0, 1}, {-1, 0}};
// Tile damage from this value up means a fall to the next floor instead of a wound.
constexpr int kPit = 99;

// A cell of -1, -1, -1 serves as "none" below, because it matches no place on the map.
bool SameCell(const DungeonCell& a, int floor, int x, int y) { return a.Floor == floor && a.X == x && a.Y == y; }

}  // namespace

// A fresh picture of the frame dissolves in (when blankFirst), then the
// view drawn on it.
void CDungeon::ShowViewFresh(int effect, bool stopMusic, bool blankFirst)
{
    CGame* game = GetGame();
    if (!game) return;
    // Has the size of the picture frame, so DrawView's fixed coordinates fit it unchanged.
    CDibSurface fresh(624, 336, nullptr, nullptr);
    fresh.DrawBitmapKeyed(0, 0, IDS_WI_VMAIN, -1, true);
    if (stopMusic) Screen().StopCdMusic(0);
    if (effect) Screen().PlayEffect(effect, 0);
    if (blankFirst) Screen().DissolveTo(fresh, 0);
    CDibSurface* own = game->m_pVisualSurface;
    // DrawView finds its target through this pointer, so swapping it sends the drawing to the
    // fresh surface. It must be put back before the function ends, as fresh is a local object. The
    // repaint is left out because the dissolve brings the result to the screen.
    game->m_pVisualSurface = &fresh;
    DrawView(0);
    game->m_pVisualSurface = own;
    Screen().DissolveTo(fresh, 0);
}

// Blocked for the corridor rule: a sight blocker, or what blocks movement
// but a closed door; outside the map is open.
bool CDungeon::CorridorBlocked(int x, int y) const
{
    if (!InsideMap(m_nFloor, x, y)) return false;
    const int tileClass = GetTileClass(GetFloorTile(m_nFloor, x, y));
    if (tileClass == TileClassSightBlocker) return true;
    // Tested before the movement flag: a closed door blocks the step but not the corridor, and
    // MoveStep opens it.
    if (tileClass == TileClassClosedDoor) return false;
    return TestCellFlags(m_nFloor, x, y, CellBlocksMovement) != 0;
}

// Picks the way to go when the wanted direction a is obstructed. It probes up to three cells to
// either side, in the party's row and the row ahead. The conditions are not exclusive, so a later
// match replaces an earlier one, and each needs the cell ahead blocked; otherwise a stands.
int CDungeon::CorridorRule(int a) const
{
    const int right = (a + 1) & 3;
    const int left = (a + 3) & 3;
    // Offsets are relative to a: (1, -1) is ahead and to the left, (0, 2) two cells to the right.
    auto blocked = [&](int ahead, int rightward) {
        return CorridorBlocked(m_nX + ahead * kStep[a][0] + rightward * kStep[right][0],
                               m_nY + ahead * kStep[a][1] + rightward * kStep[right][1]);
    };
    const DungeonCell front = GetCellAhead(a);
    if (GetTileClass(GetFloorTile(front.Floor, front.X, front.Y)) == TileClassSightBlocker) return a;
    const bool B = blocked(1, 0), C = blocked(1, 1), D = blocked(1, -1), E = blocked(0, 1), F = blocked(0, -1);
    const bool G = blocked(1, 2), H = blocked(1, -2), L = blocked(0, 2), M = blocked(0, -2);
    const bool O = blocked(1, 3), T = blocked(1, -3), U = blocked(0, 3), V = blocked(0, -3);
    int direction = a;
    if (B && C && D && G && H && !E && !L) direction = (U || O || (!T && !V && !M && !F)) ? a : right;
    if (B && C && D && G && H && !F && !M && !V && !T && (E || L || U || O)) direction = left;
    if (B && C && D && !E && !G && !L && (F || H || M)) direction = right;
    if (B && C && D && !F && !H && !M && (E || G || L)) direction = left;
    // A plain bend: with a = 0, the right side open and something blocked on the left, the party
    // turns to 1. The next line mirrors it.
    if (B && !C && !E && (D || F)) direction = right;
    if (B && !D && !F && (C || E)) direction = left;
    if (B && !C && !D && !E && !F) {
        // At a fork the first call merely turns the party. The next one must keep that side, or a
        // new draw could turn it back before it has taken a step.
        if (m_nFacing == right || m_nFacing == left)
            direction = m_nFacing;
        else
            direction = RandomRange(0, 1) == 0 ? right : left;
    }
    return direction;
}

// Turns the party if it faces another way, else moves it one cell or tries the door ahead. Returns
// 0 when the party walks off the map, the door's result when blocked, and 1 otherwise. With
// corridorRule set, direction must already be 0 to 3, since the rule indexes kStep before the
// mask.
int CDungeon::MoveStep(int direction, int corridorRule)
{
    if (corridorRule) direction = CorridorRule(direction);
    direction &= 3;
    int result = 1;
    if (direction == m_nFacing) {
        // Coordinates run from 0 to 63. Leaving is just requested here, and the position stays on
        // the map.
        const bool edge = (direction == 0 && m_nY < 1) || (direction == 1 && m_nX > 62)
                          || (direction == 2 && m_nY > 62) || (direction == 3 && m_nX < 1);
        if (edge) {
            m_bLeaveRequest = 1;
            return 0;
        }
        const DungeonCell ahead = GetCellAhead(direction);
        if (TestCellFlags(ahead.Floor, ahead.X, ahead.Y, CellBlocksMovement)) {
            result = OpenDoorAhead();
        } else {
            m_nX = ahead.X;
            m_nY = ahead.Y;
        }
    } else {
        m_nFacing = direction;
    }

    if (m_nCurrentDungeon == 57) HearWarningPoint();
    if (SameCell({m_pState->SpecialFloor, m_pState->SpecialX, m_pState->SpecialY}, m_nFloor, m_nX, m_nY)) {
        // The event runs once per visit: turning on the spot does not repeat it, but leaving the
        // cell clears the memory, so coming back does.
        if (!SameCell(m_SpecialVisit, m_nFloor, m_nX, m_nY)) {
            m_SpecialVisit = {m_nFloor, m_nX, m_nY};
            RunStoryEvent();
        }
    } else {
        m_SpecialVisit = {-1, -1, -1};
    }
    MarkVisibleCells();
    return result;
}

void CDungeon::HearWarningPoint()
{
    static const char* const kVoices[4] = {"......危險......。", "......馬上......撤退......",
                                           "...警......警告... 完成......ID的識別......進入...密室",
                                           "......危險！......請...馬上......避難。"};
    for (int k = 0; k < 4; ++k) {
        if (!SameCell(m_WarningPoints[k], m_nFloor, m_nX, m_nY)) continue;
        // Cleared before the messages, so each point speaks once.
        m_WarningPoints[k] = {-1, -1, -1};
        // MoveStep marks the cells after this call, so the new place has to be marked here to be
        // seen behind the message.
        MarkVisibleCells();
        DrawView(1);
        ShowMessage("不知從何處傳來聲響。", "確定");
        ShowMessage(kVoices[k], "謎的聲音");
        m_bWalkWhileHeld = 0;
    }
}

void CDungeon::StairsCheck(int arrivalTest)
{
    // After a change of floor the party may stand on stairs again. With arrivalTest set, they do
    // not carry it off until it has left that cell.
    if (arrivalTest && SameCell(m_StairsArrival, m_nFloor, m_nX, m_nY)) return;
    const int tileClass = GetTileClass(GetFloorTile(m_nFloor, m_nX, m_nY));
    if (tileClass == TileClassStairsBack) {
        if (m_nFloor > 0) ChangeFloor(m_nFloor - 1, 0);
    } else if (tileClass == TileClassStairsOn) {
        if (m_nFloor < kDungeonFloors - 1) ChangeFloor(m_nFloor + 1, 0);
    } else {
        m_StairsArrival = {-1, -1, -1};
    }
}

void CDungeon::ChangeFloor(int floor, int fell)
{
    // A floor out of range changes nothing, which also covers a pit on the last floor.
    if (floor < 0 || floor >= kDungeonFloors) return;
    DrawView(1);
    Screen().RefreshWindows(WND_MAP);
    // Set after the old floor is drawn, because that drawing moves the pose on.
    if (fell) m_nPose = 4;
    m_StairsArrival = {floor, m_nX, m_nY};
    m_nFloor = floor;
    // The sprites and the room map depend on m_nFloor, so both follow its change and come before
    // the marking.
    LoadSprites();
    BuildRoomMap(floor);
    // Room numbers belong to one floor. Without the reset, an equal number on the new floor would
    // pass for a room already revealed.
    m_nCurrentRoom = 0;
    MarkVisibleCells();
    ShowViewFresh(fell ? 931 : 930, false, false);
}

void CDungeon::WarpToEntrance()
{
    if (!m_pState) return;
    m_nFloor = std::clamp(static_cast<int>(m_pState->ArrivalFloor), 0, kDungeonFloors - 1);
    m_nX = m_pState->EntranceX;
    m_nY = m_pState->EntranceY;
    m_nFacing = m_pState->EntranceFacing & 3;
    LoadSprites();
    m_nCurrentRoom = 0;
    BuildRoomMap(m_nFloor);
    MarkVisibleCells();
    // Held walking stops, or the party could march on from the entrance at once.
    m_bWalkWhileHeld = 0;
    ShowViewFresh(955, false, false);
}

void CDungeon::HazardDamage()
{
    const int base = GetFloorTile(m_nFloor, m_nX, m_nY);
    const int overlay = GetOverlayTile(m_nFloor, m_nX, m_nY);
    // The overlay's share depends on the animation frame, so the same cell can hurt at one moment
    // and not at another.
    int damage = (base >= 0 ? resources::kBaseTileAttributes[base % kBaseTileValues].Damage : 0)
                 + OverlayAttributes(overlay, m_nAnimationFrame).Damage;
    if (damage <= 0) return;
    if (damage >= kPit) {
        ChangeFloor(m_nFloor + 1, 1);
        // A fall replaces the tile's damage by a light knock.
        damage = 1;
    } else {
        Screen().PlayEffect(933, 0);
    }
    CCharRoster& roster = *GetGame()->m_pRoster;
    PartyRecord party;
    roster.GetPlayerParty(party);
    bool died = false;
    for (int i = 0; i < party.MemberCount; ++i) {
        const int member = party.Members[i];
        if (roster.Record(member).Flags & CharFlagDead) continue;
        // The result carries over to the next member: from 5 the first takes 4 to 6, and after a 4
        // the second takes 3 to 5. It never drops below 1.
        damage = std::max(1, damage + RandomRange(0, 2) - 1);
        roster.DamageHP(member, damage);
        int hpmp[2];
        roster.GetHPMP(hpmp, member);
        if (hpmp[0] <= 0) {
            roster.DieWithLastWords(member);
            died = true;
        }
    }
    Screen().RefreshWindows(died ? UPDATE_PARTY_CHANGED : UPDATE_STATE);
}

void CDungeon::LightTick()
{
    // The decrement stands last in the condition, so a permanent light or a rest uses up nothing,
    // and the message comes exactly on the tick that reaches 0.
    if (m_nLight > 0 && !m_bPermanentLight && m_nCommand != CommandRest && --m_nLight == 0) {
        ShowMessage("照明滅了！", "確定");
        // With the light at 0, this clears the cells seen before and leaves the short unlit view.
        MarkVisibleCells();
        DrawView(1);
    }
    for (int* timer : {&m_nRevealGroups, &m_nRevealTreasure, &m_nRevealTraps})
        if (*timer > 0) --*timer;
}
