/*
 * Checks that saved games of older formats can be imported into a running world. The older file is
 * put together by hand: a header and world part filled in at fixed offsets, followed by a roster
 * block that a real roster wrote. The tests first save a roster from one lived world, let that
 * world go, wrap its block with OlderSave and import the result into a second world made with
 * another argument, so what matches the first must have come through the file.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_record.h"
#include "game/save_file_layout.h"
#include "platform/cstring.h"
#include "tests/game/save/save_test.h"
#include "tests/support/block_files.h"
#include "tests/support/recording_message_box.h"

using testing_support::MakeLivedWorld;
using testing_support::PutInt;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

namespace {

// An older saved game of the format: the header, the world's name, forces,
// trends and passes where that kind keeps them, and a roster block written
// by the roster of a lived world (adventurer 20 the player, in town 3).
std::vector<char> OlderSave(int format, const std::string& rosterPath, const std::array<int, 4>& passes = {0, 1, 0, 1})
{
    // Zero bytes up to the roster's offset mean that a field not set below reads as 0 and that the
    // texts copied in end with a null.
    std::vector<char> bytes(kImportRosterOffset, 0);
    // Four bytes take the three letters and the null after them, which is part of the mark.
    std::memcpy(bytes.data(), "qx:", 4);
    PutInt(bytes, 4, format);
    PutInt(bytes, 8, 3);
    std::strcpy(bytes.data() + 120, "  88年 1月 2日 舊的人");
    std::strcpy(bytes.data() + kImportWorldNameOffset, "古老的世界");
    const int forces[6] = {300, 200, 250, 150, 220, 180};
    for (int i = 0; i < 6; ++i) PutInt(bytes, kImportForcesOffset + 4 * i, forces[i]);
    PutInt(bytes, kImportTrendsOffset, 1);
    PutInt(bytes, kImportTrendsOffset + 4, -1);
    PutInt(bytes, kImportTrendsOffset + 8, 0);
    for (int i = 0; i < 4; ++i) PutInt(bytes, kImportPassesOffset + 4 * i, passes[i]);
    const std::vector<char> roster = ReadBytes(rosterPath);
    // The buffer is exactly kImportRosterOffset long at this point, so appending puts the roster
    // block at its offset. Growing the buffer earlier would shift it.
    bytes.insert(bytes.end(), roster.begin(), roster.end());
    return bytes;
}

}  // namespace

TEST_F(SaveTest, AnOlderSaveOfEachFormatImportsItsWorldAndItsAdventurers)
{
    const std::string rosterPath = folder.File("ROSTER.DAT");
    CString playerName;
    {
        // The first world lives only in this block; the roster file and the copied name are all
        // that outlast it.
        auto world = MakeLivedWorld(1);
        ASSERT_EQ(testing_support::SaveTo(*world->roster, rosterPath), 1);
        playerName = world->roster->GetName(20);
    }
    // These are the formats an import takes besides the current one, 44. The description reader
    // gives an empty text for 37.
    for (int format = 38; format <= 43; ++format) {
        SCOPED_TRACE(format);
        const std::string path = folder.File("VESPS000.VGE");
        WriteBytes(path, OlderSave(format, rosterPath));
        EXPECT_STREQ(CGame::ReadImportDescription(path.c_str()), "  88年 1月 2日 舊的人");

        auto fresh = MakeLivedWorld(2);
        CGame& game = fresh->game;
        game.AddHistoryEntry(HistoryBorn);
        ResetRecorders();
        ASSERT_EQ(game.ImportSave(path.c_str()), 1);
        EXPECT_TRUE(testing_support::MessageBoxes().boxes.empty());
        CString name;
        fresh->world->GetWorldName(name);
        EXPECT_STREQ(name, "古老的世界");
        // OlderSave's default passes are 0, 1, 0, 1, so one held and one missing pass are looked
        // at.
        EXPECT_EQ(fresh->world->Passes[1], 1);
        EXPECT_EQ(fresh->world->Passes[0], 0);
        EXPECT_EQ(fresh->world->FreshWorld, 0);
        EXPECT_EQ(fresh->roster->PlayerIndex, 20);
        EXPECT_STREQ(fresh->roster->GetName(20), playerName);
        // Nothing of the older world's chronicle comes with it.
        EXPECT_EQ(game.GetLegendCount(), 4);
    }
}

TEST_F(SaveTest, AnOlderSaveThatEndsEarlyGivesNoAdventurersButAWorldToPlayIn)
{
    const std::string rosterPath = folder.File("ROSTER.DAT");
    {
        auto world = MakeLivedWorld(1);
        ASSERT_EQ(testing_support::SaveTo(*world->roster, rosterPath), 1);
    }
    std::vector<char> bytes = OlderSave(40, rosterPath);
    // The roster block is last in the file, so the cut falls inside it: the header and the world
    // part are still whole, and only the adventurers can't be read.
    bytes.resize(bytes.size() - 1000);
    const std::string path = folder.File("VESPS001.VGE");
    WriteBytes(path, bytes);
    auto fresh = MakeLivedWorld(2);
    const int player = fresh->roster->PlayerIndex;
    ResetRecorders();
    // The import reports failure with one box, yet the world is no longer marked fresh and the
    // roster keeps the player it had.
    EXPECT_EQ(fresh->game.ImportSave(path.c_str()), 0);
    EXPECT_EQ(testing_support::MessageBoxes().boxes.size(), 1u);
    EXPECT_EQ(fresh->roster->PlayerIndex, player);  // the roster as it was
    EXPECT_EQ(fresh->world->FreshWorld, 0);
}

TEST_F(SaveTest, ImportedAdventurersStartAfreshAndTheDeadAreGone)
{
    const std::string rosterPath = folder.File("ROSTER.DAT");
    constexpr int kBusy = 40;
    constexpr int kDead = 41;
    // Declared outside the block because the checks after the import compare with it once the
    // first world is gone.
    ItemRecord tableItem;
    {
        auto world = MakeLivedWorld(1);
        CCharRoster& roster = *world->roster;
        for (int index : {kBusy, kDead}) {
            // The slots must hold adventurers, or the checks after the import would pass or fail
            // for the wrong reason. They must also be outside the party of player 20.
            ASSERT_TRUE(roster.IsUsed(index)) << index;
            ASSERT_FALSE(roster.IsSameParty(20, index)) << index;
        }
        CharRecord& busy = roster.Record(kBusy);
        busy.Flags |= CharFlagKidnapped | CharFlagWanted;
        busy.RequestLink[0] = 5;
        busy.RequestLink[1] = 2;
        busy.Whereabouts = WhereaboutsDungeon;
        busy.Dungeon = 12;
        busy.Activity = ActivityOnRequest;
        busy.ActivityDays = 9;
        busy.House.Town = 3;
        busy.House.State = 1;
        busy.House.Size = 2;
        world->items.GetItemRecord(tableItem, 1);
        busy.Items[0] = tableItem;
        // The carried copy now differs from the item table in level and name. Finding the table's
        // values after the import shows that the item was built again from its id.
        busy.Items[0].StrengthenLevel = tableItem.StrengthenLevel + 3;
        std::strcpy(busy.Items[0].Name, "改過的劍");
        // Assigned, not added, so the alive bit goes as well.
        roster.Record(kDead).Flags = CharFlagDead;
        roster.Storage[0] = tableItem;
        ASSERT_EQ(testing_support::SaveTo(roster, rosterPath), 1);
    }
    const std::string path = folder.File("VESPS000.VGE");
    WriteBytes(path, OlderSave(41, rosterPath));
    auto fresh = MakeLivedWorld(2);
    ASSERT_EQ(fresh->game.ImportSave(path.c_str()), 1);
    const CCharRoster& roster = *fresh->roster;

    EXPECT_FALSE(roster.IsUsed(kDead)) << "the dead are purged";
    const CharRecord& busy = roster.Record(kBusy);
    EXPECT_EQ(busy.Flags & CharFlagStateBits, 0) << "state bits";
    EXPECT_EQ(busy.RequestLink[0], -1) << "request";
    EXPECT_EQ(busy.RequestLink[1], -1) << "request";
    EXPECT_EQ(busy.Whereabouts, WhereaboutsTown) << "whereabouts";
    EXPECT_EQ(busy.ActivityDays, 0) << "activity days";
    EXPECT_EQ(busy.Activity, ActivityIdle) << "activity";
    EXPECT_EQ(busy.House.Town, -1) << "house";
    EXPECT_EQ(busy.House.State, -1) << "house";
    EXPECT_EQ(busy.House.Size, -1) << "house";
    EXPECT_STREQ(busy.Items[0].Name, tableItem.Name) << "carried items rebuilt";
    EXPECT_EQ(busy.Items[0].StrengthenLevel, tableItem.StrengthenLevel) << "carried items rebuilt";
    EXPECT_EQ(roster.Storage[0].Id, -1) << "the house's storage";
}

TEST_F(SaveTest, AnImportedPlayerInACastleTownWithoutItsPassGoesToTheFirstCastleTheyMayEnter)
{
    // The castle towns of the imported world, with its forces; the fairy
    // realm (town 16, a castle) counts as town 15's nation.
    int castle[4] = {-1, -1, -1, -1};
    int plainTown = -1;
    int fairyNation = -1;
    {
        // The probe is made with the same argument as the importing world and given the same
        // forces and trends that OlderSave writes, so its castle towns are the ones the import
        // will see.
        auto probe = MakeLivedWorld(2);
        probe->world->RestoreForces(300, 200, 250, 150, 220, 180, 1, -1, 0);
        for (int nation = 0; nation < 4; ++nation) castle[nation] = probe->towns.FindCastleTown(nation);
        // Stops at the first town without a castle, as plainTown is then no longer negative.
        for (int town = 0; town < 16 && plainTown < 0; ++town)
            if (!probe->towns.HasCastle(town)) plainTown = town;
        for (int nation = 0; nation < 4; ++nation) ASSERT_GE(castle[nation], 0) << nation;
        ASSERT_GE(plainTown, 0);
        ASSERT_TRUE(probe->towns.HasCastle(16));
        fairyNation = probe->towns.GetTownNation(15);
        // The nation is used as an index into the passes below, so it has to be 0 to 3.
        ASSERT_TRUE(fairyNation >= 0 && fairyNation < 4);
    }
    // Adding one and wrapping at 4 gives a nation that is sure to differ: 3 becomes 0.
    const int otherNation = (fairyNation + 1) % 4;
    std::array<int, 4> fairyPass = {0, 0, 0, 0}, otherPass = {0, 0, 0, 0};
    fairyPass[fairyNation] = 1;
    otherPass[otherNation] = 1;
    // The first castle allowed is that of the lowest nation number whose pass is held: passes 1,
    // 1, 0, 1 send a player from castle[2] to castle[0], while 0, 1, 0, 1 send one from castle[0]
    // to castle[1].
    const struct {
        int town;
        std::array<int, 4> passes;
        int expected;
    } cases[] = {
        {castle[0], {0, 1, 0, 1}, castle[1]},  // no pass here: to the first castle allowed
        {castle[3], {0, 0, 1, 1}, castle[3]},  // the pass is held: stays
        {castle[2], {1, 1, 0, 1}, castle[0]},
        {castle[0], {0, 0, 0, 0}, castle[0]},  // no pass at all: stays
        {plainTown, {0, 0, 1, 0}, plainTown},  // no castle: stays
        {16, fairyPass, 16},
        {16, otherPass, castle[otherNation]},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "town " << c.town << " passes " << c.passes[0] << c.passes[1]
                                        << c.passes[2] << c.passes[3]);
        const std::string rosterPath = folder.File("ROSTER.DAT");
        {
            // A new source world for each case, so that the player's town is the only thing
            // changed in its roster.
            auto world = MakeLivedWorld(1);
            world->roster->Record(20).CurrentTown = c.town;
            ASSERT_EQ(testing_support::SaveTo(*world->roster, rosterPath), 1);
        }
        const std::string path = folder.File("VESPS000.VGE");
        WriteBytes(path, OlderSave(42, rosterPath, c.passes));
        auto fresh = MakeLivedWorld(2);
        ASSERT_EQ(fresh->game.ImportSave(path.c_str()), 1);
        EXPECT_EQ(fresh->roster->Record(20).CurrentTown, c.expected) << "the player's town";
    }
}
