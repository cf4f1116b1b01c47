// Writes a saved game on the eve of the arena: a world made from a fixed
// seed and lived until 7 February of the first arena year, the strongest
// idle adventurer who walks alone chosen as the player and standing in the
// castle town whose arena opens the next morning. Loaded in the game, one
// night at the inn opens the arena, and its first fight waits for the
// player's command: the same world, player and opponents on every run.
//
// Usage: arena_eve OUTPUT.VGP   (reads the town plans of the build's run folder)
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "adventure/robber_bands.h"
#include "adventure/scenario_manager.h"
#include "adventure/town_manager.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/world.h"
#include "resources/vg95_strings.h"
#include "tests/game/game_fixture.h"
#include "tests/support/run_data.h"

namespace {

constexpr uint32_t kSeed = 1;
// The arena opens on 8 February in the castle town of nation n when the
// year leaves n * 2 over after division by 8: in 972 that is nation 2.
constexpr int kArenaYear = 972;
constexpr int kArenaNation = 2;

int PickPlayer(const CCharRoster& roster, const CScenarioManager& scenarios)
{
    const int mask = CharFilterAlone | CharFilterEmpty | CharFilterDead | CharFilterChild;
    int best = -1;
    for (int i = 4; i < kRosterSize; ++i) {
        if (!roster.IsUsed(i)) continue;
        const int flags = roster.GetCategoryFlags(i, mask);
        if (!(flags & CharFilterAlone) || (flags & (CharFilterEmpty | CharFilterDead | CharFilterChild))) continue;
        if (roster.Record(i).Activity != ActivityIdle || scenarios.IsClient(i)) continue;
        if (best < 0 || roster.GetLevel(i) > roster.GetLevel(best)) best = i;
    }
    return best;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: arena_eve OUTPUT.VGP\n");
        return 2;
    }
    const std::filesystem::path output = std::filesystem::absolute(argv[1]);
    resources::InstallVg95StringTable();
    testing_support::InRunFolder folder;
    auto test = std::make_unique<testing_support::TestGame>(testing_support::BalanceSliders{}, kSeed);
    CWorld& world = *test->world;
    const int days = CWorld::GetDayNumber(kArenaYear, 2, 7)
                     - CWorld::GetDayNumber(world.Date.Year, world.Date.Month, world.Date.Day);
    test->AdvanceDays(days);
    const int town = test->towns.FindCastleTown(kArenaNation);
    const int player = PickPlayer(*test->roster, test->scenarios);
    if (town < 0 || town >= kBandCount || player < 0) {
        std::fprintf(stderr, "arena_eve: no castle town of nation %d or nobody to play\n", kArenaNation);
        return 1;
    }
    test->MakePlayer(player);
    test->roster->SetCurrentTown(player, town);
    test->roster->ReceiveGold(player, 1000);  // a night at the inn and more
    if (!test->game.SaveGame(output.string().c_str())) {
        std::fprintf(stderr, "arena_eve: could not write %s\n", output.string().c_str());
        return 1;
    }
    // The player's name goes out in the game's own code page, for the
    // script that waits for him to be asked what to do.
    std::printf("%s: %d/%d/%d, town %d (robbers raiding: %s), player %d at level %d\nplayer %s\n",
                output.string().c_str(), world.Date.Year, world.Date.Month, world.Date.Day, town,
                test->bands.Bands[town].InUse == 1 && test->bands.Bands[town].State == BandRaiding ? "yes" : "no", player,
                test->roster->GetLevel(player), static_cast<const char*>(test->roster->GetName(player)));
    return 0;
}
