// The main dialog driven as the player drives it, in a folder of the test's
// own that holds the stock file and a saved game in USR.
#include <gtest/gtest.h>

#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "partyporter/porter_files.h"
#include "partyporter/stock_app.h"
#include "partyporter/stock_dlg.h"
#include "partyporter/stock_records.h"
#include "platform/cstring.h"
#include "platform/dialog.h"
#include "platform/file.h"
#include "platform/file_claim.h"
#include "platform/controls.h"
#include "platform/geometry.h"
#include "platform/lock_file.h"
#include "platform/menu.h"
#include "platform/message_box.h"
#include "platform/native_names.h"
#include "platform/testing/dialog_probe.h"
#include "platform/wait.h"
#include "platform/win_app.h"
#include "platform/window_messages.h"
#include "platform/wnd.h"
#include "tests/partyporter/porter_fixture.h"
#include "tests/partyporter/save_image.h"
#include "tests/support/block_files.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/left_lock_files.h"
#include "tests/support/lock_obstacles.h"
#include "tests/support/recording_message_box.h"
#include "tests/support/temp_folder.h"

using namespace platform;
using platform_testing::AnswerNextModal;
using platform_testing::ChooseRow;
using platform_testing::ClickButton;
using platform_testing::ControlText;
using testing_support::MessageBoxes;

namespace {

// The text of one row as bytes. A list that isn't there gives an empty string, which no expected
// row matches.
std::string RowText(CWnd* dialog, int id, int row)
{
    auto* list = static_cast<CListBox*>(static_cast<CDialog*>(dialog)->GetDlgItem(id));
    CString text;
    if (list) list->GetText(row, text);
    return text.Bytes();
}

// The id must name a control of the dialog, since the pointer is used unchecked.
bool Enabled(CWnd* dialog, int id) { return static_cast<CDialog*>(dialog)->GetDlgItem(id)->IsWindowEnabled(); }

// The common scene: the saved game has gods in slots 0 to 3, a living character in 10, a dead one
// in 11 and the player's own in 20; the stock has one character in 7. The game is on disk from the
// start, but the stock is only in memory until a test calls WriteStock, so a test can also begin
// without a stock file.
class StockDlgTest : public PorterRosterTest {
protected:
    StockDlgTest()
    {
        std::filesystem::create_directory("USR");
        porter_testing::EmptyTable(table);
        for (int god = 0; god < 4; ++god) MakeWorldly(world, god, "神");
        // MakeWorldly puts its character in a party; the returned record lets the same line take
        // it out again.
        MakeWorldly(world, 10, "劍士").PartyLink = -1;
        // The assignment replaces all the flags, so the alive flag MakeWorldly set is gone too.
        MakeWorldly(world, 11, "亡者").Flags = CharFlagDead;
        MakeWorldly(world, 20, "主角").PartyLink = -1;
        world.PlayerIndex = 20;
        // MakeWorldly leaves each character on request 5. This has to come after those calls,
        // which clear the whole record, and before the image is made, or the file would still hold
        // the requests.
        for (int slot : {0, 1, 2, 3, 10, 11, 20}) world.Record(slot).RequestLink[0] = -1;
        // The image is a copy of the roster at this moment. A test that changes world afterwards
        // has to write the file again before the dialog reads it.
        testing_support::WriteBytes(SavePath(), porter_testing::MakeSaveImage(world, table));
        MakeWorldly(stock, 7, "旅人");
    }

    ~StockDlgTest() override { platform_testing::ClearModalAnswers(); }

    static std::string SavePath() { return (std::filesystem::current_path() / "USR" / "VESPS000.VGP").string(); }

    void WriteStock() { ASSERT_TRUE(WriteStockFile(kStockFileName, stock)); }

    // Runs the dialog modally, the player's part played by the script.
    void Run(CStockDlg& dialog, std::function<void(CWnd*)> script)
    {
        // The closing click is outside the script, so an ASSERT that fails and returns from the
        // script early still lets the modal dialog end.
        AnswerNextModal([script](CWnd* d) {
            script(d);
            ClickButton(d, IDOK);
        });
        // The dialog lives in the calling test, so the application's pointer to it is cleared
        // again before it can dangle.
        app.m_pMainWnd = &dialog;
        dialog.DoModal();
        app.m_pMainWnd = nullptr;
    }

    // "讀檔" of the game side, choosing the first saved game listed.
    static void ReadSave(CWnd* d)
    {
        // Queued before the click, because the button runs the load dialog modally and the click
        // returns only once that dialog has ended.
        AnswerNextModal([](CWnd* load) {
            ChooseRow(load, 1025, 0);
            ClickButton(load, IDOK);
        });
        ClickButton(d, CStockDlg::kGameRead);
    }

    // A row of -1 leaves that list's selection as it is; it doesn't clear it.
    static void Select(CWnd* d, int gameRow, int stockRow)
    {
        if (gameRow >= 0) ChooseRow(d, CStockDlg::kGameList, gameRow);
        if (stockRow >= 0) ChooseRow(d, CStockDlg::kStockList, stockRow);
    }

    CWinApp app;
    testing_support::TempFolder folder;
    ScenarioTable table;
};

}  // namespace

// No stock file is no error: no box appears, and closing an untouched stock creates no file. The
// rows pad the slot number to three places, so 0 has two blanks before it and 255 none.
TEST_F(StockDlgTest, AtStartWithoutAStockFileEverySlotIsEmptyAndTheGameSideReadOnly)
{
    CStockDlg dialog;
    Run(dialog, [](CWnd* d) {
        EXPECT_EQ(RowText(d, CStockDlg::kStockList, 0), "  0: 沒有資料");
        EXPECT_EQ(RowText(d, CStockDlg::kStockList, 255), "255: 沒有資料");
        EXPECT_EQ(RowText(d, CStockDlg::kGameList, 42), " 42:無法使用");
        EXPECT_EQ(ControlText(d, CStockDlg::kGameState), "唯讀");
        for (int id : {CStockDlg::kGameWrite, CStockDlg::kGameDelete, CStockDlg::kMoveFromStock, CStockDlg::kCopyToStock})
            EXPECT_FALSE(Enabled(d, id)) << id;
    });
    EXPECT_TRUE(MessageBoxes().boxes.empty());
    EXPECT_FALSE(std::filesystem::exists(kStockFileName));
}

// Copying needs a living character on the game side and a chosen stock slot, which may be
// occupied, as 7 is. A god (2), a dead character (11) and an empty slot (30) leave the button
// disabled. The other three buttons stay enabled whatever is selected, so a bad move has to be
// refused on the click itself.
TEST_F(StockDlgTest, TheButtonsFollowTheSelectionOnALoadedSave)
{
    WriteStock();
    CStockDlg dialog;
    Run(dialog, [](CWnd* d) {
        ReadSave(d);
        EXPECT_EQ(ControlText(d, CStockDlg::kGameState), "讀取／寫入");
        EXPECT_EQ(RowText(d, CStockDlg::kGameList, 10), " 10:勇者劍士");
        EXPECT_EQ(RowText(d, CStockDlg::kGameList, 2), "  2:無法使用");
        EXPECT_EQ(RowText(d, CStockDlg::kGameList, 11), " 11:無法使用");
        EXPECT_EQ(RowText(d, CStockDlg::kStockList, 7), "  7:勇者旅人");
        const struct {
            int gameRow;
            int stockRow;
            bool copy;
        } cases[] = {
            {10, -1, false}, {-1, 5, false}, {10, 5, true}, {10, 7, true}, {2, 5, false}, {11, 5, false}, {30, 5, false},
        };
        for (const auto& c : cases) {
            auto* game = static_cast<CListBox*>(static_cast<CDialog*>(d)->GetDlgItem(CStockDlg::kGameList));
            auto* stock = static_cast<CListBox*>(static_cast<CDialog*>(d)->GetDlgItem(CStockDlg::kStockList));
            // Both selections are cleared first, since a row of -1 chooses nothing. Without this
            // the case -1/5 would still have row 10 selected from the case before and find the
            // copy button enabled.
            game->SetCurSel(-1);
            stock->SetCurSel(-1);
            if (c.gameRow >= 0) ChooseRow(d, CStockDlg::kGameList, c.gameRow);
            if (c.stockRow >= 0) ChooseRow(d, CStockDlg::kStockList, c.stockRow);
            EXPECT_EQ(Enabled(d, CStockDlg::kCopyToStock), c.copy) << c.gameRow << "/" << c.stockRow;
            for (int id : {CStockDlg::kGameWrite, CStockDlg::kGameDelete, CStockDlg::kMoveFromStock})
                EXPECT_TRUE(Enabled(d, id)) << id;
        }
    });
}

// A whole session: 劍士 is copied from game slot 10 to stock slot 5, and 旅人 moved from stock slot 7
// to game slot 30. The game is written inside the session and the stock at its end, so nothing is
// left to ask about and no box appears.
TEST_F(StockDlgTest, ASessionCopiesMovesWritesAndSavesTheStockAtExit)
{
    WriteStock();
    CStockDlg dialog;
    Run(dialog, [](CWnd* d) {
        ReadSave(d);
        Select(d, 10, 5);
        ClickButton(d, CStockDlg::kCopyToStock);
        EXPECT_EQ(RowText(d, CStockDlg::kStockList, 5), "  5:勇者劍士");
        Select(d, 30, 7);
        ClickButton(d, CStockDlg::kMoveFromStock);
        EXPECT_EQ(RowText(d, CStockDlg::kGameList, 30), " 30:勇者旅人");
        // A moved character stays in its stock slot, marked as moved out, until the game that
        // received it is written. Only that write empties the slot.
        EXPECT_EQ(RowText(d, CStockDlg::kStockList, 7), "  7:勇者旅人（移出）");
        ClickButton(d, CStockDlg::kGameWrite);
        EXPECT_EQ(RowText(d, CStockDlg::kStockList, 7), "  7: 沒有資料");
    });
    EXPECT_TRUE(MessageBoxes().boxes.empty());

    CCharRoster saved;
    ASSERT_EQ(ReadStockFile(kStockFileName, saved), StockRead::Read);
    EXPECT_STREQ(saved.Record(5).Name, "劍士");
    EXPECT_EQ(saved.Record(5).PartyLink, -1);
    // An Id of -1 marks an empty record.
    EXPECT_EQ(saved.Record(7).Id, -1);
    PorterSave save;
    ASSERT_TRUE(ReadPorterSave(SavePath().c_str(), 0, save));
    EXPECT_STREQ(save.roster->Record(30).Name, "旅人");
    // The character had Id 7 in the stock; arriving in the game it takes the number of its new
    // slot.
    EXPECT_EQ(save.roster->Record(30).Id, 30);
    EXPECT_STREQ(save.roster->Record(10).Name, "劍士");
}

// The move exists only in memory when the dialog closes. Declining the offered save must leave the
// saved game byte for byte as it was and the character in the stock file, so that it is lost from
// neither side.
TEST_F(StockDlgTest, AMoveWhoseGameIsNotWrittenLeavesTheCharacterInTheStock)
{
    WriteStock();
    const std::vector<char> before = testing_support::ReadBytes(SavePath());
    CStockDlg dialog;
    Run(dialog, [](CWnd* d) {
        ReadSave(d);
        Select(d, 30, 7);
        ClickButton(d, CStockDlg::kMoveFromStock);
        MessageBoxes().answers = {IDCANCEL};  // the save offered at exit
    });
    ASSERT_EQ(MessageBoxes().boxes.size(), 1u);
    EXPECT_EQ(MessageBoxes().boxes[0].text, "改變遊戲的資料，要儲存嗎。");
    CCharRoster saved;
    ASSERT_EQ(ReadStockFile(kStockFileName, saved), StockRead::Read);
    EXPECT_STREQ(saved.Record(7).Name, "旅人");
    EXPECT_EQ(testing_support::ReadBytes(SavePath()), before);
}

// Closing the game side drops its unsaved changes, so it asks first. Declined, the arrival stays
// in slot 30; accepted, the game roster empties and the move is taken back.
TEST_F(StockDlgTest, ClosingTheGameSideAfterAMoveAsksAndKeepsTheCharacterInTheStock)
{
    WriteStock();
    CStockDlg dialog;
    Run(dialog, [&dialog](CWnd* d) {
        ReadSave(d);
        Select(d, 30, 7);
        ClickButton(d, CStockDlg::kMoveFromStock);
        MessageBoxes().answers = {IDCANCEL};
        ClickButton(d, CStockDlg::kCloseGame);
        EXPECT_TRUE(dialog.GameRoster().IsUsed(30));  // declined: nothing closed
        MessageBoxes().answers = {IDOK};
        ClickButton(d, CStockDlg::kCloseGame);
        // The boxes add up without a Reset between, so the declined question is number 0 and the
        // accepted one number 1.
        ASSERT_EQ(MessageBoxes().boxes.size(), 2u);
        EXPECT_EQ(MessageBoxes().boxes[1].text, "變更遊戲資料。清除原有資料也沒關係嗎？");
        EXPECT_FALSE(dialog.GameRoster().IsUsed(30));
        EXPECT_EQ(ControlText(d, CStockDlg::kGameState), "唯讀");
        // PendingMoveOf gives the game slot a stock character is moving to, or -1 when it has no
        // move under way.
        EXPECT_EQ(dialog.PendingMoveOf(7), -1);
        EXPECT_EQ(RowText(d, CStockDlg::kStockList, 7), "  7:勇者旅人");
        // A move taken back leaves the stock as it was read, so it doesn't count as a change.
        EXPECT_FALSE(dialog.IsStockModified());
    });
    CCharRoster saved;
    ASSERT_EQ(ReadStockFile(kStockFileName, saved), StockRead::Read);
    EXPECT_STREQ(saved.Record(7).Name, "旅人");
}

// The moves below bring adventurers of another world (every world field
// unlike the game's) into slot 10, whose occupant 劍士 keeps its bookkeeping,
// or into the empty slot 30, where they come as strangers.
class StockMoveTest : public StockDlgTest {
protected:
    StockMoveTest()
    {
        // Gives the character in stock slot 7 other values than the occupant of slot 10, so a
        // check can tell whose were kept: spouse 70 against 30, for example, and standings from 5
        // against standings from 40.
        MoveToAnotherWorld(stock.Record(7));
        MakeWorldly(stock, 8, "歸人");
        // Copied before any dialog runs, to compare with what is in slot 10 after a move.
        occupant = world.Record(10);
        WriteStock();
    }

    // The stock file and the saved game as they are on disk now.
    CCharRoster& StockOnDisk()
    {
        // A function that returns a value can't use ASSERT, so a failed read is only noted here
        // and the caller goes on with whatever the roster holds. The reference is to a member that
        // the next call reads into again.
        EXPECT_EQ(ReadStockFile(kStockFileName, stockOnDisk), StockRead::Read);
        return stockOnDisk;
    }
    CCharRoster& GameOnDisk()
    {
        EXPECT_TRUE(ReadPorterSave(SavePath().c_str(), 0, save));
        // After a failed read there may be no roster; an empty one lets the caller's checks fail
        // without going through a null pointer.
        if (!save.roster) save.roster = std::make_unique<CCharRoster>();
        return *save.roster;
    }

    CharRecord occupant;
    CCharRoster stockOnDisk;
    PorterSave save;
};

// Deleting the arrival cancels its move, so the later write of the game no longer empties stock
// slot 7. The occupant it replaced doesn't come back: slot 10 is empty in the written game.
TEST_F(StockMoveTest, ACharacterMovedInAndDeletedFromTheGameStaysInTheStock)
{
    CStockDlg dialog;
    Run(dialog, [this, &dialog](CWnd* d) {
        ReadSave(d);
        Select(d, 10, 7);
        ClickButton(d, CStockDlg::kMoveFromStock);
        EXPECT_EQ(RowText(d, CStockDlg::kGameList, 10), " 10:勇者旅人");
        ExpectOccupantsWorld(dialog.GameRoster().Record(10), occupant);
        Select(d, 10, -1);
        MessageBoxes().answers = {IDOK};
        ClickButton(d, CStockDlg::kGameDelete);
        EXPECT_EQ(dialog.PendingMoveOf(7), -1) << "a move into a deleted slot still pending";
        EXPECT_EQ(RowText(d, CStockDlg::kStockList, 7), "  7:勇者旅人");
        ClickButton(d, CStockDlg::kGameWrite);
        EXPECT_EQ(RowText(d, CStockDlg::kStockList, 7), "  7:勇者旅人");
    });
    ASSERT_EQ(MessageBoxes().boxes.size(), 1u);
    EXPECT_EQ(MessageBoxes().boxes[0].text, "要刪除這個角色嗎？");
    EXPECT_STREQ(StockOnDisk().Record(7).Name, "旅人");
    EXPECT_EQ(GameOnDisk().Record(10).Id, -1);
}

// Two stock characters are moved to one game slot before the game is written. Only the second may
// leave the stock; the first loses its mark and stays. It runs once for an occupied slot and once
// for an empty one, because an arrival takes its world fields from the occupant in the one and
// starts as a stranger in the other.
TEST_F(StockMoveTest, ASecondMoveOntoTheSameSlotSendsTheFirstBackToTheStock)
{
    for (int slot : {10, 30}) {
        SCOPED_TRACE(slot);
        // The pass before wrote its arrival into the game and emptied stock slot 8, so both files
        // are put back before the next one.
        testing_support::WriteBytes(SavePath(), porter_testing::MakeSaveImage(world, table));
        WriteStock();
        MessageBoxes().Reset();
        CStockDlg dialog;
        Run(dialog, [slot, &dialog](CWnd* d) {
            ReadSave(d);
            Select(d, slot, 7);
            ClickButton(d, CStockDlg::kMoveFromStock);
            Select(d, slot, 8);
            ClickButton(d, CStockDlg::kMoveFromStock);
            EXPECT_EQ(dialog.PendingMoveOf(7), -1) << "the first move still pending";
            // The second move is the one under way, and its target is the slot the first one had.
            EXPECT_EQ(dialog.PendingMoveOf(8), slot);
            EXPECT_EQ(RowText(d, CStockDlg::kStockList, 7), "  7:勇者旅人");
            EXPECT_EQ(RowText(d, CStockDlg::kStockList, 8), "  8:勇者歸人（移出）");
            ClickButton(d, CStockDlg::kGameWrite);
        });
        EXPECT_TRUE(MessageBoxes().boxes.empty());
        CCharRoster& stocked = StockOnDisk();
        EXPECT_STREQ(stocked.Record(7).Name, "旅人");
        EXPECT_EQ(stocked.Record(8).Id, -1);
        const CharRecord& arrived = GameOnDisk().Record(slot);
        EXPECT_STREQ(arrived.Name, "歸人");
        EXPECT_EQ(arrived.Id, slot);
        if (slot == 10) {
            ExpectOccupantsWorld(arrived, occupant);
        } else {
            // A stranger to this world, with nothing of the first arrival's.
            EXPECT_EQ(arrived.Flags, CharFlagAlive) << "flags";
            // The family links pointed at slots of the world the character came from (31 for the
            // father), where other people may be in this one, so they are cleared.
            EXPECT_EQ(arrived.Father, -1) << "father";
            EXPECT_EQ(arrived.Spouse, -1) << "spouse";
            // The place travels with the character: town 3 and destination 4 from its own record,
            // not the 8 and 9 of the first arrival.
            EXPECT_EQ(arrived.CurrentTown, stock.Record(8).CurrentTown) << "town";
            EXPECT_EQ(arrived.Destination, stock.Record(8).Destination) << "destination";
            // Feelings towards others don't travel: the 60 of the stock record becomes -1, and
            // below the familiarity of 50 becomes 255.
            EXPECT_EQ(arrived.Affinity[0], -1) << "affinities";
            EXPECT_EQ(arrived.Familiarity[0], 255) << "familiarity";
        }
    }
}

// Accepting the write at exit completes the move just as the write button does. The stock must be
// saved with slot 7 already emptied, or the character would be in both files. The copy into slot 5
// is saved along with it.
TEST_F(StockMoveTest, TheWriteOfferedAtExitTakesTheMovedCharacterOutOfTheStockFile)
{
    CStockDlg dialog;
    Run(dialog, [](CWnd* d) {
        ReadSave(d);
        Select(d, 10, 7);
        ClickButton(d, CStockDlg::kMoveFromStock);
        Select(d, 20, 5);
        ClickButton(d, CStockDlg::kCopyToStock);
        // Set at the end of the script for the question that the closing click in Run brings up.
        MessageBoxes().answers = {IDOK};
    });
    ASSERT_EQ(MessageBoxes().boxes.size(), 1u);
    EXPECT_EQ(MessageBoxes().boxes[0].text, "改變遊戲的資料，要儲存嗎。");
    CCharRoster& stocked = StockOnDisk();
    EXPECT_EQ(stocked.Record(7).Id, -1) << "the moved character left in the stock file too";
    EXPECT_STREQ(stocked.Record(5).Name, "主角");
    const CharRecord& arrived = GameOnDisk().Record(10);
    EXPECT_STREQ(arrived.Name, "旅人");
    ExpectOccupantsWorld(arrived, occupant);
}

// The move button is enabled on these rows, so the refusal comes from the click: one error box,
// nothing pending and the game unmodified, which also means no save is offered at exit.
TEST_F(StockDlgTest, AMoveOntoADeadOrGodsSlotIsRefused)
{
    WriteStock();
    CStockDlg dialog;
    Run(dialog, [&dialog](CWnd* d) {
        ReadSave(d);
        for (int row : {11, 2}) {
            MessageBoxes().Reset();
            Select(d, row, 7);
            ClickButton(d, CStockDlg::kMoveFromStock);
            ASSERT_EQ(MessageBoxes().boxes.size(), 1u);
            EXPECT_EQ(MessageBoxes().boxes[0].text, "無法使用\n");
            EXPECT_EQ(MessageBoxes().boxes[0].caption, "錯誤");
        }
        EXPECT_FALSE(dialog.IsGameModified());
        EXPECT_EQ(dialog.PendingMoveOf(7), -1);
    });
}

TEST_F(StockDlgTest, DeletingAsksAndIsRefusedForACharacterInARequest)
{
    // The constructor took every character off its request; this puts 劍士 on one, and the file is
    // written again so that the dialog reads it.
    world.Record(10).RequestLink[0] = 3;
    testing_support::WriteBytes(SavePath(), porter_testing::MakeSaveImage(world, table));
    CStockDlg dialog;
    Run(dialog, [&dialog](CWnd* d) {
        ReadSave(d);
        Select(d, 10, -1);
        ClickButton(d, CStockDlg::kGameDelete);
        ASSERT_EQ(MessageBoxes().boxes.size(), 1u);
        EXPECT_EQ(MessageBoxes().boxes[0].caption, "錯誤");
        EXPECT_TRUE(dialog.GameRoster().IsUsed(10));

        // The refusal's box is dropped before the character in slot 20, which is on no request, is
        // tried: declined first, then confirmed.
        MessageBoxes().Reset();
        Select(d, 20, -1);
        MessageBoxes().answers = {IDCANCEL};
        ClickButton(d, CStockDlg::kGameDelete);
        EXPECT_TRUE(dialog.GameRoster().IsUsed(20));
        MessageBoxes().answers = {IDOK};
        ClickButton(d, CStockDlg::kGameDelete);
        EXPECT_FALSE(dialog.GameRoster().IsUsed(20));
        // Slot 20 is the player's own character, so deleting it must also clear the index that
        // points at it.
        EXPECT_EQ(dialog.GameRoster().PlayerIndex, -1);
        EXPECT_TRUE(dialog.IsGameModified());
        MessageBoxes().answers = {IDCANCEL};  // no write at exit
    });
}

TEST_F(StockDlgTest, AnOlderKindOfSaveIsReadOnlyButMayBeCopiedFrom)
{
    // ReadSave takes the first row, so the current kind of save is removed to leave the older one
    // alone in the list.
    std::filesystem::remove(SavePath());
    testing_support::WriteBytes((std::filesystem::current_path() / "USR" / "VESPS001.VGE").string(),
                                porter_testing::MakeSaveImage(world, table, true));
    CStockDlg dialog;
    Run(dialog, [&dialog](CWnd* d) {
        ReadSave(d);
        EXPECT_TRUE(dialog.IsOldKind());
        EXPECT_EQ(ControlText(d, CStockDlg::kGameState), "唯讀");
        EXPECT_FALSE(Enabled(d, CStockDlg::kGameWrite));
        Select(d, 10, 4);
        EXPECT_TRUE(Enabled(d, CStockDlg::kCopyToStock));
        ClickButton(d, CStockDlg::kCopyToStock);
        EXPECT_TRUE(dialog.StockRoster().IsUsed(4));
    });
    EXPECT_TRUE(MessageBoxes().boxes.empty());  // no write offered
    // There was no stock file at the start, so the copy into slot 4 made the stock count as
    // changed and exit wrote it.
    EXPECT_TRUE(std::filesystem::exists(kStockFileName));
}

// A stock damaged in one record still holds the others: written over only
// when the player says so, and then first copied under the free name the
// question gives.
TEST_F(StockDlgTest, AStockFileThatCantBeReadIsKeptAsideAndWrittenOverOnlyWhenThePlayerSaysSo)
{
    WriteStock();
    std::vector<char> damaged = testing_support::ReadBytes(kStockFileName);
    const int32_t sex = 7;
    // Damages one field of one record. The records begin at the start of the file, so record 7 is
    // seven record sizes in and its Sex follows at the field's offset.
    std::memcpy(damaged.data() + 7 * sizeof(CharRecord) + offsetof(CharRecord, Sex), &sex, sizeof sex);
    const std::string first = "VGSTOCK.001";
    testing_support::WriteBytes("VGSTOCK.002", {'k', 'e', 'e', 'p'});  // a name in use stays as it is
    // The passes build on the files the earlier ones leave. Declining makes no copy, the first
    // acceptance takes VGSTOCK.001, and the second finds 001 and 002 in use and takes 003.
    for (int answer : {IDCANCEL, IDOK, IDOK}) {
        SCOPED_TRACE(answer);
        testing_support::WriteBytes(kStockFileName, damaged);
        // Looked up before the dialog runs, since the dialog may itself create the file.
        const bool firstTaken = std::filesystem::exists(first);
        const std::string copy = firstTaken ? "VGSTOCK.003" : first;
        MessageBoxes().Reset();
        MessageBoxes().answers = {IDOK, answer};  // the read's box, then the question at exit
        CStockDlg dialog;
        Run(dialog, [](CWnd* d) {
            ReadSave(d);
            Select(d, 10, 5);
            ClickButton(d, CStockDlg::kCopyToStock);
        });
        ASSERT_EQ(MessageBoxes().boxes.size(), 2u);
        EXPECT_EQ(MessageBoxes().boxes[0].text, "第7號人物的性別資料不正確，檔案已經損壞，無法讀入。");
        EXPECT_EQ(MessageBoxes().boxes[1].text, "貯存資料無法讀取，寫入會覆蓋原來的檔案；原來的檔案會先複製為 " + copy
                                                    + " 保留下來。要繼續嗎？");
        CCharRoster saved;
        if (answer == IDCANCEL) {
            // Declined, the unreadable stock stays as it was and no copy is made.
            EXPECT_EQ(testing_support::ReadBytes(kStockFileName), damaged);
            EXPECT_FALSE(std::filesystem::exists(copy));
        } else {
            ASSERT_EQ(ReadStockFile(kStockFileName, saved), StockRead::Read);
            EXPECT_STREQ(saved.Record(5).Name, "劍士");
            EXPECT_EQ(testing_support::ReadBytes(copy), damaged);
        }
    }
    EXPECT_EQ(testing_support::ReadBytes("VGSTOCK.002"), (std::vector<char>{'k', 'e', 'e', 'p'}));
}

// A stock file of any size is copied aside a piece at a time: a copy that
// fails is told and the stock is not written over; one that succeeds keeps
// the whole file. The file is sparse, so neither takes room on the disk.
TEST_F(StockDlgTest, AStockOfAnySizeIsKeptAsideOrTheFailedCopyIsToldAndTheStockKept)
{
    // One shifted by 40 is 1,099,511,627,776 bytes. The shift is done in off_t because it would
    // overflow an int.
    constexpr off_t kTebibyte = off_t{1} << 40;
    testing_support::WriteBytes(kStockFileName, {});
    ASSERT_EQ(::truncate(kStockFileName, kTebibyte), 0);
    // Taken once the file has its full length, so that comparing stamps later shows whether it was
    // touched without reading a tebibyte.
    platform::FileStamp before;
    ASSERT_TRUE(platform::GetFileStamp(kStockFileName, before));
    const std::string question =
        "貯存資料無法讀取，寫入會覆蓋原來的檔案；原來的檔案會先複製為 VGSTOCK.001 保留下來。要繼續嗎？";
    // The failing pass goes first because it has to leave the stock as it found it and no copy
    // behind, which is the state the succeeding pass starts from.
    for (bool diskFull : {true, false}) {
        SCOPED_TRACE(diskFull ? "the copy fails" : "the copy is made");
        MessageBoxes().Reset();
        // The read's box at start, the question, and the failed copy's box.
        MessageBoxes().answers = {IDOK, IDOK, IDOK};
        CStockDlg dialog;
        {
            // The limit is made only for the failing pass and ends with this block, before the
            // checks below.
            std::optional<testing_support::FileSizeLimit> full;
            if (diskFull) full.emplace(2000000);  // room for a new stock, not for the copy
            Run(dialog, [](CWnd* d) { ClickButton(d, CStockDlg::kStockWrite); });
        }
        ASSERT_EQ(MessageBoxes().boxes.size(), diskFull ? 3u : 2u);
        const std::string here = platform::NativeToCp950(std::filesystem::current_path().string()) + "/";
        EXPECT_EQ(MessageBoxes().boxes[0].text, "不能讀取貯存資料\n" + here + kStockFileName);
        EXPECT_EQ(MessageBoxes().boxes[1].text, question);
        // Neither the stock nor its copy leaves a temporary file, whether the copy succeeded or
        // not.
        EXPECT_FALSE(std::filesystem::exists(std::string(kStockFileName) + ".new"));
        EXPECT_FALSE(std::filesystem::exists("VGSTOCK.001.new"));
        if (diskFull) {
            EXPECT_EQ(MessageBoxes().boxes[2].text,
                      "無法把原來的貯存資料複製為 " + here + "VGSTOCK.001，沒有寫入。\n檔案超過了系統允許的大小。");
            platform::FileStamp after;
            ASSERT_TRUE(platform::GetFileStamp(kStockFileName, after));
            EXPECT_TRUE(after == before);
            EXPECT_FALSE(std::filesystem::exists("VGSTOCK.001"));
        } else {
            EXPECT_EQ(std::filesystem::file_size("VGSTOCK.001"), static_cast<uintmax_t>(kTebibyte));
            CCharRoster saved;
            EXPECT_EQ(ReadStockFile(kStockFileName, saved), StockRead::Read);
        }
    }
}

// What a copy killed while writing left: the stock's temporary file, and a
// saved game's in USR; a file of another name stays.
TEST_F(StockDlgTest, TheStockLeftHalfWrittenByAKilledCopyIsRemovedAtStart)
{
    WriteStock();
    testing_support::WriteBytes(std::string(kStockFileName) + ".new", std::vector<char>(10, 'x'));
    testing_support::WriteBytes("USR/VESPS012.VGP.new", std::vector<char>(10, 'x'));
    testing_support::WriteBytes("USR/VESPS012.BAK.new", std::vector<char>(10, 'x'));
    // InitInstance runs the main dialog itself, so the script has to be waiting before the start.
    AnswerNextModal([](CWnd* d) {
        EXPECT_EQ(RowText(d, CStockDlg::kStockList, 7), "  7:勇者旅人");
        ClickButton(d, IDOK);
    });
    CStockApp porter;
    porter.InitInstance();
    EXPECT_FALSE(std::filesystem::exists(std::string(kStockFileName) + ".new"));
    EXPECT_FALSE(std::filesystem::exists("USR/VESPS012.VGP.new"));
    EXPECT_TRUE(std::filesystem::exists("USR/VESPS012.BAK.new"));
    EXPECT_TRUE(MessageBoxes().boxes.empty());
}

namespace {

// Another copy of the tool: a process that holds the stock's claim until
// the object ends it (closing the pipe ends it too).
struct OtherCopy {
    // The child tells over this pipe whether it got the claim. The other pipe carries no data; the
    // child waits on it until its write end is closed.
    int claimed[2] = {-1, -1};
    int release[2] = {-1, -1};
    pid_t pid = -1;
    ~OtherCopy()
    {
        // Closing the write end ends the child's read, and with it the child. It has to come
        // before waitpid, which would otherwise wait for ever.
        if (release[1] >= 0) ::close(release[1]);
        if (pid > 0) ::waitpid(pid, nullptr, 0);
        for (int fd : {claimed[0], claimed[1], release[0]}) ::close(fd);
    }
    // Starts it; true once it holds the claim.
    bool Holds()
    {
        if (::pipe(claimed) != 0 || ::pipe(release) != 0) return false;
        pid = ::fork();
        if (pid < 0) return false;
        // The child leaves by _exit on every path, so the destructors of the test it was forked
        // from, the temporary folder's among them, don't run in it.
        if (pid == 0) {
            ::close(release[1]);
            const char held = ClaimFileForWriting(kStockFileName).result == FileClaim::Claimed ? 1 : 0;
            char done;
            // Having answered, the child blocks here, holding the claim. It closed its own write
            // end of the pipe first; with that open, the parent's close would never end the read.
            if (::write(claimed[1], &held, 1) == 1) (void)!::read(release[0], &done, 1);
            ::_exit(0);
        }
        char held = 0;
        // Waits for the child's answer, so the claim is settled before the test goes on.
        return ::read(claimed[0], &held, 1) == 1 && held == 1;
    }
};

// The tool started as its program starts it (AfxWinMain): its exit status.
int StartStatus()
{
    CStockApp porter;
    // InitInstance returns 0 for a refused start and also after a session that ran and closed, so
    // the status that tells them apart comes from ExitInstance.
    return porter.InitInstance() ? porter.Run() : porter.ExitInstance();
}

}  // namespace

TEST_F(StockDlgTest, ASecondCopyOnTheSameStockIsRefusedBeforeItReadsAnything)
{
    WriteStock();
    const std::vector<char> before = testing_support::ReadBytes(kStockFileName);
    {
        // In a block of its own, so that the other copy has ended before the claim is tried again
        // below.
        OtherCopy other;
        ASSERT_TRUE(other.Holds());
        CStockApp second;  // a modal dialog opened here would fail the test
        EXPECT_EQ(second.InitInstance(), 0);
    }
    ASSERT_EQ(MessageBoxes().boxes.size(), 1u);
    EXPECT_EQ(MessageBoxes().boxes[0].text, "貯存資料 VGSTOCK.DAT 正在被另一個程式使用，請先結束它。");
    EXPECT_EQ(testing_support::ReadBytes(kStockFileName), before);

    // Once the first copy has ended (its claim left behind, as by a kill),
    // the next copy takes the claim over.
    int status = 0;
    const pid_t next = ::fork();
    ASSERT_GE(next, 0);
    // The child reports through its exit status, since a failed expectation in it wouldn't reach
    // the test's own process.
    if (next == 0) ::_exit(ClaimFileForWriting(kStockFileName).result == FileClaim::Claimed ? 0 : 1);
    ::waitpid(next, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// The detail popup takes no keys (they reach the main dialog): Escape while
// it is open closes it and leaves the tool running; the next Escape ends the tool. The close box ends
// the tool with the popup open.
TEST_F(StockDlgTest, EscapeClosesTheOpenDetailPopupOnlyAndTheCloseBoxEndsTheTool)
{
    // True when a visible top-level window besides the dialog has the detail popup's caption.
    const auto popupOpen = [](CWnd* d) {
        for (CWnd* window : platform_testing::VisibleTopLevelWindows())
            if (window != d && platform_testing::CaptionText(window) == "詳細情報") return true;
        return false;
    };
    for (const bool closeBox : {false, true}) {
        SCOPED_TRACE(closeBox ? "close box" : "Escape");
        CStockDlg dialog;
        // Run isn't used, because it would close the dialog with its own click; here the key or
        // the close box has to end it, and DoModal must give IDCANCEL.
        AnswerNextModal([&](CWnd* d) {
            ReadSave(d);
            platform_testing::DoubleClickRow(d, CStockDlg::kGameList, 10);
            ASSERT_TRUE(popupOpen(d));
            if (closeBox) {
                platform_testing::ClickCloseBox(d);
                PumpPendingMessages();
                return;
            }
            platform_testing::PressKeyIn(d, 0x1B);
            // Lets what the key press left in the message queue take effect before the popup is
            // looked for.
            PumpPendingMessages();
            EXPECT_FALSE(popupOpen(d));
            EXPECT_FALSE(static_cast<CDialog*>(d)->IsEnded());
            platform_testing::PressKeyIn(d, 0x1B);
        });
        app.m_pMainWnd = &dialog;
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        app.m_pMainWnd = nullptr;
    }
}

// A stock's claim that no running copy holds, whatever its file holds, is
// taken over; the copy that ends leaves nothing beside the stock.
TEST_F(StockDlgTest, AClaimNoCopyHoldsIsTakenOverAndNothingIsLeftBesideTheStock)
{
    WriteStock();
    const std::string lock = std::string(kStockFileName) + ".lock";
    // The forms include having no lock file at all, for which nothing is written.
    for (const auto& form : testing_support::LeftLockFiles()) {
        SCOPED_TRACE(form.form);
        if (form.present) testing_support::WriteBytes(lock, form.bytes);
        // Shows that the main dialog really opened: a refused start would also give 0 from
        // InitInstance.
        bool shown = false;
        AnswerNextModal([&shown](CWnd* d) {
            shown = true;
            ClickButton(d, IDOK);
        });
        CStockApp porter;
        EXPECT_EQ(porter.InitInstance(), 0);
        EXPECT_TRUE(shown);
        EXPECT_TRUE(MessageBoxes().boxes.empty());
        // Checked while the application object still exists, so the lock file must be gone by the
        // time InitInstance returns, not only after the destructor.
        EXPECT_FALSE(std::filesystem::exists(lock));
    }
}

// What is at the stock's claim's path and is no file of the claim's own is
// named in the box for what it is, and left as it was.
TEST_F(StockDlgTest, WhatIsWhereTheStocksClaimGoesIsNamedInTheBoxAndLeftAsItWas)
{
    WriteStock();
    const std::filesystem::path lock = std::filesystem::current_path() / (std::string(kStockFileName) + ".lock");
    // What the box calls each kind of obstacle. A kind without an entry makes at() throw, which
    // fails the test.
    const std::map<platform::LockFile::Obstacle, std::string> names = {
        {platform::LockFile::Folder, "一個資料夾"},
        {platform::LockFile::SymbolicLink, "一個連結"},
        {platform::LockFile::HardLink, "一個和別的檔案共用內容的連結（硬連結）"},
        {platform::LockFile::Special, "一個管線或裝置，不是一般的檔案"},
    };
    for (const auto& obstacle : testing_support::LockObstacles()) {
        SCOPED_TRACE(obstacle.name);
        MessageBoxes().Reset();
        testing_support::MakeLockObstacle(obstacle, lock);
        CStockApp porter;  // a modal dialog opened here would fail the test
        EXPECT_EQ(porter.InitInstance(), 0);
        ASSERT_EQ(MessageBoxes().boxes.size(), 1u);
        EXPECT_EQ(MessageBoxes().boxes[0].text, "無法建立貯存資料的鎖定檔 " + lock.string() + "：那裡是" +
                                                    names.at(obstacle.kind) + "。請把它移走，或換一個資料夾。");
        EXPECT_TRUE(testing_support::LeftAsMade(obstacle, lock));
        // Clears the path for the next obstacle, after the check that it was left alone. Not every
        // obstacle need have a target; removing a path that isn't there does nothing.
        std::filesystem::remove(lock);
        std::filesystem::remove(testing_support::LockObstacleTarget(lock));
    }
}

// Every start the tool refuses with a box ends with status 1, as the game's
// do; one that runs ends with 0.
TEST_F(StockDlgTest, EveryRefusedStartEndsWithStatusOne)
{
    WriteStock();
    const std::filesystem::path lock = std::filesystem::current_path() / (std::string(kStockFileName) + ".lock");
    const std::string held = "貯存資料 VGSTOCK.DAT 正在被另一個程式使用，請先結束它。";
    const std::string claim = "無法建立貯存資料的鎖定檔 " + lock.string() + "：";
    // A way to have the start refused. An empty make means that the loop sets the condition up
    // itself, and box is only the beginning of the expected text.
    struct Refusal {
        std::string name;
        std::function<void()> make;
        std::string box;
    };
    std::vector<Refusal> refusals;
    // Each obstacle is captured by value because it is used after this loop has ended, while the
    // path outlives all the calls.
    for (const auto& obstacle : testing_support::LockObstacles())
        refusals.push_back({obstacle.name, [&lock, obstacle] { testing_support::MakeLockObstacle(obstacle, lock); },
                            claim + "那裡是"});
    refusals.push_back({"a claim that can't be written", nullptr, claim + "資料夾不能寫入。請換一個資料夾。"});
    refusals.push_back({"another copy running", nullptr, held});
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.name);
        MessageBoxes().Reset();
        int status = 0;
        // Told apart by name, and first, because the case that can't write its claim has an empty
        // make too.
        if (refusal.name == "another copy running") {
            // Must stay alive across the start, since its end gives the claim up.
            OtherCopy other;
            ASSERT_TRUE(other.Holds());
            status = StartStatus();
        } else if (!refusal.make) {
            testing_support::FileSizeLimit full(0);  // not even the process number fits
            status = StartStatus();
        } else {
            refusal.make();
            status = StartStatus();
            std::filesystem::remove(lock);
            std::filesystem::remove(testing_support::LockObstacleTarget(lock));
        }
        EXPECT_EQ(status, 1);
        ASSERT_EQ(MessageBoxes().boxes.size(), 1u);
        // Finding the text from position 0 backwards gives 0 only when the box begins with it.
        EXPECT_EQ(MessageBoxes().boxes[0].text.rfind(refusal.box, 0), 0u) << MessageBoxes().boxes[0].text;
    }

    // With every obstacle gone, the same start on the same stock runs and ends with 0.
    MessageBoxes().Reset();
    AnswerNextModal([](CWnd* d) { ClickButton(d, IDOK); });
    EXPECT_EQ(StartStatus(), 0);
    EXPECT_TRUE(MessageBoxes().boxes.empty());
}

TEST_F(StockDlgTest, ScreenshotsOfBothRostersAndADetailPopup)
{
    const char* folder = std::getenv("VG95_SCREENSHOTS");
    // The pictures are made only on request; without the variable the test is skipped, not failed.
    if (!folder) GTEST_SKIP() << "VG95_SCREENSHOTS names no folder";
    const std::string out(folder);
    const char* names[] = {"艾爾文", "蕾娜", "卡爾", "米亞", "歐文", "莉莉", "傑克", "瑪莎"};
    // Fills game slots 12 to 19 and every other stock slot from 1 to 15, with the names in reverse
    // order. At i = 3 the stock slot is 7, so 旅人 is replaced.
    for (int i = 0; i < 8; ++i) {
        MakeWorldly(world, 12 + i, names[i]).RequestLink[0] = -1;
        MakeWorldly(stock, 1 + i * 2, names[7 - i]);
    }
    // The constructor's file was made before these characters existed, so it is written again.
    testing_support::WriteBytes(SavePath(), porter_testing::MakeSaveImage(world, table));
    WriteStock();
    CStockDlg dialog;
    Run(dialog, [&out](CWnd* d) {
        ReadSave(d);
        Select(d, 12, 3);
        EXPECT_TRUE(platform_testing::SaveWindowPicture(d, out + "/porter_main.png"));
        platform_testing::DoubleClickRow(d, CStockDlg::kGameList, 12);
        // The popup, once it opens, beside the dialog.
        for (CWnd* window : platform_testing::VisibleTopLevelWindows()) {
            if (window != d) {
                EXPECT_TRUE(platform_testing::SaveWindowPicture(window, out + "/porter_detail.png"));
            }
        }
    });
}

TEST_F(StockDlgTest, TheWindowMenusAboutItemOpensTheAboutBoxModally)
{
    CStockDlg dialog;
    std::vector<std::string> menuItems;
    int aboutShown = 0;
    bool ownerUsableDuring = true;
    Run(dialog, [&](CWnd* d) {
        const CMenu* menu = static_cast<CDialog*>(d)->GetSystemMenu(0);
        ASSERT_NE(menu, nullptr);
        // The about item is added to the window menu behind a separator, with command id 16.
        ASSERT_EQ(menu->Items().size(), 2u);
        EXPECT_EQ(menu->Items()[0].id, 0u);  // the separator
        EXPECT_EQ(menu->Items()[1].id, 16u);
        // A right click on the dialog between its lists opens the menu; its
        // item opens the about box once the menu has closed.
        RECT at{140, 120, 140, 120};
        // The point is given in dialog units and converted to pixels, so it stays between the
        // lists whatever the font's size.
        static_cast<CDialog*>(d)->MapDialogRect(&at);
        platform_testing::RightClickClient(d, at.left, at.top);
        menuItems = platform_testing::PopupMenuItems();
        // Queued before the item is chosen, since the about box is modal.
        AnswerNextModal([&](CWnd* about) {
            ++aboutShown;
            EXPECT_EQ(platform_testing::CaptionText(about), "關於名冊謄寫器");
            // Noted while the about box is up: a modal box must leave its owner unusable.
            ownerUsableDuring = platform_testing::IsWindowUsable(d);
            ClickButton(about, IDOK);
        });
        // The open menu lists only the about item, without the separator, so its index here is 0.
        platform_testing::ChoosePopupMenuItem(0);
        PumpPendingMessages();
        EXPECT_TRUE(platform_testing::PopupMenuItems().empty());
        // The low four bits are the system's: 16 with them set is the item
        // too. Another command of the window menu is the framework's: no
        // box for an unknown one, and SC_CLOSE closes the dialog.
        AnswerNextModal([&](CWnd* about) {
            ++aboutShown;
            ClickButton(about, IDOK);
        });
        // 16 with the low bits set is 23; with the low four bits masked off it is 16 again, and
        // the about box opens a second time.
        d->SendMessage(WM_SYSCOMMAND, 16 | 0x7);
        // 32 is no command of the dialog's, so the count of about boxes must stay at two.
        d->SendMessage(WM_SYSCOMMAND, 32);
        d->SendMessage(WM_SYSCOMMAND, SC_CLOSE);
        PumpPendingMessages();
        EXPECT_TRUE(static_cast<CDialog*>(d)->IsEnded());
    });
    EXPECT_EQ(menuItems, std::vector<std::string>{u8" Version情報(uty) (&A)..."});
    EXPECT_EQ(aboutShown, 2);
    EXPECT_FALSE(ownerUsableDuring);
    EXPECT_TRUE(MessageBoxes().boxes.empty());
}
