// The request engine's construction, its saved block and the bookkeeping of
// its step records.
#include <cstdint>
#include <cstring>
#include <vector>

#include "adventure/scenario_manager.h"
#include "adventure/scenario_records.h"
#include "base/saved_block.h"
#include "base/memory_block.h"
#include "game/game.h"
#include "platform/file.h"

// Keeps the step records and the town reports in two zeroed blocks reached through pointer arrays,
// so that saving and loading are plain copies of memory. Slots never move: FreeRecord marks one as
// free, brings the index up to date and may clear the scenario's variables. The variables are
// global and not part of the object, so constructing a manager, resetting it or loading a game
// overwrites them for all code that reads them.
int32_t ScenarioVariables[kScenarioIds][kScenarioVariableCount];

CScenarioManager::CScenarioManager()
{
    CurrentScenarioId = 0;
    ResetAllVariables();
    AllocateRecords();
    AllocateTownReports();
}

CScenarioManager::~CScenarioManager()
{
    FreeRecordBlock();
    FreeTownReportBlock();
    // The game's pointer is cleared only if it still points here, so a manager that has already
    // taken this one's place stays connected.
    if (CGame* game = GetGame(); game && game->m_pScenarios == this) game->m_pScenarios = nullptr;
}

void CScenarioManager::AllocateRecords()
{
    m_pRecordBlock = AllocBlock(kScenarioRecordsSize);
    auto* records = static_cast<ScenarioRecord*>(m_pRecordBlock);
    std::memset(records, 0, kScenarioRecordsSize);
    // Must come before the loop, because FreeRecord goes through IndexRecord.
    for (int32_t(&counted)[3] : m_Indexed)
        counted[0] = counted[1] = counted[2] = -1;
    for (int i = 0; i < kScenarioRecords; ++i) {
        Records[i] = records + i;
        // The zeroed memory reads as scenario 0. With -1 in place FreeRecord sees no scenario, and
        // ClearVariables ignores the id.
        Records[i]->ScenarioId = -1;
        FreeRecord(i, 1);
    }
}

void CScenarioManager::AllocateTownReports()
{
    m_pReportBlock = AllocBlock(kTownReportsSize);
    auto* reports = static_cast<TownReportRecord*>(m_pReportBlock);
    std::memset(reports, 0, kTownReportsSize);
    for (int n = 0; n < kTownReports; ++n)
        Reports[n] = reports + n;
}

void CScenarioManager::FreeRecordBlock()
{
    FreeBlock(m_pRecordBlock);
    m_pRecordBlock = nullptr;
    for (ScenarioRecord*& record : Records)
        record = nullptr;
}

void CScenarioManager::FreeTownReportBlock()
{
    FreeBlock(m_pReportBlock);
    m_pReportBlock = nullptr;
    for (TownReportRecord*& report : Reports)
        report = nullptr;
}

void CScenarioManager::Reset()
{
    ResetAllVariables();
    for (int i = 0; i < kScenarioRecords; ++i)
        FreeRecord(i, 1);
    // Used alone marks a report as empty; its other fields keep their old contents.
    for (TownReportRecord* report : Reports)
        report->Used = 0;
}

int CScenarioManager::Save(platform::CFile& file) const
{
    std::vector<char> block(kScenarioBlockSize);
    // Copied into a 32-bit value so that exactly the four bytes between offsets 466512 and 466516
    // are written.
    const int32_t id = CurrentScenarioId;
    std::memcpy(block.data(), m_pRecordBlock, kScenarioRecordsSize);
    std::memcpy(block.data() + kScenarioRecordsSize, m_pReportBlock, kTownReportsSize);
    std::memcpy(block.data() + kScenarioIdOffset, &id, sizeof id);
    std::memcpy(block.data() + kScenarioVariablesOffset, ScenarioVariables, sizeof ScenarioVariables);
    return WriteSavedBlock(file, block.data(), block.size());
}

int CScenarioManager::Load(platform::CFile& file)
{
    return ReadSavedBlock(file, kScenarioBlockSize, [this](const char* block) { return LoadBlock(block); });
}

int CScenarioManager::LoadBlock(const char* block)
{
    std::memcpy(m_pRecordBlock, block, kScenarioRecordsSize);
    std::memcpy(m_pReportBlock, block + kScenarioRecordsSize, kTownReportsSize);
    int32_t id = 0;
    std::memcpy(&id, block + kScenarioIdOffset, sizeof id);
    CurrentScenarioId = id;
    std::memcpy(ScenarioVariables, block + kScenarioVariablesOffset, sizeof ScenarioVariables);
    // The index must match the loaded records before the loop below, as FreeRecord updates it one
    // record at a time.
    RebuildIndex();
    // A damaged file may hold records of no kind or no town: no board could
    // list them, so they are let go.
    for (int i = 0; i < kScenarioRecords; ++i) {
        const ScenarioRecord& r = *Records[i];
        if (IsLive(r) && (r.Kind < 0 || r.Kind > 33 || r.Town < 0 || r.Town > 16)) FreeRecord(i, 0);
    }
    return 1;
}

// Returns -1 when all 256 slots are live, so the result must be tested before it is used as an
// index.
int CScenarioManager::FindFreeRecord() const
{
    for (int i = 0; i < kScenarioRecords; ++i) {
        if (!IsLive(*Records[i])) return i;
    }
    return -1;
}

int CScenarioManager::FindRecord(int id, int kind, int step) const
{
    for (int i = 0; i < kScenarioRecords; ++i) {
        const ScenarioRecord& r = *Records[i];
        if (r.ScenarioId == id && r.Kind == kind && r.Step == step) return i;
    }
    return -1;
}

int CScenarioManager::FindScenarioRecord(int id, int kind) const
{
    for (int i = 0; i < kScenarioRecords; ++i) {
        const ScenarioRecord& r = *Records[i];
        if (r.ScenarioId == id && r.Kind == kind) return i;
    }
    return -1;
}

int CScenarioManager::FreeRecord(int i, int resetVariables)
{
    ScenarioRecord& r = *Records[i];
    // Both are read before the fields are overwritten, since the search for remaining steps needs
    // them.
    const int id = r.ScenarioId;
    const int kind = r.Kind;
    r.ScenarioId = -1;
    r.Kind = -1;
    r.Step = -1;
    r.Type = -1;
    IndexRecord(i);
    // The freed slot no longer matches, so -1 means that its scenario has no step left. If
    // scenario 5 of kind 2 has steps 0 and 1, freeing the first keeps the variables and freeing
    // the second clears them. A nonzero resetVariables clears them even while other steps remain.
    if (resetVariables || FindScenarioRecord(id, kind) == -1) ClearVariables(id);
    return 1;
}

void CScenarioManager::ClearVariables(int id)
{
    if (id < 0 || id >= kScenarioIds) return;
    for (int32_t& v : ScenarioVariables[id])
        v = -1;
}

void CScenarioManager::ResetAllVariables()
{
    for (int id = 0; id < kScenarioIds; ++id)
        ClearVariables(id);
}

void CScenarioManager::PurgeEnded()
{
    for (int i = 0; i < kScenarioRecords; ++i) {
        const ScenarioRecord& r = *Records[i];
        // Freeing inside the loop is possible because no slot moves. The 0 keeps the variables for
        // steps of the scenario that are still live.
        if (IsLive(r) && (r.State == ScenarioFailed || r.State == ScenarioWithdrawn || r.State == ScenarioEnded))
            FreeRecord(i, 0);
    }
}
