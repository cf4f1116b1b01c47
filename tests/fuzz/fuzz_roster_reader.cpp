// Feeds the roster reader damaged roster blocks, in memory: the input is the
// start of a block (the seeds are the first adventurers of real worlds), the
// rest comes from a small valid block; then, when the block is taken, asks
// every reading operation about every slot.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "adventure/scenario_manager.h"
#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/party_record.h"
#include "platform/cstring.h"
#include "platform/file.h"
#include "platform/message_box.h"
#include "resources/vg95_strings.h"
#include "tests/fuzz/fuzz_support.h"

namespace {

const std::string& BlockPath()
{
    // The base block is made by the roster's own writer, once, in the
    // temporary folder (one file per fuzzing process).
    static const std::string path = fuzz_support::ProcessTempPath("fuzz_roster_block_", ".bin");
    return path;
}

std::vector<char> MakeBaseBlock()
{
    CCharRoster roster;
    for (int i = 0; i < 12; ++i) {
        CharRecord& c = roster.Record(i);
        c.Id = i;
        c.Flags = CharFlagAlive;
        c.Age = 14 + i * 5;
        c.Sex = i % 2;
        c.Nation = i % 4;
        c.PartyLink = i == 4 ? 999 : i > 4 && i < 8 ? 4 : -1;
        c.Activity = ActivityIdle;
        c.Ability[0] = c.Ability[1] = c.Ability[2] = 20 + i * 7;
        roster.SetName(i, "艾爾文");
        roster.SetTitle(i, "流浪的");
    }
    roster.PlayerIndex = 4;
    platform::CFile file;
    file.Open(BlockPath().c_str(), platform::CFile::modeCreate | platform::CFile::modeWrite);
    roster.Save(file);
    file.Close();
    std::vector<char> block(CCharRoster::kSaveSize);
    std::FILE* in = std::fopen(BlockPath().c_str(), "rb");
    if (in) {
        if (std::fread(block.data(), 1, block.size(), in) != block.size())
            block.clear();
        std::fclose(in);
    }
    std::remove(BlockPath().c_str());
    return block;
}

void AskEverything(CCharRoster& roster)
{
    static const int kMasks[] = {0x1, 0x1E, 0x5E, 0x8F, 0x150, 0x1010, 0x2010, 0x4010, 0x7FFF};
    CString text;
    int values[4];
    for (int i = 0; i < kRosterSize; ++i) {
        for (int mask : kMasks)
            roster.MatchesFilter(i, mask);
        roster.GetCategoryFlags(i, 0x7FFF);
        roster.GetStateName(text, i);
        roster.GetName(text, i);
        roster.GetTitle(text, i);
        roster.GetFatherName(text, i);
        roster.GetMotherName(text, i);
        roster.GetFeatureName(text, i);
        roster.GetRequestOpinion(i, 60);
        roster.GetEffectiveAbilities(values, i);
        roster.GetEvasion(i);
        roster.ComputeMaxHP(i);
        roster.IsSameParty(roster.PlayerIndex, i);
        if (roster.IsUsed(i)) {
            const CharRecord& c = roster.Record(i);
            roster.MakeRandomName(text, c.Nation, c.Sex);
            roster.MakeRandomParentName(text, c.Nation, c.Sex);
        }
    }
    for (int i = 0; i < kRosterSize; ++i) {
        if (roster.IsUsed(i)) {
            roster.MakeRandomTitle(text, i);
            break;
        }
    }
    if (roster.PlayerIndex != -1) {
        PartyRecord party;
        roster.GetParty(party, roster.PlayerIndex);
        roster.ReactToAcceptedRequest(40);
    }
    roster.IsPlayerDead();
    roster.IsPlayerAtLifespan();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static fuzz_support::SilentBoxes boxes;
    static const std::vector<char> base = [] {
        resources::InstallVg95StringTable();
        platform::SetMessageBoxBackend(&boxes);
        return MakeBaseBlock();
    }();
    if (base.empty())
        return 0;

    // One roster, game and block serve every input: LoadBlock replaces all
    // that the roster reads, and a new 1.5 MB roster per input would cost
    // more than the reading itself.
    static CScenarioManager scenarios;
    static CCharRoster roster;
    static CGame game;
    // The block keeps the base's bytes past every input: only what the last
    // input covered and this one doesn't goes back to the base.
    static std::vector<char> block = base;
    static size_t lastSize = 0;
    const size_t used = std::min(size, block.size());
    std::memcpy(block.data(), data, used);
    if (used < lastSize)
        std::memcpy(block.data() + used, base.data() + used, lastSize - used);
    lastSize = used;

    game.m_pScenarios = &scenarios;
    game.m_pRoster = &roster;
    SetGame(&game);
    // Every input draws the same names, and a refused block leaves the roster
    // of the input before, which is not asked about again.
    SeedRandom(1);
    if (roster.LoadBlock(block.data())) AskEverything(roster);
    SetGame(nullptr);
    game.m_pScenarios = nullptr;  // owned here, not by the game object
    game.m_pRoster = nullptr;
    return 0;
}
