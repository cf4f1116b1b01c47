// The dungeons' saved block: its records, saving and loading, and the
// clearing of groups, boxes, traps and missions.
#include "adventure/dungeon.h"

#include <cstring>

#include "adventure/town_manager.h"
#include "base/saved_block.h"
#include "base/file_block.h"
#include "base/memory_block.h"
#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "platform/file.h"
#include "resources/data_file_ids.h"

// The records lie in one block so that they can be saved whole, and m_pStates points into it. Each
// pointer must be set before ClearState uses it, and ReadMapHeaders must come last because
// ClearState would wipe the nation and size class it stores.
CDungeon::CDungeon()
{
    m_pBlock = static_cast<DungeonState*>(AllocBlock(kDungeonBlockSize));
    for (int d = 0; d < kDungeonCount; ++d) {
        m_pStates[d] = m_pBlock + d;
        ClearState(d);
    }
    std::memset(m_TrapPlaces, 0, sizeof m_TrapPlaces);
    std::memset(m_BoxPlaces, 0, sizeof m_BoxPlaces);
    std::memset(m_GroupPlaces, 0, sizeof m_GroupPlaces);
    std::memset(m_Base, 0, sizeof m_Base);
    std::memset(m_Overlay, kOverlayNothing, sizeof m_Overlay);
    std::memset(m_Flags, 0, sizeof m_Flags);
    std::memset(m_RoomMap, 0, sizeof m_RoomMap);
    ReadMapHeaders();
}

CDungeon::~CDungeon()
{
    // Leave runs while the records still exist; the block is freed only afterwards.
    Leave();
    FreeBlock(m_pBlock);
    CGame* game = GetGame();
    // The game's pointer is dropped only if it still names this object, so another dungeon object
    // already put there stays.
    if (game && game->m_pDungeon == this) game->m_pDungeon = nullptr;
}

void CDungeon::ClearState(int d)
{
    DungeonState& state = *m_pStates[d];
    // Wiping comes first, so characters held here are forgotten, not set free. The clearing calls
    // below are still needed because empty fields are marked -1, while a zero Content would read
    // as item 0.
    std::memset(&state, 0, sizeof state);
    state.Index = d;
    for (int i = 0; i < kDungeonGroups; ++i)
        ClearGroup(d, i, 0);
    for (int i = 0; i < kDungeonBoxes; ++i)
        ClearBox(d, i, 0);
    ClearTraps(d);
    ClearMission(d);
}

// A dungeon never entered still needs its nation and size class: the
// repopulation reads them. The size class comes from the map header; the
// nation from the towns once they have their dungeons.
void CDungeon::ReadMapHeaders()
{
    SetNationsFromTowns();
    for (int d = 0; d < kDungeonCount; ++d) {
        DungeonState& state = *m_pStates[d];
        // The map files' ids must follow one another in dungeon order. A missing or too short file
        // leaves the size class as it was.
        void* block = LoadFileBlockById(IDS_DUNG00 + d);
        if (!block) continue;
        if (BlockSize(block) >= sizeof(DungeonMapFile)) {
            int32_t sizeClass;
            // Copying the bytes out works whatever the alignment of the field within the loaded
            // file.
            std::memcpy(&sizeClass, static_cast<const char*>(block) + offsetof(DungeonMapFile, SizeClass),
                        sizeof sizeClass);
            state.SizeClass = sizeClass;
        }
        FreeBlock(block);
    }
}

int CDungeon::Save(platform::CFile& file) const { return WriteSavedBlock(file, m_pBlock, kDungeonBlockSize); }

int CDungeon::Load(platform::CFile& file)
{
    return ReadSavedBlock(file, kDungeonBlockSize, [this](const char* block) { return LoadBlock(block); });
}

int CDungeon::LoadBlock(const char* block)
{
    // The bytes are copied into the existing block, so the pointers in m_pStates stay valid. Index
    // is then rewritten to match each record's place, whatever the save held.
    std::memcpy(m_pBlock, block, kDungeonBlockSize);
    for (int d = 0; d < kDungeonCount; ++d)
        m_pStates[d]->Index = d;
    return 1;
}

void CDungeon::ForgetAllMaps()
{
    for (int d = 0; d < kDungeonCount; ++d)
        std::memset(m_pStates[d]->Explored, 0, sizeof m_pStates[d]->Explored);
}

CString CDungeon::GetDungeonName(int d)
{
    if (d < 0 || d >= kDungeonCount) return CString();
    return CString(resources::kDungeonNameTable[d]);
}

int CDungeon::GetTileClass(int value) { return resources::TileClassOf(value); }

int CDungeon::GetTownOfDungeon(int d)
{
    CGame* game = GetGame();
    if (!game || !game->m_pTowns) return -1;
    // Numbers from 66 up are castles, counted from 0: 70 asks for castle 4. Lower numbers are
    // looked up in the town slots, and the first town listing one wins.
    if (d >= 66 && d < kDungeonCount) return game->m_pTowns->FindCastleTown(d - 66);
    if (d < 0 || d >= kDungeonCount) return -1;
    for (int town = 0; town < kTownTotal; ++town)
        for (int32_t slot : game->m_pTowns->TownDungeonTable[town])
            if (slot == d) return town;
    return -1;
}

// The nation of the last town whose slots hold d; 0 when none does.
void CDungeon::SetNationsFromTowns()
{
    // Before the towns exist this sets every nation to 0, so it has to run again once their
    // dungeons are known.
    for (int d = 0; d < kDungeonCount; ++d)
        m_pStates[d]->Nation = GetNationOfDungeon(d);
}

int CDungeon::GetNationOfDungeon(int d) const
{
    CGame* game = GetGame();
    if (!game || !game->m_pTowns) return 0;
    int nation = 0;
    // The loop does not stop at a match: if two towns list the dungeon the later one gives the
    // nation, whereas GetTownOfDungeon returns the earlier.
    for (int town = 0; town < kTownTotal; ++town)
        for (int32_t slot : game->m_pTowns->TownDungeonTable[town])
            if (slot == d) nation = game->m_pTowns->GetTownNation(town);
    return nation;
}

// A roster character set free from a dungeon group or box: back in a town,
// idle for a while.
void CDungeon::ReleaseCharacter(int index)
{
    CGame* game = GetGame();
    // Without a roster or with an index outside it nothing happens, so callers need not check that
    // the game is complete.
    if (!game || !game->m_pRoster || index < 0 || index >= kRosterSize) return;
    CCharRoster& roster = *game->m_pRoster;
    roster.SetWhereabouts(index, WhereaboutsTown);
    roster.SetActivity(index, ActivityIdle, RandomRange(30, 60));
    roster.SetDungeon(index, -1);
    roster.ClearFlags(index, CharFlagStateBits);
}

void CDungeon::ClearGroup(int d, int i, int release)
{
    DungeonGroup& group = m_pStates[d]->Groups[i];
    // Formation is read as roster indexes only when MadeOfCharacters is 1. This test must precede
    // the resets below, which also keep a second call from releasing the same characters again.
    if (group.InUse && group.MadeOfCharacters == 1 && release == 1) {
        for (int32_t member : group.Formation)
            if (member >= 0 && member < kRosterSize) ReleaseCharacter(member);
    }
    group.InUse = 0;
    group.Reserved = -1;
    group.MadeOfCharacters = -1;
}

void CDungeon::ClearGroups(int d, int release)
{
    for (int i = 0; i < kDungeonGroups; ++i)
        ClearGroup(d, i, release);
}

void CDungeon::ClearBox(int d, int i, int release)
{
    DungeonTreasureBox& box = m_pStates[d]->Boxes[i];
    if (release == 1) {
        // Content is a roster index for kind 2 and otherwise may be an item id. Ids 0 to 271 and
        // 302 to 445 are marked as no longer present; other values, such as 1000, touch no item.
        if (box.Kind == 2) {
            if (box.Content >= 0 && box.Content < kRosterSize) ReleaseCharacter(box.Content);
        } else if ((box.Content >= 0 && box.Content <= 271) || (box.Content >= 302 && box.Content <= 445)) {
            if (CGame* game = GetGame(); game && game->m_pItems) game->m_pItems->SetItemPresent(box.Content, 0);
        }
    }
    box.Present = 0;
    // With Content at -1, clearing the box again with release 1 frees nobody and changes no item.
    box.Content = -1;
}

void CDungeon::ClearBoxes(int d, int release)
{
    for (int i = 0; i < kDungeonBoxes; ++i)
        ClearBox(d, i, release);
}

void CDungeon::ClearTrap(int d, int i)
{
    DungeonTrap& trap = m_pStates[d]->Traps[i];
    trap.Present = 0;
    trap.Kind = -1;
}

void CDungeon::ClearTraps(int d)
{
    for (int i = 0; i < kDungeonTraps; ++i)
        ClearTrap(d, i);
}

void CDungeon::ClearMission(int d)
{
    DungeonState& state = *m_pStates[d];
    // Record and taker use -1 for none, since 0 could be a real index; the countdown simply starts
    // from 0.
    state.MissionRecord = -1;
    state.MissionTaker = -1;
    state.Countdown = 0;
}
