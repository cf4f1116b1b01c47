// Ten simulated years of a peopled world: the roster's invariants hold every
// day and the population stays near its target; and a golden year.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "platform/codepage.h"
#include "platform/file.h"
#include "tests/game/game_fixture.h"
#include "tests/game/life/life_test.h"
#include "tests/game/roster_invariants.h"
#include "tests/support/call_log.h"
#include "tests/support/sha256.h"
#include "tests/support/temp_path.h"

namespace {

// Twenty couples, married as the marriage would marry them, each in the
// husband's town.
void MarryCouples(CCharRoster& roster)
{
    int married = 0;
    for (int man = 4; man < 246 && married < 20; ++man) {
        if (roster.Record(man).Sex != 0 || roster.Record(man).Age > 30 || roster.Record(man).Spouse != -1)
            continue;
        for (int woman = 4; woman < 246; ++woman) {
            CharRecord& wife = roster.Record(woman);
            if (wife.Sex != 1 || wife.Age > 30 || wife.Spouse != -1)
                continue;
            roster.SetSpouse(man, woman);
            roster.SetSpouse(woman, man);
            wife.CurrentTown = roster.Record(man).CurrentTown;
            ++married;
            break;
        }
    }
}

}  // namespace

TEST_F(LifeTest, TenYearsKeepTheRostersInvariantsAndItsPopulation)
{
    MarryCouples(roster);
    std::vector<std::string> firstNames;
    for (int i = 0; i < kRosterSize; ++i)
        firstNames.push_back(roster.Record(i).Name);
    int fewest = kRosterSize;
    int most = 0;
    int born = 0;
    for (int day = 0; day < 3650; ++day) {
        world.DayTick(0x10000);
        testing_support::CallLog().clear();
        const std::string broken = testing_support::BrokenRosterInvariant(roster);
        ASSERT_EQ(broken, "") << "day " << day;
        const int count = roster.CountCharacters();
        fewest = std::min(fewest, count);
        most = std::max(most, count);
    }
    int gone = 0;
    for (int i = 0; i < kRosterSize; ++i) {
        born += roster.IsUsed(i) && roster.Record(i).Father != -1;
        gone += i < 246 && (!roster.IsUsed(i) || firstNames[i] != roster.Record(i).Name);
    }
    EXPECT_GE(fewest, 236);
    EXPECT_LE(most, 256);
    EXPECT_GT(born, 0);
    EXPECT_GT(gone, 0);  // died, and their slots were filled again or left empty
    EXPECT_EQ(world.GetYear(), 981);
    std::printf("population %d-%d, %d children of couples living, %d of the first gone\n", fewest, most, born, gone);
}

namespace {

// The roster as a table: one line per used slot with its name (UTF-8),
// flags, age, gold, town, spouse, parents and party link.
std::string RosterTable(const CCharRoster& roster)
{
    std::string table = "slot,name,flags,age,gold,town,spouse,father,mother,party\n";
    for (int slot = 0; slot < kRosterSize; ++slot) {
        const CharRecord& c = roster.Record(slot);
        if (!(c.Flags & CharFlagAlive) && !(c.Flags & CharFlagDead))
            continue;
        char line[256];
        std::snprintf(line, sizeof line, "%d,%s,0x%x,%d,%d,%d,%d,%d,%d,%d\n", slot,
                      platform::Cp950ToUtf8(c.Name, strnlen(c.Name, sizeof c.Name)).c_str(), static_cast<unsigned>(c.Flags),
                      c.Age, c.Gold, c.CurrentTown, c.Spouse, c.Father, c.Mother, c.PartyLink);
        table += line;
    }
    return table;
}

}  // namespace

// A fixed seed and a year of days give the same roster block every run: the
// block's digest is kept here, and the roster as a readable table beside this
// file (golden_roster.csv), so that a failure shows which adventurers
// changed. When a rule changes on purpose (or the item table's values
// change), run this test with VG95_REWRITE_GOLDEN=1: it rewrites the table
// and prints the new digest; check that the change explains the table's
// difference and put the digest into kGoldenDigest.
TEST(LivingWorldGolden, AYearFromSeedOneGivesTheSameRosterBlock)
{
    // Last rewritten when the towns got street plans of their own and the
    // encounter groups the kinds of their monsters: the houses and dungeon
    // groups take other draws, so the year runs differently from the start.
    constexpr char kGoldenDigest[] = "0e88092b4d59c7675e83c3d35d20929a6b0f0f07cd1ee0e8b729726038593ff3";
    const std::string tablePath = std::string(VG95_GOLDEN_DIR) + "/golden_roster.csv";
    testing_support::CleanLifeScripts clean;
    testing_support::TestGame test({}, 1);
    MarryCouples(*test.roster);
    for (int day = 0; day < 365; ++day)
        test.world->DayTick(0x10000);
    const std::string path = testing_support::TempPath("golden_roster.bin");
    {
        platform::CFile file;
        ASSERT_TRUE(file.Open(path.c_str(), platform::CFile::modeCreate | platform::CFile::modeWrite));
        ASSERT_EQ(test.roster->Save(file), 1);
    }
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::remove(path.c_str());
    ASSERT_EQ(bytes.size(), static_cast<size_t>(CCharRoster::kSaveSize));
    const std::string table = RosterTable(*test.roster);
    const std::string digest = testing_support::Sha256Hex(bytes.data(), bytes.size());

    const char* rewrite = std::getenv("VG95_REWRITE_GOLDEN");
    if (rewrite && std::string(rewrite) == "1") {
        std::ofstream(tablePath, std::ios::binary) << table;
        std::printf("golden table rewritten: %s\nroster block digest: %s\n", tablePath.c_str(), digest.c_str());
    }
    std::ifstream kept(tablePath, std::ios::binary);
    const std::string keptTable{std::istreambuf_iterator<char>(kept), std::istreambuf_iterator<char>()};
    EXPECT_EQ(table, keptTable);
    EXPECT_EQ(digest, kGoldenDigest);
}
