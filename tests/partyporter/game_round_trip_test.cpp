// A saved game that the game wrote, changed by the tool and loaded by the
// game again.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/char_enums.h"
#include "game/char_roster.h"
#include "partyporter/porter_files.h"
#include "partyporter/stock_records.h"
#include "tests/game/game_fixture.h"
#include "tests/game/save/save_test.h"
#include "tests/partyporter/porter_fixture.h"
#include "tests/support/recording_message_box.h"

using testing_support::BalanceSliders;
using testing_support::SaveFolder;
using testing_support::TestGame;

// The tool's file functions work here on a file that SaveGame itself wrote, and the proof is that
// LoadGame takes the result without a message box.
TEST(PorterAndGame, ASavedGameWrittenByTheToolLoadsInTheGameWithTheMovedAdventurer)
{
    SaveFolder folder;
    const std::string path = folder.File("VESPS000.VGP");
    int slot = -1;
    {
        auto test = std::make_unique<TestGame>(BalanceSliders{}, 5);
        test->MakePlayer(20);
        test->AdvanceDays(3);
        ASSERT_EQ(test->game.SaveGame(path.c_str()), 1);

        PorterSave save;
        ASSERT_TRUE(ReadPorterSave(path.c_str(), 0, save));
        ASSERT_EQ(save.writable, 1);
        // The search starts at 4, so the free slot can never be 3, where the stock keeps the
        // adventurer. An Id of 3 carried along with the copy would therefore fail the Id
        // comparison at the end.
        for (int i = 4; i < kRosterSize && slot < 0; ++i) {
            if (!save.roster->IsUsed(i)) slot = i;
        }
        ASSERT_GE(slot, 0);
        CCharRoster stock;
        PutCharIntoSlot(stock, 3, MakeWorldly(stock, 3, "旅人"));
        ResetStockedChar(stock, 3, 0, test->items);
        CopyCharKeepBookkeeping(*save.roster, slot, stock.Record(3));
        ASSERT_TRUE(WritePorterSaveRoster(path.c_str(), *save.roster, save.stamp));
    }
    // The block above has already destroyed the game that saved, so this second one can know the
    // adventurer only from the file.
    auto again = std::make_unique<TestGame>(BalanceSliders{}, 9);
    testing_support::MessageBoxes().Reset();
    ASSERT_EQ(again->game.LoadGame(path.c_str()), 1);
    EXPECT_TRUE(testing_support::MessageBoxes().boxes.empty());
    EXPECT_STREQ(again->roster->Record(slot).Name, "旅人");
    EXPECT_EQ(again->roster->Record(slot).Id, slot);
    EXPECT_EQ(again->roster->PlayerIndex, 20);
}
