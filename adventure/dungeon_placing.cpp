// Stocking a dungeon: boss, person, wandering and adventurer groups, boxes
// of treasure and captives, and gold.
#include <algorithm>
#include <cstdint>

#include "adventure/dungeon.h"
#include "adventure/dungeon_records.h"
#include "base/random.h"
#include "battle/encounter_groups.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "resources/dungeon_tables.h"
#include "resources/encounter_table.h"

namespace {

// Fills the group and box slots of a dungeon's saved state, without giving them positions; those
// come when the party enters. Group slots 0 to 3 are for a boss and the later ones for wandering
// groups, while boxes 0 to 3 take items and captives and the later ones gold. Placing a boss first
// clears any boss already there. The placing methods return 0 when nothing was placed, for example
// because no slot is free or no encounter fits.
constexpr int kTrialTokens[4] = {46, 110, 174, 238};
constexpr int kPlaceMask = 64;
constexpr int kGroupCodeHelpersFirst = 1050;
constexpr int kGroupCodeHelpersLast = 1054;

// Both ranges include their ends, so ids 272 to 301 and anything above 445 are not tracked.
bool TracksPresence(int id) { return (id >= 0 && id <= 271) || (id >= 302 && id <= 445); }

void Fill(DungeonGroup& group, const EncounterGroup& record)
{
    // Masks[2] matters beyond battle: SetUpGroupsOnEntry derives the behaviour class from it.
    group.Masks[0] = record.Mask0;
    group.Masks[1] = record.Mask1;
    group.Masks[2] = record.Mask2;
    group.Masks[3] = record.Mask3;
    std::copy(record.Formation, record.Formation + 9, group.Formation);
}

void Occupy(DungeonGroup& group, int boss, int characters, int hostile)
{
    // These values steer the set-up on entry: a boss starts asleep, characters who are no boss do
    // not pursue, and only hostile groups can be posted as guards.
    group.InUse = 1;
    group.Boss = boss;
    group.MadeOfCharacters = characters;
    group.Hostile = hostile;
    group.Reserved2 = 0;
}

// The formation of index's party as an encounter record. A party is met
// anywhere, and always fights.
EncounterGroup PartyRecordOf(int index)
{
    // The buffer holds four masks, then nine formation cells from out[4] to out[12].
    int32_t out[13];
    out[0] = 0xFFFF;
    GetGame()->m_pRoster->BuildBattleFormation(out, index);
    EncounterGroup record{};
    record.Mask0 = 0xFFFF;
    record.Mask1 = out[1];
    record.Mask2 = out[2];
    record.Mask3 = out[3];
    std::copy(out + 4, out + 13, record.Formation);
    return record;
}

}  // namespace

void CDungeon::ClearBossGroups(int d)
{
    for (int i = 0; i < kDungeonGroups; ++i) {
        const DungeonGroup& group = m_pStates[d]->Groups[i];
        if (group.InUse && group.Boss) ClearGroup(d, i, 1);
    }
}

int CDungeon::FreeWanderingSlot(int d) const
{
    // Slots 0 to 3 are passed over even when free, as they are kept for bosses.
    for (int i = 4; i < kDungeonGroups; ++i)
        if (!m_pStates[d]->Groups[i].InUse) return i;
    return -1;
}

// A roster character now lives in the dungeon.
void CDungeon::MoveIntoDungeon(int person, int d)
{
    CGame* game = GetGame();
    if (!game || !game->m_pRoster || person < 0 || person >= kRosterSize) return;
    CCharRoster& roster = *game->m_pRoster;
    roster.SetWhereabouts(person, WhereaboutsDungeon);
    roster.SetDungeon(person, d);
    roster.SetActivity(person, ActivityInDungeon, 200);
    roster.SetCurrentTown(person, GetTownOfDungeon(d));
}

int CDungeon::PlaceBossGroup(int d, int strengthMask, int kindMask, int monsterType)
{
    ClearBossGroups(d);
    EncounterGroup record{};
    int slot = 0;
    if (d >= 52 && d <= 56)
        GetEncounterGroup(record, d + 140);
    else if (d == 57)
        GetEncounterGroup(record, 197);
    else if (d >= 58 && d <= 61)
        GetEncounterGroup(record, d + 129);
    else if (d >= 62 && d <= 64)
        return 0;
    else {
        // The nation becomes a single bit, so nation 2 gives 4; the clamp keeps the shift between
        // 0 and 3.
        PickEncounterGroup(record, kindMask, strengthMask, 1 << std::clamp(m_pStates[d]->Nation, 0, 3), kPlaceMask);
        slot = RandomRange(0, 3);
    }
    // An empty Mask1 means no encounter was found; the old boss is gone all the same.
    if (record.Mask1 == 0) return 0;
    // The source is passed as a copy because record is also the output.
    if (monsterType >= 0) FillEncounterGroup(record, EncounterGroup(record), monsterType);
    DungeonGroup& group = m_pStates[d]->Groups[slot];
    Occupy(group, 1, 0, 1);
    Fill(group, record);
    return 1;
}

int CDungeon::PlaceMonsterBoss(int d, int strengthMask, int kindMask, int monsterType)
{
    ClearBossGroups(d);
    const int slot = RandomRange(0, 3);
    EncounterGroup record{};
    PickEncounterGroupWithMonster(record, monsterType, 1);
    // The caller's masks replace those of the picked encounter, so they also decide how the group
    // behaves on entry.
    record.Mask1 = strengthMask;
    record.Mask2 = kindMask;
    DungeonGroup& group = m_pStates[d]->Groups[slot];
    Occupy(group, 1, 0, 1);
    Fill(group, record);
    return 1;
}

int CDungeon::PlacePersonGroup(int d, int person)
{
    if (person < 0 || person >= kRosterSize) return 0;
    ClearBossGroups(d);
    int slot = -1;
    for (int i = 0; i < 3 && slot == -1; ++i) {
        const DungeonTreasureBox& box = m_pStates[d]->Boxes[i];
        // A captive in one of the first three boxes fixes the slot, so captor and captive share
        // the same number.
        if (box.Present && box.Kind == 2) slot = i;
    }
    if (slot == -1) slot = RandomRange(0, 3);
    DungeonGroup& group = m_pStates[d]->Groups[slot];
    Occupy(group, 1, 1, 1);
    Fill(group, PartyRecordOf(person));
    const int helpers = RandomRange(2, 3);
    int placed = 0;
    for (int32_t& cell : group.Formation) {
        if (placed == helpers) break;
        // Each empty cell gets one even draw in a single pass, so fewer helpers than planned may
        // join if the draws fail or the formation is nearly full.
        if (cell == -1 && RandomRange(0, 1) == 0) {
            cell = RandomRange(kGroupCodeHelpersFirst, kGroupCodeHelpersLast);
            ++placed;
        }
    }
    return 1;
}

int CDungeon::PlaceWanderingGroup(int d, int strengthMask, int kindMask, int monsterType)
{
    const int slot = FreeWanderingSlot(d);
    if (slot == -1) return 0;
    EncounterGroup record{};
    PickEncounterGroup(record, kindMask, strengthMask, 1 << std::clamp(m_pStates[d]->Nation, 0, 3), kPlaceMask);
    if (record.Mask1 == 0) return 0;
    if (monsterType >= 0) FillEncounterGroup(record, EncounterGroup(record), monsterType);
    DungeonGroup& group = m_pStates[d]->Groups[slot];
    Occupy(group, 0, 0, 1);
    Fill(group, record);
    return 1;
}

int CDungeon::PlaceAdventurerGroup(int d, int person)
{
    if (person < 0 || person >= kRosterSize) return 0;
    const int slot = FreeWanderingSlot(d);
    if (slot == -1) return 0;
    DungeonGroup& group = m_pStates[d]->Groups[slot];
    // Not hostile and made of characters: PostGuards will not take this group, and it does not
    // chase the party.
    Occupy(group, 0, 1, 0);
    Fill(group, PartyRecordOf(person));
    MoveIntoDungeon(person, d);
    return 1;
}

int CDungeon::IsHeldCaptive(int person) const
{
    // All dungeons are searched, not just the one being stocked.
    for (int d = 0; d < kDungeonCount; ++d)
        for (const DungeonTreasureBox& box : m_pStates[d]->Boxes)
            if (box.Present && box.Kind == 2 && box.Content == person) return 1;
    return 0;
}

int CDungeon::PlaceInTreasureBox(int d, int content, int amount)
{
    // One character can't be locked in two boxes at once.
    if (amount < 0 && IsHeldCaptive(content)) return 0;
    DungeonState& state = *m_pStates[d];
    int slot = -1;
    // A free box with the same number as a boss group is preferred; otherwise the first free one
    // of the four is taken.
    for (int i = 0; i < 4 && slot == -1; ++i)
        if (!state.Boxes[i].Present && state.Groups[i].InUse && state.Groups[i].Boss) slot = i;
    for (int i = 0; i < 4 && slot == -1; ++i)
        if (!state.Boxes[i].Present) slot = i;
    if (slot == -1) return 0;
    if (d >= 48 && d <= 51) {
        // Dungeons 48 to 51 hold a fixed item whatever was asked for: 49 gets 110. Setting amount
        // to 0 also turns a request for a captive into one for an item.
        content = kTrialTokens[d - 48];
        amount = 0;
    }
    DungeonTreasureBox& box = state.Boxes[slot];
    box.Present = 1;
    box.Content = content;
    box.Opened = 0;
    box.TrapKind = -1;
    // A negative amount marks a captive, and content is then a roster index instead of an item id.
    if (amount < 0) {
        box.Gold = 0;
        box.Kind = 2;
        MoveIntoDungeon(content, d);
        return 1;
    }
    box.Gold = amount;
    box.Kind = RandomRange(0, 9) != 0 ? 1 : 0;
    if (TracksPresence(content)) {
        if (CGame* game = GetGame(); game && game->m_pItems)
            game->m_pItems->SetItemPresent(content, game->m_pItems->IsUniqueItem(content));
    }
    return 1;
}

int CDungeon::PlaceGoldBox(int d, int value)
{
    DungeonState& state = *m_pStates[d];
    int slot = -1;
    for (int i = 4; i < kDungeonBoxes && slot == -1; ++i)
        if (!state.Boxes[i].Present) slot = i;
    if (slot == -1) return 0;
    DungeonTreasureBox& box = state.Boxes[slot];
    box.Present = 1;
    box.Content = 1000;
    box.Opened = 0;
    box.TrapKind = -1;
    if (value >= 0) {
        // A value of 200 gives between 50 and 200 gold. When the next draw is 0, an item picked by
        // that amount takes the gold's place, if one is found.
        box.Gold = RandomRange(value / 4, value);
        if (RandomRange(0, 4) == 0) {
            CGame* game = GetGame();
            const int item = game && game->m_pItems ? game->m_pItems->PickItemByValue(state.Nation, box.Gold) : -1;
            if (item >= 0) {
                box.Content = item;
                box.Gold = 0;
            }
        }
        box.Kind = RandomRange(0, 4) != 0 ? 1 : 0;
    } else {
        // A negative value gives the same range, so -200 also means 50 to 200, but always as gold
        // and in kind 0, which is never locked or trapped on entry.
        box.Gold = RandomRange(-value / 4, -value);
        box.Kind = 0;
    }
    return 1;
}
