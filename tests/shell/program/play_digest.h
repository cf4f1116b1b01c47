// The digest of a world after a scripted play: its date, the party's gold,
// the player's chronicle and the whole roster block. A seeded play that
// advances the game only by the test's own steps gives the same digest on
// any machine at any load; tests/under_load.sh compares the digests of its
// runs, which the play appends to the file VG95_PLAY_DIGESTS names.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "game/char_roster.h"
#include "game/game.h"
#include "game/game_chronicle.h"
#include "game/party_record.h"
#include "game/world.h"
#include "tests/support/sha256.h"

namespace program_tests {

inline std::string PlayDigest(CGame& game)
{
    CCharRoster& roster = *game.m_pRoster;
    std::string state = "day " + std::to_string(game.m_pWorld->GetDayCount());
    PartyRecord party;
    roster.GetPlayerParty(party);
    for (int i = 0; i < party.MemberCount; ++i)
        state += " gold " + std::to_string(roster.GetGold(party.Members[i]));
    const GameHistory& chronicle = game.History;
    for (int i = 0; i <= chronicle.Count && i < kChronicleEntries; ++i) {
        state += "\n" + std::to_string(chronicle.Kind[i]) + " " + std::to_string(chronicle.Year[i]) + "/" +
                 std::to_string(chronicle.Month[i]) + "/" + std::to_string(chronicle.Day[i]) + " " +
                 std::to_string(chronicle.Age[i]) + " " + chronicle.Text1[i].GetString() + " " +
                 chronicle.Text2[i].GetString();
    }
    std::vector<char> block(CCharRoster::kSaveSize);
    roster.SaveBlock(block.data());
    state.append(block.begin(), block.end());
    return testing_support::Sha256Hex(state.data(), state.size());
}

inline void ReportPlayDigest(const std::string& play, const std::string& digest)
{
    std::printf("%s: play digest %s\n", play.c_str(), digest.c_str());
    if (const char* file = std::getenv("VG95_PLAY_DIGESTS")) std::ofstream(file, std::ios::app) << play << " " << digest << "\n";
}

}  // namespace program_tests
