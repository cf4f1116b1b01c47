// The party meets the groups: contact with a hostile group and the battle
// that follows, and talk with other adventurers.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "adventure/dungeon.h"
#include "adventure/dungeon_records.h"
#include "adventure/scenario_manager.h"
#include "base/random.h"
#include "battle/battle.h"
#include "battle/battle_types.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/party_record.h"
#include "game/screen.h"
#include "resources/dungeon_tables.h"

namespace {

// Brings the party together with the groups of its floor. CheckContact records the first hostile
// group within reach in the m_bContact and m_nContact fields, and StartContactBattle turns that
// record into a battle, so it must follow CheckContact. MeetAdventurers handles peaceful groups of
// characters, which may talk or join the party. FindFreeNeighbour picks the cell to which one side
// of an encounter retreats.
constexpr int kNeighbours[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};

// The battle's ground under the dungeon.
int TerrainOf(int d)
{
    if (d >= 52 && d <= 56) return 11;
    if ((d >= 2 && d <= 12) || (d >= 26 && d <= 34) || (d >= 37 && d <= 47) || (d >= 58 && d <= 61) || d == 68)
        return 0;
    // Dungeons outside the ranges above, such as 0, 1, 57 and 69, get ground 1.
    return 1;
}

// Counts steps along the axes, so a diagonal neighbour is 2 away. Floors are ignored; both cells
// are taken to be on the same one.
int Distance(const DungeonCell& a, const DungeonCell& b) { return std::abs(a.X - b.X) + std::abs(a.Y - b.Y); }

}  // namespace

// Slot order decides, not nearness: the first group that qualifies becomes the contact and the
// scan ends.
void CDungeon::CheckContact()
{
    // A contact lasts one step: a battle that did not come of it is not
    // announced again on the next.
    m_bContact = 0;
    m_nContactGroup = -1;
    m_nContactSide = -1;
    if (!m_pState) return;
    for (int i = 0; i < kDungeonGroups; ++i) {
        const DungeonGroup& group = m_pState->Groups[i];
        if (!group.InUse || !group.Hostile || group.Floor != m_nFloor) continue;
        // Reach is a square, diagonals included: a group of movement type 2 makes contact from two
        // cells off on both axes.
        const int reach = group.MovementType == 2 ? 2 : 1;
        if (std::abs(group.X - m_nX) > reach || std::abs(group.Y - m_nY) > reach) continue;
        m_bContact = 1;
        m_nContactGroup = i;
        m_nContactSide = 0;
        // Directions run 0 north, 1 east, 2 south, 3 west, tried clockwise from the party's
        // facing. A group to the north-east counts as east when the party faces east, but as north
        // when it faces south. On the party's own cell none fits and the side stays 0.
        for (int k = 0; k < 4; ++k) {
            const int direction = (m_nFacing + k) & 3;
            const bool there = (direction == 0 && group.Y < m_nY) || (direction == 1 && group.X > m_nX)
                               || (direction == 2 && group.Y > m_nY) || (direction == 3 && group.X < m_nX);
            if (there) {
                m_nContactSide = direction;
                break;
            }
        }
        if (m_nCurrentDungeon == 57 && group.Boss) ShowMessage("我的希望被你破壞得還不夠嗎！去死吧！", "死靈使");
        return;
    }
}

void CDungeon::StartContactBattle()
{
    if (!m_bContact || !m_pState || m_nContactGroup < 0) return;
    ShowMessage("戰鬥！", "確定");
    const DungeonGroup& group = m_pState->Groups[m_nContactGroup];
    if (group.Masks[1] == 0) return;
    CGame* game = GetGame();
    if (!game || !game->m_pBattle) return;
    int formation[9];
    std::copy(group.Formation, group.Formation + 9, formation);
    // Bits 0-1 hold the party's facing, bits 4-5 the group's side relative to that facing, bits
    // 12-13 the party's side relative to the group's facing. Party facing 1, side 2 and group
    // facing 3 give 1 + 16 + 4096 = 4113. The & 3 wraps negative differences back into 0-3.
    const int position = (m_nFacing & 3) | (((m_nContactSide - m_nFacing) & 3) << 4)
                         | (((m_nContactSide + 2 - group.Facing) & 3) << 12);
    FreeSprites();
    game->m_pBattle->StartBattle(formation, TerrainOf(m_nCurrentDungeon), position, m_pState->Nation,
                                 group.Boss == 1 ? BattleKindBoss : BattleKindOrdinary);
}

void CDungeon::MeetAdventurers()
{
    CGame* game = GetGame();
    if (!m_pState || !game || !game->m_pRoster) return;
    CCharRoster& roster = *game->m_pRoster;
    for (int i = 0; i < kDungeonGroups; ++i) {
        DungeonGroup& group = m_pState->Groups[i];
        if (!group.InUse || group.MadeOfCharacters != 1 || group.Hostile || group.Boss || group.Met) continue;
        if (group.Floor != m_nFloor || std::abs(group.X - m_nX) > 1 || std::abs(group.Y - m_nY) > 1) continue;
        // Set before the question, so a group that was turned down, or could not join, is not
        // offered again.
        group.Met = 1;
        // The first member with a valid roster index speaks for the group; other entries cannot be
        // looked up in the roster.
        const int32_t* found = std::find_if(group.Formation, group.Formation + 9,
                                            [](int32_t member) { return member >= 0 && member < kRosterSize; });
        if (found == group.Formation + 9) return;
        const int speaker = *found;
        ShowMessage("有其他的探險家。", "確定");
        if (!AskYesNo("要交談嗎？")) return;
        const int player = roster.GetPlayerIndex();
        if (game->m_pScenarios && game->m_pScenarios->IsSearchingFor(player, speaker)) {
            ShowMessage("正在找我啊？那就帶我一起去吧。", roster.GetName(speaker));
            PartyRecord before;
            roster.GetPlayerParty(before);
            if (roster.RecruitToParty({player, speaker, 1})) {
                ClearGroup(m_nCurrentDungeon, i, 0);
                DrawView(1);
                PartyRecord after;
                roster.GetPlayerParty(after);
                Screen().ReassignStatusWindows(before.Members, after.Members);
            }
            return;
        }
        static const char* const kLines[2][3] = {
            {"哎呀，你也在探索這個洞窟啊？", "想不到會在這種地方遇到其他的探險家哦。", "你那邊探索得還順利嗎？"},
            {"哎喲，你也在探索這個洞窟啊？", "我沒想到會在這種地方遇到其他的探險家。", "你那邊探索得還順利嗎？"}};
        const int female = roster.Record(speaker).Sex == 1 ? 1 : 0;
        ShowMessage(kLines[female][RandomRange(0, 2)], roster.GetName(speaker));
        return;
    }
}

// Starts from the cell's own distance and takes only a strictly greater one, so ties go to the
// earlier entry of kNeighbours. For cell (5,5) and other (5,6), all free, (6,4) and (4,4) are both
// 3 away and (6,4) wins.
DungeonCell CDungeon::FindFreeNeighbour(DungeonCell cell, DungeonCell other) const
{
    DungeonCell best = cell;
    int bestDistance = Distance(cell, other);
    DungeonCell free[8];
    int freeCount = 0;
    for (const auto& n : kNeighbours) {
        const DungeonCell candidate{cell.Floor, cell.X + n[0], cell.Y + n[1]};
        if (!InsideMap(candidate.Floor, candidate.X, candidate.Y)) continue;
        if (TestCellFlags(candidate.Floor, candidate.X, candidate.Y, CellBlocksMovement)) continue;
        if (candidate.X == other.X && candidate.Y == other.Y) continue;
        free[freeCount++] = candidate;
        if (Distance(candidate, other) > bestDistance) {
            best = candidate;
            bestDistance = Distance(candidate, other);
        }
    }
    if (freeCount == 0) return cell;
    // Free cells exist but none lies farther off, as when only (6,6) is free in that example, so
    // one is drawn at random. The empty case has returned already, which keeps the range valid.
    if (best.X == cell.X && best.Y == cell.Y) return free[RandomRange(0, freeCount - 1)];
    return best;
}
