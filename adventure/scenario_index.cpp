// The index of the people the live records name: each record counts once
// for its client, its taker and its target.
#include <cstdint>

#include "adventure/scenario_manager.h"
#include "adventure/scenario_records.h"
#include "game/char_enums.h"

namespace {

// Keeps, per roster slot, the number of times live records name a person, so that the queries need
// no scan of the records. IndexRecord first takes back what m_Indexed says the record was last
// counted for, then counts its present people; a free record counts for nobody.
bool IsRosterIndex(int ch) { return ch >= 0 && ch < kRosterSize; }

}  // namespace

void CScenarioManager::IndexRecord(int i)
{
    int32_t* counted = m_Indexed[i];
    for (int k = 0; k < 3; ++k) {
        if (IsRosterIndex(counted[k])) --m_InvolvedCount[counted[k]];
    }
    if (IsRosterIndex(counted[0])) --m_ClientCount[counted[0]];
    const ScenarioRecord& r = *Records[i];
    const bool live = IsLive(r);
    counted[0] = live ? r.Client : -1;
    counted[1] = live ? r.Taker : -1;
    counted[2] = live ? r.Target : -1;
    for (int k = 0; k < 3; ++k) {
        if (IsRosterIndex(counted[k])) ++m_InvolvedCount[counted[k]];
    }
    if (IsRosterIndex(counted[0])) ++m_ClientCount[counted[0]];
}

void CScenarioManager::RebuildIndex()
{
    for (int ch = 0; ch < kRosterSize; ++ch)
        m_InvolvedCount[ch] = m_ClientCount[ch] = 0;
    for (int i = 0; i < kScenarioRecords; ++i) {
        // The -1 entries must be set before IndexRecord runs, or it would subtract old counts from
        // the totals just zeroed.
        for (int32_t& counted : m_Indexed[i])
            counted = -1;
        IndexRecord(i);
    }
}
