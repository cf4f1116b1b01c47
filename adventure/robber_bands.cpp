/*
 * Keeps one robber band per town and moves it between waiting on a road, raiding its town and
 * resting. Each start method sets the state together with a countdown in days, and the daily
 * update acts when that runs out. The suffix is the band's generation: it shows in the name and
 * raises the aggression, so both are renewed when a band becomes active. Encounters go through
 * MakeFormation, which fills the Formation and Nation shared by the road and town fights. The band
 * table alone is saved.
 */
#include "adventure/robber_bands.h"

#include <algorithm>
#include <cstring>

#include "adventure/town_manager.h"
#include "base/saved_block.h"
#include "base/random.h"
#include "game/game.h"
#include "platform/file.h"
#include "resources/road_tables.h"

const char* const RobberBandNameTable[kBandCount] = {
    "紫電的黑影", "暗牙爪", "空腹的胃袋", "凶暴的老鼠", "閃光的冷眼", "骨肉的傀儡", "不知火",   "威蛇墮鬼",
    "紅砂風暴",   "有翼蜥蜴", "血之龍卷", "妖艷的豚足", "靜夜的風暴", "飢餓狀的貓", "腐敗的義賊", "隼之瞳",
};

const char* const RobberBandSuffixTable[10] = {"", "俺世", "卸世", "恩世", "溫世", "穩世", "音世", "下世", "化世", "假世"};

CRobberBands::CRobberBands()
{
    std::memset(Bands, 0, sizeof Bands);
    for (int b = 0; b < kBandCount; ++b) CreateBand(b);
}

// Cuts the name to fit: the cleared buffer guarantees the final zero, and the limit for the suffix
// leaves room for it.
void CRobberBands::BuildName(int band)
{
    RobberBandEntry& entry = Bands[band];
    std::memset(entry.Name, 0, sizeof entry.Name);
    std::strncpy(entry.Name, RobberBandNameTable[band], sizeof entry.Name - 1);
    const int suffix = std::clamp(static_cast<int>(entry.Suffix), 0, 9);
    std::strncat(entry.Name, RobberBandSuffixTable[suffix], sizeof entry.Name - 1 - std::strlen(entry.Name));
}

void CRobberBands::RollAggression(int band)
{
    RobberBandEntry& entry = Bands[band];
    // Suffix 0 gives 8 to 12 and suffix 3 gives 11 to 15; from suffix 9 the highest draw, 21, is
    // cut to 20.
    entry.Aggression = std::min(20, RandomRange(0, 4) + 8 + static_cast<int>(entry.Suffix));
}

void CRobberBands::CreateBand(int band)
{
    RobberBandEntry& entry = Bands[band];
    entry.InUse = 1;
    std::copy(resources::RobberBandRoadTable[band], resources::RobberBandRoadTable[band] + 6, entry.Roads);
    entry.Aggression = RandomRange(1, 4);
    entry.Suffix = RandomRange(0, 9);
    // Draws of 4 to 9 fall back to 0, so seven bands in ten start without a suffix and the rest
    // with 1 to 3.
    if (entry.Suffix > 3) entry.Suffix = 0;
    // Six draws in fifteen: two bands in five begin on a road.
    if (RandomRange(0, 14) < 6)
        StartRoaming(band);
    else
        StartResting(band);
    // StartResting does not build a name, so a band that begins at rest gets it here.
    BuildName(band);
}

void CRobberBands::StartRoaming(int band)
{
    RobberBandEntry& entry = Bands[band];
    entry.State = BandWaiting;
    entry.Countdown = RandomRange(15, 29);
    entry.Road = -1;
    // An entry of Roads may be negative, meaning no road. After ten such draws the band rests
    // instead.
    for (int draw = 0; draw < 10 && entry.Road < 0; ++draw) entry.Road = entry.Roads[RandomRange(0, 5)];
    if (entry.Road < 0) StartResting(band);
    RollAggression(band);
    BuildName(band);
}

void CRobberBands::StartResting(int band)
{
    RobberBandEntry& entry = Bands[band];
    entry.State = BandResting;
    entry.Countdown = RandomRange(100, 199);
    entry.Road = -1;
}

void CRobberBands::StartTownRaids(int band)
{
    RobberBandEntry& entry = Bands[band];
    entry.State = BandRaiding;
    entry.Countdown = RandomRange(15, 29);
    RollAggression(band);
    // A defeat during the last spell may have raised the suffix, and the name has to follow it.
    BuildName(band);
}

int CRobberBands::FindRoamingBandAt(int road) const
{
    int found = -1;
    for (int b = 0; b < kBandCount; ++b) {
        // The last match wins, as in PickRoadBand, but without its draw.
        if (Bands[b].InUse == 1 && Bands[b].State == BandWaiting && Bands[b].Road == road) found = b;
    }
    return found;
}

void CRobberBands::MakeFormation(int band)
{
    const CTownManager* towns = GetGame()->m_pTowns;
    const int nation = towns ? towns->GetTownNation(band) : 0;
    Nation = nation;
    bool anyone = false;
    for (int32_t& cell : Formation) {
        // Each cell is filled with a chance of 80 in 100; -1 marks it empty.
        cell = RandomRange(0, 99) >= 20 ? nation + 1059 : -1;
        anyone = anyone || cell >= 0;
    }
    // A band that attacks is never nobody.
    if (!anyone) Formation[4] = nation + 1059;
}

int CRobberBands::Save(platform::CFile& file) const { return WriteSavedBlock(file, Bands, sizeof Bands); }

// The table is stored as raw memory, so a change to the size or layout of RobberBandEntry also
// changes the save format.
int CRobberBands::Load(platform::CFile& file)
{
    return ReadSavedBlock(file, sizeof Bands, [this](const char* block) { return LoadBlock(block); });
}

int CRobberBands::LoadBlock(const char* block)
{
    std::memcpy(Bands, block, sizeof Bands);
    return 1;
}
