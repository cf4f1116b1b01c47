// Importing a saved game of the older kind into a new world: its world name,
// forces, trends and entry passes, and its adventurers, who are then set
// back to a fresh start.
#include <cstdint>
#include <cstring>

#include "adventure/dungeon.h"
#include "adventure/scenario_manager.h"
#include "adventure/town_manager.h"
#include "base/error_boxes.h"
#include "base/saved_block.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/save_file_layout.h"
#include "game/save_fixed_part.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/file.h"
#include "resources/dungeon_tables.h"

namespace {

// The fields of an older saved game that the import takes.
struct ImportedWorld {
    char Name[kImportWorldNameSize];
    int32_t Forces[6];  // order, chaos, good, evil, weapon, magic
    int32_t Trends[3];  // order-chaos, good-evil, weapon-magic
    int32_t Passes[4];
};

int ReadAt(platform::CFile& file, size_t offset, void* buffer, size_t size)
{
    if (file.Seek(static_cast<int64_t>(offset), platform::CFile::begin) != static_cast<int64_t>(offset)) {
        ShowReadError();
        return 0;
    }
    return ReadWholeBlock(file, buffer, size);
}

int ReadImportedWorld(platform::CFile& file, ImportedWorld& world)
{
    return ReadAt(file, kImportWorldNameOffset, world.Name, sizeof world.Name)
           && ReadAt(file, kImportForcesOffset, world.Forces, sizeof world.Forces)
           && ReadAt(file, kImportTrendsOffset, world.Trends, sizeof world.Trends)
           && ReadAt(file, kImportPassesOffset, world.Passes, sizeof world.Passes);
}

// The imported adventurers start afresh: no state, no request, carried items
// as the catalogue has them, the dead gone, everyone in a town and idle.
void RepairImportedRoster(CCharRoster& roster)
{
    roster.ClearAllStateBits();
    roster.ClearAllRequestLinks();
    roster.ClearAllStateBits();
    roster.RebuildAllCarriedItems();
    roster.PurgeDead();
    roster.ResetAllWhereabouts();
    roster.ResetAllActivities();
    roster.RecalcAllCombatValues();
    roster.ResetAllHouses();
}

// A player in a castle town whose nation's pass they lack goes to the castle
// town of the first nation whose pass they hold (or stays when they hold none).
void MovePlayerToAllowedCastle(CGame& game)
{
    CCharRoster& roster = *game.m_pRoster;
    const CTownManager& towns = *game.m_pTowns;
    const CWorld& world = *game.m_pWorld;
    const int player = roster.PlayerIndex;
    if (player < 0 || !roster.IsUsed(player)) return;
    const int town = roster.Record(player).CurrentTown;
    if (!towns.HasCastle(town)) return;
    int nation = towns.GetTownNation(town);
    if (nation == NationOfFairies) nation = towns.GetTownNation(15);
    if (nation >= 0 && nation < 4 && world.Passes[nation] == 1) return;
    for (int held = 0; held < 4; ++held) {
        if (world.Passes[held] != 1) continue;
        const int castle = towns.FindCastleTown(held);
        if (castle >= 0) roster.SetCurrentTown(player, castle);
        return;
    }
}

}  // namespace

int CGame::ImportSave(const char* path)
{
    if (!HasEverySavedManager(*this)) return 0;
    Screen().BeginWaitCursor();
    int result = 0;
    ImportedWorld imported;
    std::memset(&imported, 0, sizeof imported);
    bool passesRead = false;
    platform::CFile file;
    if (!path || !file.Open(path, platform::CFile::modeRead)) {
        ShowReadError();
    } else if (ReadImportedWorld(file, imported)) {
        passesRead = true;
        const int32_t* f = imported.Forces;
        const int32_t* t = imported.Trends;
        m_pWorld->RestoreForces(f[0], f[1], f[2], f[3], f[4], f[5], t[0], t[1], t[2]);
        imported.Name[kImportWorldNameSize - 1] = 0;
        m_pWorld->SetWorldName(imported.Name);
        if (file.Seek(static_cast<int64_t>(kImportRosterOffset), platform::CFile::begin)
            != static_cast<int64_t>(kImportRosterOffset)) {
            ShowReadError();
        } else {
            result = m_pRoster->Load(file);
        }
        if (result) RepairImportedRoster(*m_pRoster);
    }

    for (int d = 0; d < kDungeonCount; ++d)
        m_pDungeon->Repopulate(d);
    m_pScenarios->Reset();
    m_pScenarios->CreateNewScenarios();
    m_pRoster->RefreshAllStates();
    m_pWorld->FreshWorld = 0;
    if (passesRead) {
        for (int nation = 0; nation < 4; ++nation)
            m_pWorld->SetPass(nation, imported.Passes[nation]);
    }
    MovePlayerToAllowedCastle(*this);
    Screen().EndWaitCursor();
    return result;
}
