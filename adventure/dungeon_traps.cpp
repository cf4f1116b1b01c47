// Traps on the floor and in boxes: noticed and disarmed, or sprung.
#include <algorithm>
#include <vector>

#include "adventure/dungeon.h"
#include "adventure/dungeon_records.h"
#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/party_record.h"
#include "game/screen.h"
#include "platform/cstring.h"

namespace {

// Finds traps on a cell, gives them a chance to go off, and otherwise starts a timed attempt to
// disarm them. CheckTrapAt rolls the result at once and stores it with the place and kind;
// TimedTick shows it when the counter runs out, calling SpringTrap on failure and RemoveTrapAt
// either way. SpringTrap looks up its row by kind, picks the victims from the living and deals the
// loss.
enum TrapEffect { TrapOneMember = 0, TrapEveryMember = 1, TrapMagicPoints = 2, TrapLightOut = 3, TrapLeader = 6 };

// Base is the least damage a victim takes, with 0 to 10 added; Effect decides who is hit and
// whether HP, MP or the light is lost.
struct TrapRow {
    int Base;
    int Effect;
    int Sound;
    const char* Text;
};

// Floor traps use rows 0-7, box traps rows 8-15.
constexpr TrapRow kTrapTable[16] = {
    {0, TrapLightOut, 863, "一陣奇怪的風把照明吹熄了！"},
    {5, TrapOneMember, 805, "不知從何處射出箭來了！"},
    {10, TrapOneMember, 804, "從下面冒出槍了！"},
    {20, TrapEveryMember, 934, "從地面噴出火炎！"},
    {20, TrapMagicPoints, 935, "不知從何處傳來奇怪的歌聲......"},
    {30, TrapOneMember, 960, "突然出現閃閃發光的劍向伙伴襲擊！"},
    {40, TrapEveryMember, 881, "有一面被火包圍了！"},
    {60, TrapEveryMember, 960, "刻在地板上的標緻發光了！"},
    {0, TrapLightOut, 863, "奇怪的風把照明吹熄了！"},
    {5, TrapLeader, 800, "寶箱射出刀刃！"},
    {10, TrapLeader, 800, "寶箱射出刀刃！"},
    {20, TrapEveryMember, 934, "寶箱噴出火焱！"},
    {30, TrapMagicPoints, 935, "寶箱傳出奇怪的歌聲......！"},
    {50, TrapLeader, 870, "寶箱放出強烈的電擊！"},
    {40, TrapEveryMember, 900, "寶箱爆炸了！"},
    {60, TrapEveryMember, 900, "寶箱爆炸了！"},
};

}  // namespace

// Returns 1 when a trap was found, sprung or not, and 0 when there is none.
int CDungeon::CheckTrapAt(int floor, int x, int y)
{
    if (!m_pState) return 0;
    int kind = -1;
    for (const DungeonTrap& trap : m_pState->Traps) {
        if (trap.Present && trap.Kind != -1 && trap.Floor == floor && trap.X == x && trap.Y == y) {
            kind = trap.Kind;
            break;
        }
    }
    // A trapped box on the cell takes precedence over a floor trap there.
    if (const int i = BoxAt({floor, x, y}); i >= 0 && m_pState->Boxes[i].TrapKind != -1)
        kind = m_pState->Boxes[i].TrapKind;
    if (kind == -1) return 0;
    if (RandomRange(0, 9) == 0) {
        SpringTrap(kind);
        RemoveTrapAt(floor, x, y);
        m_nPose = 4;
        DrawView(1);
        SetCommand(CommandIdle);
        return 1;
    }
    ShowMessage("發見陷阱！", "確定");
    CCharRoster& roster = *GetGame()->m_pRoster;
    PartyRecord party;
    roster.GetPlayerParty(party);
    int abilities[4] = {0, 0, 0, 0};
    if (party.MemberCount > 0) roster.GetEffectiveAbilities(abilities, party.Members[0]);
    const int a = abilities[AbilityAgility];
    // Agility 50 gives (130 - 50) / 8 = 10 ticks; from 123 up the quotient is 0 or less and the
    // minimum of 1 applies.
    StartTimedCommand(CommandDisarmTrap, std::max(1, (130 - a) / 8));
    // Agility 50 passes on rolls below 120 out of 0 to 220, a little over half; from 151 up this
    // roll can't fail, which leaves the slip of one in twenty.
    const bool skill = RandomRange(0, 220) < a + 70;
    const bool slip = RandomRange(0, 19) == 0;
    m_bTrapDisarmed = skill && !slip ? 1 : 0;
    m_DisarmTrap[0] = floor;
    m_DisarmTrap[1] = x;
    m_DisarmTrap[2] = y;
    m_DisarmTrap[3] = kind;
    // Earned for the attempt, whatever the rolls above gave.
    if (roster.GetPlayerIndex() >= 0) roster.AddExperience(LockOpener(), AbilityAgility, 50);
    return 1;
}

void CDungeon::SpringTrap(int kind)
{
    // Clamping keeps the index in the table: kind -1 uses row 0 and kind 20 uses row 15.
    const TrapRow& row = kTrapTable[std::clamp(kind, 0, 15)];
    Screen().PlayEffect(row.Sound, 0);
    ShowMessage(row.Text, "確定");
    if (row.Effect == TrapLightOut) {
        if (m_bPermanentLight) {
            ShowMessage("不過，重新點燃照明。", "確定");
        } else {
            m_nLight = 0;
            MarkVisibleCells();
            DrawView(1);
        }
        return;
    }
    CCharRoster& roster = *GetGame()->m_pRoster;
    PartyRecord party;
    roster.GetPlayerPartyForTrap(party);
    std::vector<int> living;
    for (int i = 0; i < party.MemberCount; ++i)
        if (!(roster.Record(party.Members[i]).Flags & CharFlagDead)) living.push_back(party.Members[i]);
    // With nobody standing, nobody is hurt.
    if (living.empty()) return;
    // A copy taken before any damage, so a death in the loop doesn't change who is hit.
    std::vector<int> victims = living;
    if (row.Effect == TrapOneMember) {
        victims = {living[RandomRange(0, static_cast<int>(living.size()) - 1)]};
    } else if (row.Effect == TrapLeader) {
        const int leader = party.Members[0];
        // The leader comes first in living unless dead; then a random survivor takes the blow.
        victims = {leader == living[0] ? leader : living[RandomRange(0, static_cast<int>(living.size()) - 1)]};
    }
    for (int victim : victims) {
        const int damage = RandomRange(0, 10) + row.Base;
        int abilities[4];
        roster.GetEffectiveAbilities(abilities, victim);
        const CString name = roster.GetName(victim);
        // Agility 50 dodges on rolls 0 to 50 out of 0 to 150, about one in three; from 150 up the
        // dodge is certain.
        if (abilities[AbilityAgility] >= RandomRange(0, 150)) {
            ShowMessage("避開陷阱。", name);
            continue;
        }
        CString line;
        if (row.Effect == TrapMagicPoints) {
            roster.DamageMP(victim, damage);
            line.Format("被吸走%d點數的魔力！", damage);
            Screen().PlayEffect(889, 0);
            ShowMessage(line, name);
            // The loss was in MP, so the HP damage and the death check below don't apply.
            continue;
        }
        roster.DamageHP(victim, damage);
        line.Format("受到%d點數的損傷！", damage);
        Screen().PlayEffect(933, 0);
        ShowMessage(line, name);
        int hpmp[2];
        roster.GetHPMP(hpmp, victim);
        if (hpmp[0] <= 0) roster.DieWithLastWords(victim);
    }
    Screen().RefreshWindows(UPDATE_STATE);
}

void CDungeon::RemoveTrapAt(int floor, int x, int y)
{
    if (!m_pState) return;
    for (DungeonTrap& trap : m_pState->Traps) {
        if (trap.Present && trap.Floor == floor && trap.X == x && trap.Y == y) {
            // Present stays set, so the trap remains in the list and on the markers but no longer
            // matches in CheckTrapAt.
            trap.Kind = -1;
            break;
        }
    }
    if (const int i = BoxAt({floor, x, y}); i >= 0) m_pState->Boxes[i].TrapKind = -1;
    m_nPose = 4;
    SetCommand(CommandIdle);
}

// Removes the trap on the next cell without a roll or experience; the pose changes even when no
// trap is there.
void CDungeon::DisarmTrapAhead()
{
    const DungeonCell ahead = GetCellAhead(m_nFacing);
    RemoveTrapAt(ahead.Floor, ahead.X, ahead.Y);
}
