// Doors, locks and keys in front of the party.
#include <algorithm>
#include <cstdint>
#include <iterator>

#include "adventure/dungeon.h"
#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/party_record.h"
#include "game/screen.h"
#include "resources/dungeon_tables.h"

namespace {

// Opens, closes and unlocks what lies in the cell ahead of the party. Opening a locked cell starts
// a timed picking attempt, whose outcome is drawn at once and kept in m_bLockPicked until
// LockPickResult acts on it. Depending on the party's key settings, CommandUseKey is set instead
// of picking or after a failed attempt. Both routes call UnlockAhead before OpenDoorAhead, since a
// cell still flagged as locked would only start another attempt.
constexpr int kKeys[4] = {24, 88, 152, 216};
constexpr int kDoorEffect = 850;
constexpr int kUnlockEffect = 860;

CCharRoster& Roster() { return *GetGame()->m_pRoster; }

bool CarriesKey(int index)
{
    if (index < 0 || index >= kRosterSize) return false;
    return std::any_of(std::begin(kKeys), std::end(kKeys), [index](int key) { return Roster().HasItem(index, key, 1); });
}

bool InParty(const PartyRecord& party, int index)
{
    // Entries past MemberCount are ignored, and a negative index never counts as a member.
    return index >= 0 && std::find(party.Members, party.Members + party.MemberCount, index) != party.Members + party.MemberCount;
}

}  // namespace

void CDungeon::EndCommand(int command)
{
    // Only the named command is ended; if another one has replaced it, that one keeps running.
    if (m_nCommand == command) SetCommand(CommandIdle);
}

void CDungeon::StartTimedCommand(int command, int steps)
{
    SetCommand(command);
    m_nTimedCounter = steps;
}

int CDungeon::OpenDoorAt(int floor, int x, int y)
{
    if (TestCellFlags(floor, x, y, CellLocked)) {
        ShowMessage("好像鎖著。", "確定");
        BeginLockPicking(0);
        return 0;
    }
    const int tile = GetFloorTile(floor, x, y);
    if (GetTileClass(tile) != TileClassClosedDoor) return 0;
    // A closed door tile is followed by its open twin, so opening adds 1 and CloseDoorAt takes 1
    // away. The blocking flags must change with the tile, because movement and sight are tested on
    // the flags.
    m_Base[floor][y * kDungeonSide + x] = static_cast<uint8_t>(tile + 1);
    ClearCellFlags(floor, x, y, CellBlocksMovement | CellBlocksSight);
    Screen().PlayEffect(kDoorEffect, 0);
    MarkVisibleCells();
    return 1;
}

int CDungeon::CloseDoorAt(int floor, int x, int y)
{
    const int tile = GetFloorTile(floor, x, y);
    if (GetTileClass(tile) != TileClassOpenDoor) return 0;
    m_Base[floor][y * kDungeonSide + x] = static_cast<uint8_t>(tile - 1);
    // Closing does not set CellLocked, so a door that was unlocked earlier opens again without
    // picking.
    SetCellFlags(floor, x, y, CellBlocksMovement | CellBlocksSight);
    Screen().PlayEffect(kDoorEffect, 0);
    MarkVisibleCells();
    return 1;
}

int CDungeon::OpenDoorAhead()
{
    const DungeonCell ahead = GetCellAhead(m_nFacing);
    return OpenDoorAt(ahead.Floor, ahead.X, ahead.Y);
}

// The lock opener of the player's party; one who is dead or no longer in
// the party hands the task to the player.
int CDungeon::LockOpener()
{
    CCharRoster& roster = Roster();
    PartyRecord party;
    roster.GetPlayerParty(party);
    const int opener = party.LockOpener;
    if (InParty(party, opener) && !(roster.Record(opener).Flags & CharFlagDead)) return opener;
    roster.SetLockOpener(roster.GetPlayerIndex());
    return roster.GetPlayerIndex();
}

void CDungeon::BeginLockPicking(int what)
{
    CCharRoster& roster = Roster();
    if (roster.GetPlayerIndex() < 0) return;
    const int opener = LockOpener();
    PartyRecord party;
    roster.GetPlayerParty(party);
    if (party.KeysFirst == 0) {
        int abilities[4];
        roster.GetEffectiveAbilities(abilities, opener);
        int a = abilities[AbilityAgility];
        const CharRecord& record = roster.Record(opener);
        // Agility counts in full only when both classes are thief. Agility 90 becomes 45 with only
        // FirstClass a thief, 30 with only SecondClass and 15 with neither; 15 then gives (130 -
        // 15) / 10 = 11 steps when what is 0, and 23 otherwise.
        if (record.FirstClass != ClassThief) a /= 3;
        if (record.SecondClass != ClassThief) a /= 2;
        a = std::min(a, 150);
        const int steps = std::max(1, (130 - a) / (what == 0 ? 10 : 5));
        m_bWalkWhileHeld = 0;
        StartTimedCommand(CommandPickLock, steps);
        const bool skill = RandomRange(0, 200) < a + 50;
        const bool slip = RandomRange(0, 19) == 0;
        // The result is settled before the steps run, and a slip spoils even a draw that the skill
        // would have passed.
        m_bLockPicked = skill && !slip ? 1 : 0;
    } else if (party.UseKeys == 2 && CarriesKey(opener)) {
        SetCommand(CommandUseKey);
        m_bWalkWhileHeld = 0;
    }
}

void CDungeon::LockPickResult()
{
    CCharRoster& roster = Roster();
    SetCommand(CommandIdle);
    const int opener = LockOpener();
    if (m_bLockPicked) {
        UnlockAhead();
        ShowMessage("開鎖成功了！", "確定");
        roster.AddExperience(opener, AbilityAgility, 6);
        OpenDoorAhead();
        OpenBoxAhead();
        return;
    }
    ShowMessage("開鎖失敗了......", "確定");
    roster.AddExperience(opener, AbilityAgility, 2);
    PartyRecord party;
    roster.GetPlayerParty(party);
    // This replaces the idle command set at the top, so a failed attempt goes straight on to the
    // key.
    if (party.UseKeys == 2 && CarriesKey(opener)) SetCommand(CommandUseKey);
}

void CDungeon::OpenWithKey()
{
    DisarmTrapAhead();
    UnlockAhead();
    ShowMessage("用鑰匙開。", "確定");
    OpenDoorAhead();
    OpenBoxAhead();
    // UnlockAhead's result is not looked at, so the key is consumed even if nothing ahead was
    // locked.
    if (Roster().GetPlayerIndex() >= 0) Roster().ConsumeKey(LockOpener());
    SetCommand(CommandIdle);
    m_nPose = 1;
}

int CDungeon::UnlockAhead()
{
    const DungeonCell ahead = GetCellAhead(m_nFacing);
    int unlocked = 0;
    if (TestCellFlags(ahead.Floor, ahead.X, ahead.Y, CellLocked)) {
        ClearCellFlags(ahead.Floor, ahead.X, ahead.Y, CellLocked);
        Screen().PlayEffect(kUnlockEffect, 0);
        unlocked = 1;
    }
    // A locked door and a locked box in the same cell are both released by one call, and the
    // result is 1 if either was.
    const int i = BoxAt(ahead);
    if (i >= 0 && m_pState->Boxes[i].Locked) {
        m_pState->Boxes[i].Locked = 0;
        Screen().PlayEffect(kUnlockEffect, 0);
        unlocked = 1;
    }
    return unlocked;
}
