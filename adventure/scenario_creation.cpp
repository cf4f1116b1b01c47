// Creating requests: the boards filled up to their quotas, scenarios started
// and their steps made from the template stream.
#include <cstdint>
#include <cstring>

#include "adventure/scenario_manager.h"
#include "adventure/scenario_records.h"
#include "adventure/scenario_tables.h"
#include "adventure/town_manager.h"
#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/world.h"
#include "resources/scenario_templates.h"

namespace {

// Tries in a round of filling the boards; a round that creates nothing ends
// the filling for the day (no record free, or no kind fits the towns left).
constexpr int kFillRoundTries = 64;

// A journey to or from the fairy land has no entry in the road distances;
// it is priced as this many hops.
constexpr int kFairyLandHops = 4;

int CountLive(const CScenarioManager& scenarios)
{
    int n = 0;
    for (const ScenarioRecord* r : scenarios.Records)
        n += CScenarioManager::IsLive(*r) ? 1 : 0;
    return n;
}

// These types get their reward and day limit in CreateStep from the number of hops, replacing what
// the template and ComputeReward gave.
bool IsJourney(int type)
{
    switch (type) {
    case ScenarioDelivery:
    case ScenarioSmuggling:
    case ScenarioPurchase:
    case ScenarioSmuggledPurchase:
    case ScenarioEscort:
    case ScenarioEscape:
    case ScenarioEscapeDarkGuild:
        return true;
    default:
        return false;
    }
}

// Towns run from 0 to kFairyTown inclusive; anything outside counts as 99 hops. Equal towns are
// tested first, so a journey within the fairy land is 0 hops and not kFairyLandHops. The fairy
// town must be handled before the distance lookup, which has no entry for it.
int JourneyHops(int from, int to)
{
    if (from < 0 || from > kFairyTown || to < 0 || to > kFairyTown) return 99;
    if (from == to) return 0;
    if (from == kFairyTown || to == kFairyTown) return kFairyLandHops;
    int distances[16];
    GetGame()->m_pWorld->ComputeTownDistances(from, distances);
    return distances[to];
}

int JourneyBase(const ScenarioRecord& r)
{
    switch (r.Type) {
    case ScenarioDelivery: return 1000;
    case ScenarioSmuggling: return 2400;
    // Purchases share one type, and the first eight bytes of the label tell the dearer ones apart.
    // The label therefore has to be in the record before this is asked.
    case ScenarioPurchase: return std::memcmp(r.Label, ScenarioLabelTable[11], 8) == 0 ? 3400 : 1800;
    case ScenarioSmuggledPurchase: return 3200;
    case ScenarioEscort: return 2000;
    case ScenarioEscape: return 3000;
    default: return 3800;  // ScenarioEscapeDarkGuild
    }
}

}  // namespace

// Works in rounds of random tries. It ends when no town is below its quota, when no record is
// free, or when a whole round leaves the number of live records unchanged.
void CScenarioManager::CreateNewScenarios()
{
    CTownManager& towns = *GetGame()->m_pTowns;
    for (;;) {
        const int before = CountLive(*this);
        for (int attempt = 0; attempt < kFillRoundTries; ++attempt) {
            const int t = PickTownBelowQuota();
            if (t == -1 || FindFreeRecord() == -1) return;
            // Kind 0 is not drawn here, and kind 33 is started only in a town with a castle. A
            // refused draw just uses up one try of the round.
            const int k = RandomRange(1, 33);
            if (k != 33 || towns.HasCastle(t)) StartScenario(k, t);
        }
        if (CountLive(*this) == before) return;
    }
}

// Counts live records and not scenarios, so a scenario with two live steps in a town fills two
// places of its quota. Gives -1 when every town is full.
int CScenarioManager::PickTownBelowQuota() const
{
    int counts[kTownTotal] = {};
    for (const ScenarioRecord* r : Records) {
        if (IsLive(*r) && r->Town >= 0 && r->Town < kTownTotal) ++counts[r->Town];
    }
    int candidates[kTownTotal];
    int n = 0;
    for (int t = 0; t < kTownTotal; ++t) {
        // Each town below its quota is listed once, so all have the same chance however much they
        // lack. A quota of 0 keeps a town out altogether.
        if (counts[t] < ScenarioQuotaTable[t]) candidates[n++] = t;
    }
    return n == 0 ? -1 : candidates[RandomRange(0, n - 1)];
}

int CScenarioManager::StartScenario(int kind, int town)
{
    if (kind < 0 || kind >= kScenarioKinds) return 0;
    CurrentScenarioId = NewScenarioId();
    int created = 0;
    // A kind may start several steps at once; -1 marks an unused entry. The first step that cannot
    // be made ends the start with 0.
    for (int step : ScenarioKindStartTable[kind]) {
        if (step == -1) continue;
        if (CreateStep(CurrentScenarioId, kind, step, town) == -1) return 0;
        created = 1;
    }
    return created;
}

// The search begins at 1 and reaches 0 only after wrapping round. An id counts as taken if any
// record holds it, live or not.
int CScenarioManager::NewScenarioId() const
{
    bool used[kScenarioIds] = {};
    for (const ScenarioRecord* r : Records) {
        if (r->ScenarioId >= 0 && r->ScenarioId < kScenarioIds) used[r->ScenarioId] = true;
    }
    int candidate = 0;
    for (int n = 0; n < 1001; ++n) {
        candidate = (candidate + 1) % kScenarioIds;
        if (!used[candidate]) return candidate;
    }
    return candidate;
}

// Makes one step of a scenario and gives its record index, or -1. The template and a free record
// are both found before anything is written, so these two failures change nothing.
int CScenarioManager::CreateStep(int id, int kind, int step, int town)
{
    ScenarioStepTemplate tpl;
    if (!FindStepTemplate(kind, step, tpl)) return -1;
    const int i = FindFreeRecord();
    if (i == -1) return -1;
    // Tested after the fields are filled; clearing it here keeps an earlier step's failure from
    // discarding this one.
    CreationFailed = 0;
    const int32_t* h = tpl.Header;
    ScenarioRecord& r = *Records[i];
    r.ScenarioId = id;
    r.Kind = kind;
    r.Step = step;
    r.State = h[0];
    r.Type = h[1];
    // The pickers read what the earlier ones chose; nothing of the record's
    // former request may be mistaken for it.
    r.Client = r.Taker = r.Item = r.Target = r.Destination = r.Place = r.Opponent = -1;
    IndexRecord(i);
    r.Town = PickTown(i, town);
    std::memcpy(r.Label, ScenarioLabelTable[h[2] >= 0 && h[2] < kScenarioLabels ? h[2] : 0], sizeof r.Label);
    r.StandingGain = h[3];
    r.DaysLeft = h[4] + RandomRange(0, 10);
    r.OfferDays = h[5] + RandomRange(0, 10);
    r.Client = PickClient(h[6], i);
    // Indexed again after each person is chosen, so that the next picker works with an up-to-date
    // index.
    IndexRecord(i);
    r.Taker = PickTaker(h[7], i);
    IndexRecord(i);
    r.Item = PickItem(h[8], i);
    r.Target = PickTarget(h[9], i);
    IndexRecord(i);
    r.Destination = PickDestination(h[10], i);
    r.Place = PickPlace(h[11], i);
    r.Opponent = PickOpponent(h[12], i);
    r.Prerequisites = static_cast<uint8_t>(h[13]);
    r.WaitDays = h[14];
    r.Spare = h[15];
    r.ShownOnBoard = h[16];
    r.TextTemplate = h[17];
    r.OutcomesEnabled = 1;
    r.Reward = ComputeReward(i);
    r.Description[0] = 0;

    // Needs the town, destination and label already set. A delivery over 3 hops pays 500 * 3 +
    // 1000 = 2500 and allows 30 * 3 + 15 = 105 days, plus 0 to 9 more.
    if (IsJourney(r.Type)) {
        const int d = JourneyHops(r.Town, r.Destination);
        r.Reward = 500 * d + JourneyBase(r);
        r.DaysLeft = 30 * d + 15 + RandomRange(0, 9);
    }

    for (int o = 0; o < kScenarioOutcomes; ++o) {
        // Each outcome is one flat run of values: start steps from 0, their bits from 5, end steps
        // from 10, then three single values at 15 to 17.
        const int32_t* t = tpl.Outcomes + o * kTemplateOutcomeValues;
        ScenarioOutcome& out = r.Outcomes[o];
        for (int k = 0; k < kScenarioOutcomeSteps; ++k) {
            out.StartSteps[k] = t[k];
            out.StartBits[k] = static_cast<uint8_t>(t[5 + k]);
            out.EndSteps[k] = t[10 + k];
        }
        out.OrderTarget = t[15];
        out.GoodTarget = t[16];
        out.Spare = t[17];
    }

    if (GetBoardOfType(r.Type) == 1 && !GetGame()->m_pTowns->HasDarkGuild(r.Town)) CreationFailed = 1;
    if (CreationFailed) {
        FreeRecord(i, 0);
        return -1;
    }
    BuildDescription(i);
    // The flag is set only once the step is certain to stay, since a step given up above must not
    // leave a character wanted.
    if ((r.Type == ScenarioWantedNotice || r.Type == ScenarioWantedNotice2) && IsRequestCharacter(r.Target))
        GetGame()->m_pRoster->SetFlags(r.Target, CharFlagWanted);
    return i;
}

void CScenarioManager::SetTakerVariable(int i, int taker)
{
    const int id = Records[i]->ScenarioId;
    if (id >= 0 && id < kScenarioIds) ScenarioVariables[id][9] = taker;
}
