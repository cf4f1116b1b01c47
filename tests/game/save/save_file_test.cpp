/*
 * Checks saving and loading of whole games: the layout of the file, the round trip, failed saves,
 * damaged files and the repairs made on load. Most tests save a lived world, change bytes of the
 * result at known offsets, write it back and load it, then look at the world and at the recorded
 * boxes and screen calls. The recorders gather across calls, so ResetRecorders comes before a step
 * whose boxes or calls are counted. Offsets written as plain numbers are part of what is tested: a
 * change of the format has to change them too.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "adventure/town_manager.h"
#include "battle/battle.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/save_file_layout.h"
#include "platform/cstring.h"
#include "platform/file.h"
#include "tests/game/save/save_test.h"
#include "tests/support/block_files.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/recording_message_box.h"

using testing_support::IntAt;
using testing_support::MakeLivedWorld;
using testing_support::MessageBoxes;
using testing_support::PutInt;
using testing_support::ReadBytes;
using testing_support::WriteBytes;

namespace {

// Reads a fixed-size text field up to its null, or to its full size when it has none. The field
// must lie inside the bytes, which isn't checked here.
std::string TextAt(const std::vector<char>& bytes, size_t offset, size_t size)
{
    return std::string(bytes.data() + offset, strnlen(bytes.data() + offset, size));
}

}  // namespace

TEST_F(SaveTest, ASavedWorldLoadedIntoAnotherIsSavedAgainToTheSameBytes)
{
    std::vector<char> first;
    {
        auto world = MakeLivedWorld(1);
        CGame& game = world->game;
        // The entry comes first, as the year and the text set next belong to it.
        game.AddHistoryEntry(HistoryMarried);
        game.SetHistoryYear(3);
        game.SetHistoryText1("艾爾文");
        game.CountBattle();
        game.CountVictory();
        // Speed and window layout differ from a new world's, so the load can't pass by leaving the
        // screen alone.
        world->screen.gameSpeed = 7;
        world->screen.layout.openCount = 2;
        world->screen.layout.openRows[0] = 4;
        world->screen.layout.openRows[1] = 3;
        world->screen.layout.placements[44] = 0x2C;
        first = SavedBytes(game, "FIRST.VGP");
    }
    // Made with another argument, so agreement with the first world has to come from the file.
    auto other = MakeLivedWorld(2);
    CGame& game = other->game;
    ResetRecorders();
    ASSERT_EQ(game.LoadGame(folder.File("FIRST.VGP").c_str()), 1);
    EXPECT_TRUE(MessageBoxes().boxes.empty());
    EXPECT_EQ(Logged("SetGameSpeed(7)").size(), 1u);
    EXPECT_EQ(Logged("LoadWindowLayout(2)").size(), 1u);
    // The count is the index of the last entry: 0 means one entry, and -1 an empty chronicle.
    EXPECT_EQ(game.GetHistoryCount(), 0);
    EXPECT_EQ(game.GetHistoryKind(0), HistoryMarried);
    EXPECT_STREQ(game.GetHistoryText1(0), "艾爾文");
    EXPECT_EQ(game.GetBattles(), 1);
    EXPECT_EQ(game.GetVictories(), 1);
    EXPECT_EQ(other->roster->PlayerIndex, 20);

    // Saving again compares the whole state byte for byte, including what the checks above don't
    // look at.
    const std::vector<char> second = SavedBytes(game, "SECOND.VGP");
    ASSERT_EQ(second.size(), first.size());
    EXPECT_TRUE(second == first);
}

TEST_F(SaveTest, ANewWorldsSaveHasTheHeaderTheFixedPartAndEachManagersBlockInPlace)
{
    auto world = MakeLivedWorld(1);
    CGame& game = world->game;
    const std::vector<char> bytes = SavedBytes(game);
    // The last block starts at 3032557 and takes 224 bytes, which gives this size.
    ASSERT_EQ(bytes.size(), 3032781u);
    EXPECT_EQ(std::memcmp(bytes.data(), "qx:\0", 4), 0);
    EXPECT_EQ(IntAt(bytes, 4), 44);
    EXPECT_EQ(IntAt(bytes, 8), 3);
    // The header's texts follow one another: 24 + 48 = 72, 72 + 48 = 120, and 120 + 64 = 184,
    // where the header ends.
    EXPECT_EQ(TextAt(bytes, 24, 48), "VESPERA GALE - Roads of The Ledger -");
    EXPECT_EQ(TextAt(bytes, 72, 48), "Saved-game header text, v1997 --");
    EXPECT_EQ(TextAt(bytes, 120, 64), std::string(game.BuildSaveDescription()));
    EXPECT_EQ(IntAt(bytes, 2828), 5);      // the game speed
    EXPECT_EQ(IntAt(bytes, 2852), -1);     // no chronicle yet
    EXPECT_EQ(IntAt(bytes, 58116), 4);     // the five legends of every world
    // For the last legend, i = 4, the offsets are 58120 + 16 = 58136, 58920 + 16 = 58936 and 6856
    // + 1024 + 128 = 8008. The last is the third 64-byte text in a record of 256 bytes.
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(IntAt(bytes, 58120 + 4 * i), 30 + i);
        EXPECT_EQ(IntAt(bytes, 58920 + 4 * i), -1);
        EXPECT_EQ(TextAt(bytes, 6856 + 256 * i + 128, 64), "\xFF");
    }

    // Each manager's own block, written alone, lies at its offset.
    struct Block {
        const char* name;
        size_t offset;
        // Needs std::function, since the lambdas below capture the world; a plain function pointer
        // can't hold them.
        std::function<int(platform::CFile&)> save;
    };
    // Listed in file order, with the vendors last: the check after the loop takes the end of the
    // last entry as the end of the file.
    const Block blocks[] = {
        {"world", 62120, [&](platform::CFile& f) { return world->world->Save(f); }},
        {"scenarios", 118193, [&](platform::CFile& f) { return world->scenarios.Save(f); }},
        {"roster", 594949, [&](platform::CFile& f) { return world->roster->Save(f); }},
        {"towns", 2199289, [&](platform::CFile& f) { return world->towns.Save(f); }},
        {"dungeons", 2460633, [&](platform::CFile& f) { return world->dungeon.Save(f); }},
        {"items", 3029593, [&](platform::CFile& f) { return world->items.Save(f); }},
        {"robber bands", 3031261, [&](platform::CFile& f) { return world->bands.Save(f); }},
        {"bandit gangs", 3032285, [&](platform::CFile& f) { return world->gangs.Save(f); }},
        {"vendors", 3032557, [&](platform::CFile& f) { return world->vendors.Save(f); }},
    };
    size_t end = 0;
    for (const Block& block : blocks) {
        SCOPED_TRACE(block.name);
        const std::string path = folder.File("BLOCK.DAT");
        {
            // The inner block closes the file before it is read back, so that all its bytes are
            // there.
            platform::CFile file;
            ASSERT_TRUE(file.Open(path.c_str(), platform::CFile::modeCreate | platform::CFile::modeWrite));
            ASSERT_EQ(block.save(file), 1);
        }
        const std::vector<char> alone = ReadBytes(path);
        // Guards the comparison below from reading beyond the saved bytes if an offset or a
        // block's size changes.
        ASSERT_LE(block.offset + alone.size(), bytes.size());
        EXPECT_EQ(std::memcmp(bytes.data() + block.offset, alone.data(), alone.size()), 0);
        // Overwritten on each pass, so only the final block's end is left for the check below.
        end = block.offset + alone.size();
    }
    EXPECT_EQ(end, bytes.size());
}

TEST_F(SaveTest, AFailedSaveKeepsTheEarlierSaveAndSaysWhereAndWhy)
{
    auto world = MakeLivedWorld(1);
    CGame& game = world->game;
    const std::vector<char> earlier = SavedBytes(game, "SLOT.VGP");
    // Days pass so that the world no longer matches the earlier save. Otherwise an overwritten
    // slot could look like a kept one.
    world->AdvanceDays(5);
    const std::string slot = folder.File("SLOT.VGP");

    // The disk fills up in the middle of the roster's block.
    ResetRecorders();
    {
        // The roster's block runs from 594949 to 2199289, so a limit of 1000000 bytes stops the
        // write inside it. The limit ends with this block, before the files are looked at.
        testing_support::FileSizeLimit full(1000000);
        EXPECT_EQ(game.SaveGame(slot.c_str()), 0);
    }
    EXPECT_TRUE(ReadBytes(slot) == earlier);
    EXPECT_FALSE(std::filesystem::exists(slot + ".new"));
    ASSERT_EQ(MessageBoxes().boxes.size(), 1u);  // the write-failure box, with the reason
    EXPECT_EQ(MessageBoxes().boxes[0].text, "無法正常寫入\n檔案超過了系統允許的大小");
    // The full text found once, and the bare name found once on the next line, together mean that
    // this warning was shown and no other.
    EXPECT_EQ(Logged("ShowWarningBox(錯誤|儲存失敗\n無法寫入 " + slot + "：檔案超過了系統允許的大小。)").size(), 1u);
    EXPECT_EQ(Logged("ShowWarningBox").size(), 1u);
    EXPECT_TRUE(Logged("ShowInfoBox").empty());

    // The file can't be made at all: a folder has its temporary file's name,
    // and the box names it (a folder of the slot's own name likewise).
    for (const std::string& inTheWay : {slot + ".new", folder.File("FOLDER.VGP")}) {
        ResetRecorders();
        std::filesystem::create_directory(inTheWay);
        // With a folder at the temporary name the save goes to the slot itself; in the other round
        // the target is the folder.
        const std::string target = inTheWay == slot + ".new" ? slot : inTheWay;
        EXPECT_EQ(game.SaveGame(target.c_str()), 0);
        EXPECT_TRUE(ReadBytes(slot) == earlier);
        EXPECT_TRUE(std::filesystem::is_directory(inTheWay));
        EXPECT_TRUE(MessageBoxes().boxes.empty());
        EXPECT_EQ(Logged("ShowWarningBox(錯誤|儲存失敗\n資料夾 " + inTheWay + " 擋住了存檔，請把它移走或改名。)").size(),
                  1u);
        EXPECT_EQ(Logged("ShowWarningBox").size(), 1u);
        // The folder has to go before the next round and the cases below, or it would go on
        // blocking saves to the slot.
        std::filesystem::remove(inTheWay);
    }

    // A folder that can't be used (not there, a name too long for it) has
    // no room for a save: nothing is made, and the box says which and why.
    const std::string tooLong = folder.File(std::string(300, 'x') + "/");
    // Each folder is paired with the reason the box should give. The paths end in a slash because
    // the file name is added straight to them and the box shows them so. A name of 300 characters
    // is over the 255 bytes that common file systems allow.
    const std::pair<std::string, std::string> unusable[] = {
        {folder.File("missing/"), "檔案或資料夾不存在"},
        {tooLong, "名稱太長，資料夾無法容納"},
    };
    for (const auto& [at, why] : unusable) {
        ResetRecorders();
        const std::string nowhere = at + "SLOT.VGP";
        EXPECT_EQ(game.CheckFreeSpace(nowhere.c_str()), 0u);
        EXPECT_EQ(game.SaveGame(nowhere.c_str()), 0);
        EXPECT_EQ(Logged("ShowWarningBox(錯誤|儲存失敗\n無法使用資料夾 " + at + "：" + why + "。)").size(), 1u);
        EXPECT_EQ(Logged("ShowWarningBox").size(), 1u);
    }
    // No room at all: the box says where.
    ResetRecorders();
    // The hook reports 1000 bytes free, far below the 3032781 a save takes. It is taken off again
    // before the last check, which asks for the real free space.
    platform::SetFreeSpaceHook([](const char*) { return int64_t{1000}; });
    EXPECT_EQ(game.SaveGame(slot.c_str()), 0);
    platform::SetFreeSpaceHook(nullptr);
    EXPECT_EQ(Logged("ShowWarningBox(錯誤|磁碟容量不足\n" + slot + " 所在的磁碟放不下存檔。)").size(), 1u);
    EXPECT_GT(game.CheckFreeSpace(slot.c_str()), 0u);
}

TEST_F(SaveTest, ATemporaryFileLeftBesideASlotIsReplacedAndNeverWrittenThrough)
{
    auto world = MakeLivedWorld(1);
    CGame& game = world->game;
    const std::string slot = folder.File("SLOT.VGP");
    const std::string outside = folder.File("OUTSIDE.BIN");
    // Its content is the witness: writing through the link made below would change it.
    WriteBytes(outside, {'k', 'e', 'e', 'p'});
    // What a killed save leaves, then a link planted under the same name.
    WriteBytes(slot + ".new", std::vector<char>(1000, 'x'));
    ASSERT_EQ(game.SaveGame(slot.c_str()), 1);
    EXPECT_FALSE(std::filesystem::exists(slot + ".new"));
    const std::vector<char> saved = ReadBytes(slot);

    // Opening this name for writing in the ordinary way would follow the link and overwrite the
    // outside file.
    std::filesystem::create_symlink(outside, slot + ".new");
    ResetRecorders();
    ASSERT_EQ(game.SaveGame(slot.c_str()), 1);
    EXPECT_EQ(ReadBytes(outside), (std::vector<char>{'k', 'e', 'e', 'p'}));
    // Renaming the link into place would have left the slot as a link, even with the right content
    // behind it.
    EXPECT_FALSE(std::filesystem::is_symlink(slot));
    // symlink_status looks at the link itself, while a plain exists follows it to its target.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(slot + ".new")));
    // No day has passed since the first save, so the bytes must be the same.
    EXPECT_TRUE(ReadBytes(slot) == saved);
    EXPECT_EQ(game.LoadGame(slot.c_str()), 1);
}

TEST_F(SaveTest, ADamagedFileIsRefusedWithOneBoxAndTheWorldStaysAsItWas)
{
    auto world = MakeLivedWorld(1);
    CGame& game = world->game;
    // Gives the chronicle one valid entry, so that the damaged count and kind below replace good
    // values.
    game.AddHistoryEntry(HistoryBoughtHouse);
    const std::vector<char> good = SavedBytes(game, "GOOD.VGP");

    struct Damage {
        const char* name;
        // A plain function pointer is enough here, because the changes capture nothing.
        void (*change)(std::vector<char>&);
        const char* box;  // a part of the text of the one box shown
    };
    // Each entry breaks one thing in a good file of format 44. Window slots take 44 bytes each
    // from offset 184, so slot 1 starts at 228 and slot 10 at 624. The extreme values there test
    // the ends of the integer range.
    const Damage damages[] = {
        {"truncated", [](std::vector<char>& b) { b.pop_back(); }, "長度"},
        {"oversized", [](std::vector<char>& b) { b.push_back(0); }, "長度"},
        {"only a header", [](std::vector<char>& b) { b.resize(184); }, "長度"},
        {"half a header", [](std::vector<char>& b) { b.resize(100); }, "無法正常讀入"},
        {"wrong magic", [](std::vector<char>& b) { b[0] = 'Q'; }, "開頭"},
        {"wrong constant", [](std::vector<char>& b) { PutInt(b, 8, 4); }, "開頭"},
        {"newer format", [](std::vector<char>& b) { PutInt(b, 4, 45); }, "開頭"},
        {"game speed", [](std::vector<char>& b) { PutInt(b, 2828, 11); }, "遊戲速度"},
        {"history count", [](std::vector<char>& b) { PutInt(b, 2852, 200); }, "經歷"},
        {"history kind", [](std::vector<char>& b) { PutInt(b, 2856, 30); }, "經歷"},
        {"legend count", [](std::vector<char>& b) { PutInt(b, 58116, -2); }, "傳說"},
        {"legend kind", [](std::vector<char>& b) { PutInt(b, 58120, 13); }, "傳說"},
        {"open windows", [](std::vector<char>& b) { PutInt(b, 2604, 56); }, "視窗"},
        // The tool bar's left edge (slot 1) and a window's normal top (slot 10).
        {"tool bar rectangle", [](std::vector<char>& b) { PutInt(b, 184 + 44 + 28, INT32_MAX); }, "視窗"},
        {"window place", [](std::vector<char>& b) { PutInt(b, 184 + 440 + 32, INT32_MIN); }, "視窗"},
        {"an adventurer's sex",
         [](std::vector<char>& b) { PutInt(b, 594949 + 20 * sizeof(CharRecord) + offsetof(CharRecord, Sex), 2); },
         "第20號人物"},
    };
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.name);
        // Starts from the good bytes each time, so the damages don't add up and the box can be
        // matched to one cause.
        std::vector<char> bytes = good;
        damage.change(bytes);
        WriteBytes(folder.File("BAD.VGP"), bytes);
        ResetRecorders();
        EXPECT_EQ(game.LoadGame(folder.File("BAD.VGP").c_str()), 0);
        ASSERT_EQ(MessageBoxes().boxes.size(), 1u);
        EXPECT_NE(MessageBoxes().boxes[0].text.find(damage.box), std::string::npos) << MessageBoxes().boxes[0].text;
        // A refused load must not have reached the screen either: no speed set and no window
        // layout loaded or reset.
        EXPECT_TRUE(Logged("SetGameSpeed").empty());
        EXPECT_TRUE(Logged("WindowLayout").empty());
    }
    // The speed is saved from the screen and was 5 in the good file, so it has to be 5 again for
    // the bytes to match.
    world->screen.gameSpeed = 5;
    EXPECT_TRUE(SavedBytes(game, "AFTER.VGP") == good);

    // A file of an older format is told as such.
    std::vector<char> old = good;
    // Format 43 gets its own notice through ShowInfoBox, unlike the newer format 45 above, which
    // is refused as a bad header.
    PutInt(old, 4, 43);
    WriteBytes(folder.File("OLD.VGP"), old);
    ResetRecorders();
    EXPECT_EQ(game.LoadGame(folder.File("OLD.VGP").c_str()), 0);
    EXPECT_EQ(Logged("ShowInfoBox(警告|無法使用舊的儲存資料)").size(), 1u);

    // A missing file.
    ResetRecorders();
    EXPECT_EQ(game.LoadGame(folder.File("NONE.VGP").c_str()), 0);
    EXPECT_EQ(MessageBoxes().boxes.size(), 1u);
}

// The player index names the adventurer to play: an empty slot (a blank
// record, id -1) is no adventurer, nor is a record whose id is another
// slot's number; while "no player" and a player who has fallen are states
// the game itself saves and goes on from.
TEST_F(SaveTest, APlayerIndexNamingAnEmptySlotIsRefusedAndNoPlayerOrAFallenOneIsTaken)
{
    auto world = MakeLivedWorld(1);
    CGame& game = world->game;
    const std::vector<char> good = SavedBytes(game, "GOOD.VGP");
    const size_t roster = 594949;
    const size_t player = roster + 20 * sizeof(CharRecord);
    const size_t playerIndex = roster + 1562624;
    // Confirms that the offset really is the player index's before the cases write there.
    ASSERT_EQ(IntAt(good, playerIndex), 20);
    int empty = -1;
    // Searches from the end for an unused slot; empty stays -1 until one is found, which also ends
    // the loop.
    for (int slot = kRosterSize - 1; slot >= 0 && empty < 0; --slot)
        if (!world->roster->IsUsed(slot)) empty = slot;
    ASSERT_GE(empty, 0);
    int other = -1;
    // Slot 20 is left out, since the player's own number would make the changed id a correct one.
    for (int slot = 0; slot < kRosterSize && other < 0; ++slot)
        if (slot != 20 && world->roster->IsUsed(slot)) other = slot;
    ASSERT_GE(other, 0);

    struct Case {
        const char* name;
        std::function<void(std::vector<char>&)> change;
        int loads;
        int playerAfter;
    };
    // A used slot's id must equal its number, so index 0 is refused once the first record carries
    // id 20. Filling a record with 0xFF bytes makes its id -1. An index of 70000 isn't refused but
    // loads as no player, -1.
    const Case cases[] = {
        {"the player's record all 0xFF",
         [&](std::vector<char>& b) { std::memset(b.data() + player, 0xFF, sizeof(CharRecord)); }, 0, 20},
        {"the player's record with another used slot's id",
         [&](std::vector<char>& b) { PutInt(b, player + offsetof(CharRecord, Id), other); }, 0, 20},
        {"an empty slot", [&](std::vector<char>& b) { PutInt(b, playerIndex, empty); }, 0, 20},
        {"the first record, with another slot's id",
         [&](std::vector<char>& b) {
             PutInt(b, playerIndex, 0);
             PutInt(b, roster + offsetof(CharRecord, Id), 20);
         },
         0, 20},
        {"no player", [&](std::vector<char>& b) { PutInt(b, playerIndex, -1); }, 1, -1},
        {"an index out of every range", [&](std::vector<char>& b) { PutInt(b, playerIndex, 70000); }, 1, -1},
        {"a fallen player",
         [&](std::vector<char>& b) { PutInt(b, player + offsetof(CharRecord, Flags), CharFlagAlive | CharFlagDead); },
         1, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<char> bytes = good;
        c.change(bytes);
        WriteBytes(folder.File("CASE.VGP"), bytes);
        // A case that loads may leave -1 behind. Setting 20 again lets a refused load show that it
        // didn't touch the index.
        world->roster->PlayerIndex = 20;
        ResetRecorders();
        EXPECT_EQ(game.LoadGame(folder.File("CASE.VGP").c_str()), c.loads);
        EXPECT_EQ(world->roster->PlayerIndex, c.playerAfter);
        if (c.loads) {
            EXPECT_TRUE(MessageBoxes().boxes.empty());
            continue;
        }
        ASSERT_EQ(MessageBoxes().boxes.size(), 1u);
        EXPECT_NE(MessageBoxes().boxes[0].text.find("遊戲者角色"), std::string::npos) << MessageBoxes().boxes[0].text;
        EXPECT_TRUE(Logged("SetGameSpeed").empty());
    }
}

// While a save is being written, another program may sweep the folder of
// what interrupted saves left (the tool at its start, its load dialog
// listing the folder): the save's own temporary file is left alone.
TEST_F(SaveTest, ASweepOfInterruptedSavesWhileASaveIsWrittenLeavesItsTemporaryFile)
{
    auto world = MakeLivedWorld(1);
    CGame& game = world->game;
    // Saved before the hook is set, as the bytes an undisturbed save gives.
    const std::vector<char> expected = SavedBytes(game, "PLAIN.VGP");
    const std::string slot = folder.File("SLOT.VGP");
    int sweeps = 0;
    int seen = 0;
    // On each call the hook sweeps for the slot and then counts whether the temporary file is
    // still there, so seen equals sweeps only if it survived them all.
    platform::SetFileWriteHook([&] {
        ++sweeps;
        platform::RemoveInterruptedWrite(slot.c_str());
        seen += std::filesystem::exists(slot + ".new");
    });
    ResetRecorders();
    const int saved = game.SaveGame(slot.c_str());
    // Taken off before any check, because the hook refers to local variables of this test and must
    // not outlive them.
    platform::SetFileWriteHook(nullptr);
    EXPECT_EQ(saved, 1);
    EXPECT_GE(sweeps, 10);  // after the fixed part and each block at least
    EXPECT_EQ(seen, sweeps);
    EXPECT_TRUE(ReadBytes(slot) == expected);
    EXPECT_FALSE(std::filesystem::exists(slot + ".new"));
    EXPECT_EQ(Logged("ShowInfoBox(報告|儲存結束)").size(), 1u);
    EXPECT_TRUE(Logged("ShowWarningBox").empty());
}

TEST_F(SaveTest, BattleSettingsBeyondTheirRangesInAFileAreKeptToThem)
{
    auto world = MakeLivedWorld(1);
    CGame& game = world->game;
    CBattle battle;
    game.m_pBattle = &battle;
    std::vector<char> bytes = SavedBytes(game);
    // Out-of-range settings are brought into range instead of having the file refused. The
    // switches given 7 and -3 load as 1, a speed of 40 comes down to 10, and an input time of -5
    // goes up to 0.
    const struct {
        size_t offset;
        int32_t stored;
        int (CBattle::*read)() const;
        int loaded;
    } cases[] = {
        {offsetof(SaveFixedPart, DialogueOn), 7, &CBattle::GetDialogueOn, 1},
        {offsetof(SaveFixedPart, AnimationOn), -3, &CBattle::GetAnimationOn, 1},
        {offsetof(SaveFixedPart, ShowDamage), 0, &CBattle::GetShowDamage, 0},
        {offsetof(SaveFixedPart, DialogueSpeed), 40, &CBattle::GetDialogueSpeed, 10},
        {offsetof(SaveFixedPart, InputTime), -5, &CBattle::GetInputTime, 0},
    };
    // All the odd values go into one file, so a single load has to correct them together.
    for (const auto& c : cases) PutInt(bytes, c.offset, c.stored);
    WriteBytes(folder.File("ODD.VGP"), bytes);
    ASSERT_EQ(game.LoadGame(folder.File("ODD.VGP").c_str()), 1);
    for (const auto& c : cases) EXPECT_EQ((battle.*c.read)(), c.loaded) << c.offset;
}

TEST_F(SaveTest, BattleSettingsAndRepairsAfterALoad)
{
    constexpr int kFlagless = 40;
    {
        auto world = MakeLivedWorld(1);
        CBattle battle;
        world->game.m_pBattle = &battle;
        battle.SetDialogueOn(0);
        battle.SetAnimationOn(0);
        battle.SetShowDamage(0);
        battle.SetDialogueSpeed(2);
        battle.SetInputTime(7);
        ASSERT_TRUE(world->roster->IsUsed(kFlagless));
        // Takes off only the alive bit; the slot's record stays otherwise as it was, for the load
        // to repair.
        world->roster->Record(kFlagless).Flags &= ~CharFlagAlive;
        world->roster->PostPendingEvent(3, 1);
        world->towns.EventPending = 1;
        // Called for the file it leaves in the folder; the returned bytes aren't needed.
        SavedBytes(world->game, "SET.VGP");
    }
    auto other = MakeLivedWorld(2);
    CBattle battle;
    other->game.m_pBattle = &battle;
    // The receiving world has a fight pending too, so the -1 below also shows that its own was
    // dropped.
    other->roster->PostPendingEvent(3, 1);
    ASSERT_EQ(other->game.LoadGame(folder.File("SET.VGP").c_str()), 1);
    EXPECT_EQ(battle.GetDialogueOn(), 0) << "dialogue";
    EXPECT_EQ(battle.GetAnimationOn(), 0) << "animations";
    EXPECT_EQ(battle.GetShowDamage(), 0) << "damage numbers";
    EXPECT_EQ(battle.GetDialogueSpeed(), 2) << "dialogue speed";
    EXPECT_EQ(battle.GetInputTime(), 7) << "input time";
    // A used record without the alive flag gets it back; a scripted fight
    // pending at the save is dropped and the towns take commands again.
    EXPECT_TRUE(other->roster->Record(kFlagless).Flags & CharFlagAlive) << "the alive flag";
    EXPECT_EQ(other->roster->GetPendingEvent(), -1) << "the pending fight";
    EXPECT_EQ(other->towns.EventPending, 0) << "the towns' wait for the fight";
}

TEST_F(SaveTest, AFileFromAnotherKindOfSystemLoadsWithoutItsWindowLayout)
{
    auto world = MakeLivedWorld(1);
    CGame& game = world->game;
    std::vector<char> bytes = SavedBytes(game);
    // Flipping the lowest bit makes the header field at 16 differ from what this system wrote,
    // whatever its value is. The load still succeeds, but resets the window layout and shows one
    // warning.
    PutInt(bytes, 16, IntAt(bytes, 16) ^ 1);
    WriteBytes(folder.File("OTHER.VGP"), bytes);
    ResetRecorders();
    EXPECT_EQ(game.LoadGame(folder.File("OTHER.VGP").c_str()), 1);
    EXPECT_EQ(Logged("ResetWindowLayout").size(), 1u);
    EXPECT_TRUE(Logged("LoadWindowLayout").empty());
    EXPECT_EQ(Logged("ShowInfoBox(警告|").size(), 1u);
}

TEST_F(SaveTest, LongTextsAreCutOnACharacterBoundaryAndTheStolenItemCountComesBack)
{
    std::vector<char> bytes;
    {
        auto world = MakeLivedWorld(1);
        CGame& game = world->game;
        // 35 two-byte characters: 70 bytes, cut to 31 characters (62 bytes).
        std::string longName;
        for (int i = 0; i < 35; ++i) longName += "龍";
        game.AddHistoryEntry(HistoryChildBorn);
        game.SetHistoryText1(longName.c_str());
        // The leading single byte shifts the pairs, so the cut falls elsewhere: 1 + 31 x 2 = 63
        // bytes, which fills the 64-byte field up to its null.
        game.SetHistoryText2(("a" + longName).c_str());  // 71 bytes: "a" and 31 characters
        game.AddLegendEntry(LegendDemonSlain);
        game.SetLegendText(longName.c_str());
        EXPECT_EQ(game.GetHistoryText1(0).GetLength(), 62);
        EXPECT_EQ(game.GetHistoryText2(0).GetLength(), 63);
        // Index 5 is the new legend, as the world's own five take 0 to 4.
        EXPECT_EQ(game.GetLegendText(5).GetLength(), 62);

        CCharRoster& roster = *world->roster;
        // Only the log is filled here, not the count; the 3 checked after the load has to be found
        // from the three items.
        for (int i = 0; i < 3; ++i) world->items.GetItemRecord(roster.StolenItemLog[i], 10 + i);
        bytes = SavedBytes(game);
    }
    EXPECT_EQ(TextAt(bytes, 6856, 64).size(), 62u);
    EXPECT_EQ(TextAt(bytes, 6856 + 64, 64).size(), 63u);
    EXPECT_EQ(bytes[6856 + 64 + 63], 0);

    auto other = MakeLivedWorld(2);
    // NOW.VGP is the file SavedBytes wrote above, where no name was given.
    ASSERT_EQ(other->game.LoadGame(folder.File("NOW.VGP").c_str()), 1);
    EXPECT_EQ(other->roster->StolenItemCount, 3);
    EXPECT_EQ(other->game.GetLegendCount(), 5);
    EXPECT_EQ(other->game.GetLegendKind(5), LegendDemonSlain);
}

TEST_F(SaveTest, TheDescriptionNamesTheDateThePlayerAndTheTownAndNobodyWithoutAPlayer)
{
    auto world = MakeLivedWorld(1);
    CGame& game = world->game;
    world->SetDate(12, 3, 7);
    CString name = world->roster->GetName(20);
    CString town;
    GetTownName(town, 3);
    CString expected;
    // The name is padded on the right to 12 bytes. The casts are needed because Format takes
    // variable arguments, which don't convert a string object to a pointer by themselves.
    expected.Format("  12年 3月 7日 %-12s  %s", static_cast<const char*>(name), static_cast<const char*>(town));
    EXPECT_STREQ(game.BuildSaveDescription(), expected);

    const std::vector<char> bytes = SavedBytes(game, "SLOT.VGP");
    EXPECT_STREQ(CGame::ReadSaveDescription(folder.File("SLOT.VGP").c_str()), expected);
    EXPECT_STREQ(CGame::ReadImportDescription(folder.File("SLOT.VGP").c_str()), expected);
    std::vector<char> old = bytes;
    // Format 43 separates the two readers: the one for saves gives an empty text, the one for
    // imports still reads it. Format 37 below is too old for the import reader as well.
    PutInt(old, 4, 43);
    WriteBytes(folder.File("OLD.VGE"), old);
    EXPECT_STREQ(CGame::ReadSaveDescription(folder.File("OLD.VGE").c_str()), "");
    EXPECT_STREQ(CGame::ReadImportDescription(folder.File("OLD.VGE").c_str()), expected);
    PutInt(old, 4, 37);
    WriteBytes(folder.File("OLDER.VGE"), old);
    EXPECT_STREQ(CGame::ReadImportDescription(folder.File("OLDER.VGE").c_str()), "");
    // A missing file also gives an empty text, and without any box.
    ResetRecorders();
    EXPECT_STREQ(CGame::ReadSaveDescription(folder.File("NONE.VGP").c_str()), "");
    EXPECT_TRUE(MessageBoxes().boxes.empty());

    // Without a player the text stops after the date and its space, with neither a name nor a
    // town.
    world->roster->PlayerIndex = -1;
    EXPECT_STREQ(game.BuildSaveDescription(), "  12年 3月 7日 ");
}
