// The request engine's saved block and the bookkeeping of its records.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "adventure/scenario_manager.h"
#include "adventure/scenario_records.h"
#include "platform/file.h"
#include "tests/support/temp_path.h"

namespace {

// Saves the block to the path, overwriting what was there, and returns the file's raw bytes. The
// inner braces end the CFile before the stream opens the same path, so that the whole block is
// written out by then. One caller uses it just to write the file.
std::vector<char> SavedBytes(const CScenarioManager& scenarios, const std::string& path)
{
    {
        platform::CFile file;
        EXPECT_TRUE(file.Open(path.c_str(), platform::CFile::modeCreate | platform::CFile::modeWrite));
        EXPECT_EQ(scenarios.Save(file), 1);
    }
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

TEST(ScenarioBlock, RoundTripsByteForByte)
{
    CScenarioManager saved;
    // Every byte of the records and reports made distinct, and the id and
    // variables set.
    for (int i = 0; i < kScenarioRecords; ++i) {
        auto* bytes = reinterpret_cast<unsigned char*>(saved.Records[i]);
        // The value wraps at 256: byte 20 of record 2 gets 14 + 260 = 274, stored as 18.
        // Neighbouring bytes and neighbouring records thus differ, and a shifted or swapped field
        // shows up.
        for (size_t b = 0; b < sizeof(ScenarioRecord); ++b)
            bytes[b] = static_cast<unsigned char>(i * 7 + b * 13);
    }
    for (int n = 0; n < kTownReports; ++n) {
        auto* bytes = reinterpret_cast<unsigned char*>(saved.Reports[n]);
        for (size_t b = 0; b < sizeof(TownReportRecord); ++b)
            bytes[b] = static_cast<unsigned char>(n * 5 + b * 3);
    }
    saved.CurrentScenarioId = 77;
    // The variables are a global table, not part of the manager. Id 13 puts 13 into its slot 3,
    // which is looked up again after loading.
    for (int id = 0; id < kScenarioIds; ++id)
        ScenarioVariables[id][id % 10] = id;
    const std::string path = testing_support::TempPath("scenarios.bin");
    // Every record's kind and town in range, so that loading keeps them all.
    for (int i = 0; i < kScenarioRecords; ++i) {
        // These fields are set after the byte pattern, which would overwrite them. Every third
        // record names a client and the one after it a target: record 12 has client 4, record 4
        // has target 101. The takers keep their pattern bytes.
        saved.Records[i]->Kind = i % 34;
        saved.Records[i]->Town = i % 17;
        saved.Records[i]->Client = i % 3 == 0 ? i / 3 : -1;
        saved.Records[i]->Target = i % 3 == 1 ? 100 + i / 3 : -1;
    }
    const std::vector<char> first = SavedBytes(saved, path);
    ASSERT_EQ(first.size(), 476756u);
    EXPECT_EQ(CScenarioManager::GetSaveSize(), 476756);

    // Since this constructor clears the global variables, finding them set further down proves
    // that Load brought them back.
    CScenarioManager loaded;  // resets the variables
    {
        platform::CFile file;
        ASSERT_TRUE(file.Open(path.c_str(), platform::CFile::modeRead));
        ASSERT_EQ(loaded.Load(file), 1);
    }
    EXPECT_EQ(loaded.CurrentScenarioId, 77);
    EXPECT_EQ(ScenarioVariables[13][3], 13);
    EXPECT_EQ(SavedBytes(loaded, path), first);
    // The involvement queries know the loaded records.
    const auto indexAgrees = [&loaded] {
        // Works out the answers by scanning the live records for each character and compares them
        // with the queries. A client counts as involved too, just like a taker or target.
        for (int ch = 0; ch < 256; ++ch) {
            bool named = false;
            bool client = false;
            for (const ScenarioRecord* r : loaded.Records) {
                if (!CScenarioManager::IsLive(*r))
                    continue;
                client = client || r->Client == ch;
                named = named || r->Client == ch || r->Taker == ch || r->Target == ch;
            }
            if (loaded.IsCharacterInvolved(ch) != named || loaded.IsClient(ch) != client)
                return false;
        }
        return true;
    };
    EXPECT_TRUE(indexAgrees());
    // Record 12 names client 4 (12 / 3). This fixed answer is needed because indexAgrees would
    // also hold if no record were live.
    EXPECT_TRUE(loaded.IsClient(4));

    // A record of no kind or of no town is let go; the others stay.
    saved.Records[3]->Town = 40;
    saved.Records[4]->Kind = 90;
    SavedBytes(saved, path);
    {
        platform::CFile file;
        ASSERT_TRUE(file.Open(path.c_str(), platform::CFile::modeRead));
        // Loading into a manager that is already filled also shows that the queries follow the new
        // records and not those of the first load.
        ASSERT_EQ(loaded.Load(file), 1);
    }
    EXPECT_EQ(loaded.Records[3]->Kind, -1);
    EXPECT_EQ(loaded.Records[4]->Kind, -1);
    EXPECT_EQ(loaded.Records[5]->Kind, 5);
    EXPECT_TRUE(indexAgrees());
    std::remove(path.c_str());
}

TEST(ScenarioBlock, AShortFileIsRefusedAndChangesNothing)
{
    CScenarioManager scenarios;
    const std::string path = testing_support::TempPath("short.bin");
    {
        std::ofstream out(path, std::ios::binary);
        // A thousand bytes are far fewer than the block's 476756. Had they reached the records,
        // Kind would no longer be -1.
        out << std::string(1000, '\x07');
    }
    platform::CFile file;
    ASSERT_TRUE(file.Open(path.c_str(), platform::CFile::modeRead));
    EXPECT_EQ(scenarios.Load(file), 0);
    EXPECT_EQ(scenarios.Records[0]->Kind, -1);
    EXPECT_EQ(scenarios.CurrentScenarioId, 0);
    // Windows does not delete a file that is still open, so it is closed before the removal.
    file.Close();
    std::remove(path.c_str());
}

TEST(ScenarioRecords, VariablesLiveUntilTheScenariosLastRecordIsFreed)
{
    CScenarioManager scenarios;
    EXPECT_EQ(scenarios.FindFreeRecord(), 0);
    for (int i : {0, 1}) {
        scenarios.Records[i]->ScenarioId = 5;
        scenarios.Records[i]->Kind = 4;
        scenarios.Records[i]->Step = i;
    }
    ScenarioVariables[5][0] = 42;
    EXPECT_EQ(scenarios.FindFreeRecord(), 2);
    EXPECT_EQ(scenarios.FindRecord(5, 4, 1), 1);
    EXPECT_EQ(scenarios.FindScenarioRecord(5, 4), 0);
    // The search goes on from the current id, 0 in a new manager, and 1 is not in use.
    EXPECT_EQ(scenarios.NewScenarioId(), 1);

    // Record 1 still belongs to scenario 5, so the variable must outlive this call and fall back
    // to -1 with the next.
    scenarios.FreeRecord(0, 0);
    EXPECT_EQ(ScenarioVariables[5][0], 42);
    EXPECT_EQ(scenarios.FindFreeRecord(), 0);
    scenarios.FreeRecord(1, 0);
    EXPECT_EQ(ScenarioVariables[5][0], -1);

    // Ids in use are skipped; 0 comes after 255.
    for (int i = 0; i < 255; ++i) {
        // Records 0 to 254 take the ids 1 to 255, which leaves 0 as the one free id.
        scenarios.Records[i]->ScenarioId = i + 1;
        scenarios.Records[i]->Kind = 1;
        scenarios.Records[i]->Step = 0;
    }
    EXPECT_EQ(scenarios.NewScenarioId(), 0);
    scenarios.Reset();
    EXPECT_EQ(scenarios.FindFreeRecord(), 0);
    // Record 254 was the last one filled, so its cleared id shows that Reset went that far.
    EXPECT_EQ(scenarios.Records[254]->ScenarioId, -1);
}
