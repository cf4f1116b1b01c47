// The load dialog, the save dialog and the confirm-save dialog driven as the
// player drives them, on a folder of the test's own with HOME as drive H:.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/codepage.h"
#include "platform/controls.h"
#include "platform/cstring.h"
#include "platform/dialog.h"
#include "platform/file.h"
#include "platform/message_box.h"
#include "platform/native_names.h"
#include "platform/testing/dialog_probe.h"
#include "platform/window_messages.h"
#include "platform/wnd.h"
#include "shell/frame_mode.h"
#include "shell/load_data_dlg.h"
#include "shell/save_confirm_dlg.h"
#include "shell/save_data_dlg.h"
#include "tests/shell/frame_fixture.h"
#include "tests/support/home_folder.h"
#include "tests/support/recording_message_box.h"
#include "tests/support/run_data.h"
#include "tests/support/temp_folder.h"

using namespace platform;
using platform_testing::AnswerNextModal;

namespace {

// Lines come back in display order as the bytes the control holds, with no conversion: tests
// compare them with plain literals, or convert them from code page 950 first. A missing control,
// or one that isn't a list box, gives the same empty vector as an empty list.
std::vector<std::string> Rows(CWnd* dialog, int id)
{
    std::vector<std::string> rows;
    // The cast to CDialog is unchecked, so callers must pass a dialog. Only the control's type is
    // tested.
    auto* list = dynamic_cast<CListBox*>(static_cast<CDialog*>(dialog)->GetDlgItem(id));
    if (!list) return rows;
    for (int i = 0; i < list->GetCount(); ++i) {
        CString text;
        list->GetText(i, text);
        rows.push_back(text.Bytes());
    }
    return rows;
}

// The row whose whole text equals the given one, the first if several do, or -1. Tests use the
// result both as a row to double-click and, when negative, as proof that an entry such as ".."
// isn't offered. Look rows up again after each change of folder, since the list is refilled.
int RowOf(CWnd* dialog, int id, const std::string& text)
{
    const std::vector<std::string> rows = Rows(dialog, id);
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i] == text) return static_cast<int>(i);
    }
    return -1;
}

bool Has(const std::vector<std::string>& rows, const std::string& text)
{
    return std::find(rows.begin(), rows.end(), text) != rows.end();
}

// What a dialog showed: its folder, its two lists and the chosen line.
struct View {
    std::string folder;
    std::vector<std::string> folders;
    std::vector<std::string> slots;
    // The text of control 1016 at the moment of the look. A row has to be chosen before Look, or
    // the control read again, for this to show the choice.
    std::string line;
};

// Copies everything into strings, so a View taken while the dialog is up can be checked after
// DoModal has returned.
View Look(CWnd* dialog)
{
    return {platform_testing::ControlText(dialog, 1013), Rows(dialog, 1026), Rows(dialog, 1025),
            platform_testing::ControlText(dialog, 1016)};
}

// Fixture for dialogs over a temporary folder: the program is started and past its opening, drive
// C: reaches the test's USR by its full path, and drive H: is a home folder inside the same
// temporary folder. Tests that need files in place before the program starts can't use it, because
// SetUp already starts it.
class SaveDialogTest : public FrameTest {
protected:
    void SetUp() override
    {
        // "Saves" gives the root of drive H: a folder to list. The home folder has to exist before
        // HOME is pointed at it, and that is done before the start so that the user's own home is
        // never the one shown.
        std::filesystem::create_directories(folder.Path() / "home" / "Saves");
        home = std::make_unique<testing_support::HomeFolder>((folder.Path() / "home").c_str());
        Start();
        Tick();  // the opening
        Pump();
        // The dialogs' spelling of the test's folder: a temporary folder /tmp/x gives
        // C:\tmp\x\USR.
        usr = "C:" + Backslashed(folder.Path().string()) + "\\USR";
        std::filesystem::create_directory(folder.Path() / "USR");
    }

    void TearDown() override
    {
        // Hooks set by the tests may refer to locals of the test body, which are gone by now, so
        // the hook is cleared before the base class does its own work. TearDown also runs after a
        // failed ASSERT, so no test has to clear it.
        SetFreeSpaceHook(nullptr);
        FrameTest::TearDown();
    }

    static std::string Backslashed(std::string path)
    {
        for (char& c : path) c = c == '/' ? '\\' : c;
        return path;
    }

    // A file in the test's folder USR that no loader can read.
    void Unreadable(const std::string& name) { folder.WriteFile("USR/" + name, "not a saved game"); }
    // A file in USR that begins with a saved game's header of that format
    // and description.
    void SavedGame(const std::string& name, int format, const std::string& description)
    {
        // 184 zero bytes with a few set: the mark at 0 to 2, the format's byte at 4, a 3 at 8 and
        // the description from 120. The description can take up to 64 bytes before the header
        // grows past 184. Nothing follows the header, so such a file can be listed but holds no
        // world.
        std::string header(184, '\0');
        header.replace(0, 3, "qx:");
        header[4] = static_cast<char>(format);
        header[8] = 3;
        header.replace(120, description.size(), description);
        folder.WriteFile("USR/" + name, header);
    }

    std::unique_ptr<testing_support::HomeFolder> home;
    // Ends without a backslash. Slot file names begin with one, so the two are simply joined: usr
    // + "\VESPS005.VGE".
    std::string usr;
};

TEST(SlotNames, NamesAndCaptionsOfTheSlots)
{
    // The number is padded to three digits, and the kind picks the extension: 0 gives VGP, 1 gives
    // VGE.
    struct Name {
        int slot, kind;
        const char* load;
    } names[] = {{0, 0, "\\VESPS000.VGP"}, {3, 0, "\\VESPS003.VGP"}, {15, 0, "\\VESPS015.VGP"},
                 {0, 1, "\\VESPS000.VGE"}, {9, 1, "\\VESPS009.VGE"}, {15, 1, "\\VESPS015.VGE"}};
    for (const Name& n : names) {
        EXPECT_EQ(CLoadDataDlg::MakeSlotFileName(n.slot, n.kind), n.load);
        // The save dialog's function takes no kind and gives the VGP name, so only kind 0 can be
        // compared.
        if (n.kind == 0) {
            EXPECT_EQ(CSaveDataDlg::MakeSlotFileName(n.slot), n.load);
        }
    }

    // Files that can't be read still get their line in the load dialog; the
    // save dialog offers such a slot as free, or not at all above the room.
    testing_support::TempFolder folder;
    // The number in a caption comes from the file's name, with 100 added for kind 1: VESPS005 is
    // "005" as kind 0 and "105" as kind 1. A name without an extension gives "---". The two kinds'
    // texts differ by one space before the closing dashes, and the comparison is exact.
    struct Caption {
        const char* path;
        int kind;
        const char* load;
    } captions[] = {{"C:\\NONE\\VESPS005.VGP", 0, "005: -- 舊形式資料--"},
                    {"C:\\NONE\\VESPS005.VGE", 1, "105: -- 舊形式資料 --"},
                    {"C:\\NONE\\VESPS015.VGE", 1, "115: -- 舊形式資料 --"},
                    {"NO_DOT", 0, "---: -- 舊形式資料--"}};
    for (const Caption& c : captions) EXPECT_EQ(CLoadDataDlg::MakeSlotCaption(c.path, c.kind), c.load) << c.path;
    // The last argument decides what a slot without a readable save gets: 0 offers it as free, 1
    // gives an empty caption.
    EXPECT_EQ(CSaveDataDlg::MakeSlotCaption("C:\\NONE\\VESPS007.VGP", 0), "007: -未登錄--");
    EXPECT_EQ(CSaveDataDlg::MakeSlotCaption("C:\\NONE\\VESPS007.VGP", 1), "");
}

TEST_F(SaveDialogTest, TheLoadDialogListsSavedGamesThenTheOlderKindAndEachLineGivesItsFile)
{
    // The leading backslash is cut off because Unreadable puts "USR/" in front of the name.
    for (int slot = 0; slot < 16; ++slot) Unreadable(std::string(CLoadDataDlg::MakeSlotFileName(slot, 0)).substr(1));
    // Written after the loop so that it replaces the unreadable file of slot 5. In the other order
    // the slot would show the fallback line.
    SavedGame("VESPS005.VGP", 44, "973年 1月 2日 艾琳         王都");
    Unreadable("VESPS000.VGE");
    // Formats 40 and 37 lie on either side of what is accepted for the older kind: 40 shows its
    // description, 37 falls back to the line for unreadable data.
    SavedGame("VESPS005.VGE", 40, "older world");
    SavedGame("VESPS015.VGE", 37, "too old to read");
    Unreadable("VESPS016.VGP");  // not a slot
    // 16 slots of kind 0 and three files of kind 1 make 19 rows. Choosing a row and pressing OK
    // ends the dialog, so each row needs a dialog of its own.
    for (int row = 0; row < 19; ++row) {
        SCOPED_TRACE(row);
        View view;
        // The answer is registered before DoModal, which doesn't return until something ends the
        // dialog. It runs inside that call, so whatever it captures by reference must still be
        // alive then.
        AnswerNextModal([&](CWnd* dialog) {
            view = Look(dialog);
            platform_testing::ChooseRow(dialog, 1025, row);
            view.line = platform_testing::ControlText(dialog, 1016);
            platform_testing::ClickButton(dialog, IDOK);
        });
        CLoadDataDlg dialog;
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(view.folder, usr);
        // An ASSERT, because the checks below index up to row 18.
        ASSERT_EQ(view.slots.size(), 19u);
        EXPECT_EQ(view.slots[4], "004: -- 舊形式資料--");
        EXPECT_EQ(view.slots[5], "005: 973年 1月 2日 艾琳         王都");
        EXPECT_EQ(view.slots[16], "100: -- 舊形式資料 --");
        EXPECT_EQ(view.slots[17], "105: older world");
        EXPECT_EQ(view.slots[18], "115: -- 舊形式資料 --");
        EXPECT_EQ(view.line, view.slots[static_cast<size_t>(row)]);
        const int kind = row < 16 ? 0 : 1;
        // Rows 0 to 15 are their own slot numbers; rows 16, 17 and 18 are the older files planted
        // above, slots 0, 5 and 15. Row 17, for example, is kind 1 and slot 5, so the path must
        // end in \VESPS005.VGE.
        const int slot = row < 16 ? row : (row == 16 ? 0 : row == 17 ? 5 : 15);
        EXPECT_EQ(dialog.m_nKind, kind);
        EXPECT_EQ(dialog.GetPath(), usr + std::string(CLoadDataDlg::MakeSlotFileName(slot, kind)));
    }
}

TEST_F(SaveDialogTest, AFolderWithoutSavedGamesGivesNothingToLoad)
{
    for (bool doubleClick : {false, true}) {
        View view;
        AnswerNextModal([&](CWnd* dialog) {
            view = Look(dialog);
            if (doubleClick) platform_testing::DoubleClickRow(dialog, 1025, 0);  // no line: nothing happens
            platform_testing::ClickButton(dialog, IDOK);
        });
        CLoadDataDlg dialog;
        // OK ends the load dialog as IDOK even with nothing chosen. A caller therefore has to look
        // at the path as well: an empty one means there is nothing to load.
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_TRUE(view.slots.empty());
        EXPECT_EQ(dialog.GetPath(), "");
    }
}

TEST_F(SaveDialogTest, FoldersAndDrivesAreWalkedAndTheLastFolderIsRemembered)
{
    std::filesystem::create_directories(folder.Path() / "USR" / "Older");
    std::filesystem::create_directories(folder.Path() / "USR" / ".cache");
    // One slot in Older and another at the root of H: make each folder's list different, so a
    // listing left over from the folder before would be noticed.
    folder.WriteFile("USR/Older/VESPS002.VGP", "x");
    folder.WriteFile("USR/notes.txt", "x");
    folder.WriteFile("home/VESPS004.VGP", "x");
    std::vector<View> views;
    // Four looks in one dialog: the starting folder, down into Older, back up, and over to drive
    // H:.
    AnswerNextModal([&](CWnd* dialog) {
        views.push_back(Look(dialog));
        platform_testing::DoubleClickRow(dialog, 1026, RowOf(dialog, 1026, "Older"));
        views.push_back(Look(dialog));
        platform_testing::DoubleClickRow(dialog, 1026, RowOf(dialog, 1026, ".."));
        views.push_back(Look(dialog));
        platform_testing::DoubleClickRow(dialog, 1026, RowOf(dialog, 1026, "[H]"));
        views.push_back(Look(dialog));
        platform_testing::ClickButton(dialog, IDCANCEL);
    });
    CLoadDataDlg dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    ASSERT_EQ(views.size(), 4u);

    EXPECT_EQ(views[0].folder, usr);
    EXPECT_TRUE(Has(views[0].folders, "..") && Has(views[0].folders, "Older") && Has(views[0].folders, "[H]"));
    // Folders with a leading dot, plain files and the drive the dialog is already on are left out.
    // On H: the last rule turns round: [C] is offered and [H] is not.
    for (const char* absent : {".", ".cache", "notes.txt", "[C]", "[A]", "[D]"})
        EXPECT_FALSE(Has(views[0].folders, absent)) << absent;
    EXPECT_EQ(views[0].folders.back(), "[H]");  // the drives after the folders
    EXPECT_TRUE(views[0].slots.empty());

    EXPECT_EQ(views[1].folder, usr + "\\Older");
    EXPECT_EQ(views[1].slots, std::vector<std::string>{"002: -- 舊形式資料--"});
    EXPECT_EQ(views[2].folder, usr);

    // Drive H:, at its root: no way up, and drive C: offered.
    EXPECT_EQ(views[3].folder, "H:\\");
    EXPECT_TRUE(Has(views[3].folders, "Saves") && Has(views[3].folders, "[C]"));
    EXPECT_FALSE(Has(views[3].folders, "..") || Has(views[3].folders, "[H]"));
    EXPECT_EQ(views[3].slots, std::vector<std::string>{"004: -- 舊形式資料--"});

    // Cancelled, yet the next dialog opens where this one was left.
    EXPECT_EQ(dialog.GetPath(), "");
    // Drives count from A as 0, so H is 7 and C is 2.
    EXPECT_EQ(frame->m_nSaveDrive, 7);
    // A drive's root is kept without its backslash though it is shown as "H:\". Joined with a slot
    // name, which brings its own, it gives "H:\VESPS004.VGP" with a single backslash.
    EXPECT_EQ(frame->m_strSaveFolder, "H:");
    View next;
    AnswerNextModal([&](CWnd* d) {
        next = Look(d);
        platform_testing::ChooseRow(d, 1025, 0);
        platform_testing::ClickButton(d, IDOK);
    });
    CLoadDataDlg again;
    again.DoModal();
    EXPECT_EQ(next.folder, "H:\\");
    EXPECT_EQ(again.GetPath(), "H:\\VESPS004.VGP");
}

TEST_F(SaveDialogTest, GoingUpEndsAtTheDrivesRoot)
{
    // The dialog opens in the folder the frame remembers, so setting it beforehand chooses the
    // start. One level below the root is enough to reach the top with a single step.
    frame->m_strSaveFolder = "C:\\tmp";
    std::vector<std::string> shown;
    AnswerNextModal([&](CWnd* dialog) {
        shown.push_back(platform_testing::ControlText(dialog, 1013));
        platform_testing::DoubleClickRow(dialog, 1026, RowOf(dialog, 1026, ".."));
        shown.push_back(platform_testing::ControlText(dialog, 1013));
        shown.push_back(RowOf(dialog, 1026, "..") < 0 ? "no way up" : "a way up");
        platform_testing::ClickButton(dialog, IDCANCEL);
    });
    CSaveDataDlg dialog;
    dialog.DoModal();
    EXPECT_EQ(shown, (std::vector<std::string>{"C:\\tmp", "C:\\", "no way up"}));
    EXPECT_EQ(frame->m_strSaveFolder, "C:");
}

// A folder "[z]" looks just like a drive's entry in the list. The folder line must show it below
// USR and the drive must stay 2, which is C.
TEST_F(SaveDialogTest, AFolderNamedLikeADriveIsAFolder)
{
    std::filesystem::create_directories(folder.Path() / "USR" / "[z]");
    std::string shown;
    AnswerNextModal([&](CWnd* dialog) {
        platform_testing::DoubleClickRow(dialog, 1026, RowOf(dialog, 1026, "[z]"));
        shown = platform_testing::ControlText(dialog, 1013);
        platform_testing::ClickButton(dialog, IDCANCEL);
    });
    CLoadDataDlg dialog;
    dialog.DoModal();
    EXPECT_EQ(shown, usr + "\\[z]");
    EXPECT_EQ(frame->m_nSaveDrive, 2);
}

TEST_F(SaveDialogTest, TheSaveDialogOffersTheSlotsThereIsRoomForAndThoseThatCanBeReplaced)
{
    constexpr int64_t kSavedGameSize = 3032781;
    int64_t room = 20;
    std::vector<std::string> asked;
    // Reports free space for `room` saves and half of another; the half must not count as a
    // further slot. With room 3 that is 3 * 3032781 + 1516390 = 10614733 bytes, still three saves.
    // `room` is captured by reference, so each case changes the answer by assigning to it.
    SetFreeSpaceHook([&](const char* at) {
        asked.push_back(at);
        return room * kSavedGameSize + kSavedGameSize / 2;
    });
    EnterTown();
    // Slots 1 and 9 hold saves that can be replaced. Slot 10 has format 43 and slots 2 and 12 hold
    // junk, so these three count as having no save to offer.
    SavedGame("VESPS001.VGP", 44, "972年 3月 5日 艾琳         王都");
    SavedGame("VESPS009.VGP", 44, "975年11月20日 巴德         港町");
    SavedGame("VESPS010.VGP", 43, "an older format");
    Unreadable("VESPS002.VGP");
    Unreadable("VESPS012.VGP");
    const std::string saved9 = usr + "\\VESPS009.VGP";
    // The list for room 3. The room counts slot numbers from 000, not free slots: 000 to 002 are
    // listed although 001 is taken, and 003 is not. Above that only a readable save is offered,
    // which is 009; 010 and 012 stay out. The junk in 002 is shown as a free slot.
    const std::vector<std::string> lines = {"000: -未登錄--", "001: 972年 3月 5日 艾琳         王都", "002: -未登錄--",
                                            "009: 975年11月20日 巴德         港町"};
    const std::string elsewhere = "\n請選別的資料夾或磁碟（[H] 是自己的主資料夾），或按「取消」。";
    // Four ways OK can go: a saved slot to replace, a free slot, a disk with no room, and no row
    // chosen. With room 0 even the replaceable saves disappear and a single notice takes their
    // place.
    struct Case {
        int64_t room;
        std::vector<std::string> lines;
        int row;  // chosen, or -1: none
        std::string path;
        std::string box;  // why OK ended nothing, or "": it ended the dialog
    } cases[] = {
        {3, lines, 3, saved9, ""},
        {3, lines, 2, usr + "\\VESPS002.VGP", ""},
        {0, {"可儲存的容量不足"}, 0, "", "可儲存的容量不足\n資料夾 " + usr + " 所在的磁碟放不下存檔。" + elsewhere},
        {3, lines, -1, "", "請先在清單中選擇要儲存的位置。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.room << " " << c.row);
        room = c.room;
        // Cleared for each case, so that the check below proves one question about free space per
        // dialog.
        asked.clear();
        testing_support::MessageBoxes().Reset();
        View view;
        bool stayed = false;
        AnswerNextModal([&](CWnd* dialog) {
            // Chosen before the look, so that the view's line holds the choice.
            if (c.row >= 0) platform_testing::ChooseRow(dialog, 1025, c.row);
            view = Look(dialog);
            platform_testing::ClickButton(dialog, IDOK);
            // Nothing chosen: the dialog is still there, and the player leaves it.
            stayed = dynamic_cast<CSaveDataDlg*>(dialog)->m_bConfirmed == 0;  // not ended as saved
            // After a refused OK the dialog is still running, and DoModal would not return without
            // this cancel. Where OK was accepted, the dialog has already ended.
            if (!c.box.empty()) platform_testing::ClickButton(dialog, IDCANCEL);
        });
        CSaveDataDlg dialog;
        EXPECT_EQ(dialog.DoModal(), c.box.empty() ? IDOK : IDCANCEL);
        EXPECT_EQ(stayed, !c.box.empty());
        EXPECT_EQ(view.slots, c.lines);
        // Choosing the notice in the case of room 0 leaves the line empty, since that row isn't a
        // slot.
        EXPECT_EQ(view.line, c.row >= 0 && c.room > 0 ? c.lines[static_cast<size_t>(c.row)] : "");
        EXPECT_EQ(dialog.GetPath(), c.path);
        EXPECT_EQ(dialog.m_bConfirmed, c.box.empty() ? 1 : 0);
        EXPECT_EQ(asked, std::vector<std::string>{usr + "\\"});  // the folder the saves go to
        const auto& boxes = testing_support::MessageBoxes().boxes;
        if (c.box.empty()) {
            EXPECT_TRUE(boxes.empty());
        } else {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, c.box);
        }
    }

    // Room for more than sixteen: every slot.
    room = 20;
    View all;
    AnswerNextModal([&](CWnd* dialog) {
        all = Look(dialog);
        platform_testing::ClickButton(dialog, IDCANCEL);
    });
    CSaveDataDlg dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(all.slots.size(), 16u);
    EXPECT_EQ(dialog.m_bConfirmed, 0);
}

// Only regular files are saved games: a pipe or a folder under a slot's name
// is not listed, and nothing waits for the pipe.
TEST_F(SaveDialogTest, AFifoNamedLikeASlotIsNotListedAndNothingWaitsForIt)
{
    // 2^40 bytes are room for far more than sixteen saves, so free space can't be what hides a
    // slot here.
    SetFreeSpaceHook([](const char*) { return int64_t{1} << 40; });
    EnterTown();
    // Opening a pipe for reading blocks until something opens it for writing. Nobody does here, so
    // a listing that opened slot files by name alone would hang the test instead of failing it.
    ASSERT_EQ(::mkfifo((folder.Path() / "USR" / "VESPS003.VGP").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((folder.Path() / "USR" / "VESPS001.VGE").c_str(), 0600), 0);
    std::filesystem::create_directory(folder.Path() / "USR" / "VESPS006.VGP");
    Unreadable("VESPS009.VGP");
    View load;
    AnswerNextModal([&](CWnd* dialog) {
        load = Look(dialog);
        platform_testing::ClickButton(dialog, IDCANCEL);
    });
    CLoadDataDlg loadDialog;
    EXPECT_EQ(loadDialog.DoModal(), IDCANCEL);
    EXPECT_EQ(load.slots, std::vector<std::string>{"009: -- 舊形式資料--"});

    View save;
    AnswerNextModal([&](CWnd* dialog) {
        save = Look(dialog);
        platform_testing::ClickButton(dialog, IDCANCEL);
    });
    CSaveDataDlg saveDialog;
    EXPECT_EQ(saveDialog.DoModal(), IDCANCEL);
    ASSERT_EQ(save.slots.size(), 16u);
    // To the save dialog a slot whose name is taken by a pipe is a free one.
    EXPECT_EQ(save.slots[3], "003: -未登錄--");

    // Loading it is refused with the read error, and the world goes on.
    testing_support::MessageBoxes().Reset();
    // The path is given directly, since the load dialog doesn't list the pipe. LoadGame has to
    // refuse it by itself, returning 0 with one message.
    EXPECT_EQ(app->m_pGame->LoadGame((usr + "\\VESPS003.VGP").c_str()), 0);
    ASSERT_EQ(testing_support::MessageBoxes().boxes.size(), 1u);
    EXPECT_NE(testing_support::MessageBoxes().boxes[0].text.find("無法正常讀入"), std::string::npos);
}

// What saves killed while writing left beside the slots ("VESPSnnn.VGP.new")
// goes whenever a dialog lists a folder; anything else stays: a folder under
// such a name, the older kind's and a seventeenth slot's names, others.
TEST_F(SaveDialogTest, EveryListingRemovesTheSlotsStaleTemporariesAndNothingElse)
{
    SetFreeSpaceHook([](const char*) { return int64_t{1} << 40; });
    // Each name misses the pattern in one way: the older extension, a number past 015, no slot
    // name, another ending, and a slot's file without the extra ending.
    const std::vector<std::string> kept = {"VESPS002.VGE.new", "VESPS016.VGP.new", "NOTES.new", "VESPS002.VGP.old",
                                           "VESPS004.VGP"};
    std::filesystem::create_directories(folder.Path() / "USR" / "Older");
    std::filesystem::create_directory(folder.Path() / "USR" / "VESPS003.VGP.new");
    for (const std::string& name : kept) Unreadable(name);
    // Plants temporaries for slots 2 and 15, the last slot, and one in the subfolder. It is called
    // again before the save dialog because the load dialog's listing has removed the first set.
    auto plant = [this] {
        Unreadable("VESPS002.VGP.new");
        Unreadable("VESPS015.VGP.new");
        folder.WriteFile("USR/Older/VESPS000.VGP.new", "half a save");
    };
    auto gone = [this] {
        return !std::filesystem::exists(folder.Path() / "USR" / "VESPS002.VGP.new")
               && !std::filesystem::exists(folder.Path() / "USR" / "VESPS015.VGP.new");
    };
    plant();
    bool goneWhenListed = false;
    AnswerNextModal([&](CWnd* dialog) {
        // Checked while the dialog is up, which shows that the listing does the removing and not
        // the closing of the dialog.
        goneWhenListed = gone();
        // Only the folder being listed is cleared: the temporary in Older outlives the listing of
        // USR and goes when Older itself is entered.
        EXPECT_TRUE(std::filesystem::exists(folder.Path() / "USR" / "Older" / "VESPS000.VGP.new"));
        platform_testing::DoubleClickRow(dialog, 1026, RowOf(dialog, 1026, "Older"));
        EXPECT_FALSE(std::filesystem::exists(folder.Path() / "USR" / "Older" / "VESPS000.VGP.new"));
        platform_testing::DoubleClickRow(dialog, 1026, RowOf(dialog, 1026, ".."));
        platform_testing::ClickButton(dialog, IDCANCEL);
    });
    CLoadDataDlg load;
    load.DoModal();
    EXPECT_TRUE(goneWhenListed);

    plant();
    AnswerNextModal([&](CWnd* dialog) {
        goneWhenListed = gone();
        platform_testing::ClickButton(dialog, IDCANCEL);
    });
    CSaveDataDlg save;
    save.DoModal();
    EXPECT_TRUE(goneWhenListed);
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "USR" / "VESPS003.VGP.new"));
    for (const std::string& name : kept) EXPECT_TRUE(std::filesystem::exists(folder.Path() / "USR" / name)) << name;
}

// Built on FrameTest directly, because the files have to be there before Start and SaveDialogTest
// starts the program in its SetUp.
class StartFolderTest : public FrameTest {};

TEST_F(StartFolderTest, TheGameRemovesTheSlotsStaleTemporariesAtStart)
{
    folder.WriteFile("USR/VESPS007.VGP.new", "half a save");
    folder.WriteFile("USR/VESPS007.VGP", "the save before");
    // Lacks the ".VGP" before ".new", so it is not a slot's temporary and must survive.
    folder.WriteFile("USR/VESPS007.new", "somebody else's");
    Start();
    EXPECT_FALSE(std::filesystem::exists(folder.Path() / "USR" / "VESPS007.VGP.new"));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "USR" / "VESPS007.VGP"));
    EXPECT_TRUE(std::filesystem::exists(folder.Path() / "USR" / "VESPS007.new"));
}

// The game started in a run folder of the test's own (with its USR), and
// ended as the player ends it.
class RunFolderTest : public FrameTest {
protected:
    // The folder and the working directory are set before Start, because the program takes its run
    // folder from the working directory. The tick and the pump take it past the opening.
    void StartIn(const std::filesystem::path& run)
    {
        std::filesystem::create_directories(run / "USR");
        std::filesystem::current_path(run);
        Start();
        Tick();
        Pump();
    }
    void TearDown() override
    {
        // The base class finishes while the run folder is still the working directory; only then
        // does the test step back out of it.
        FrameTest::TearDown();
        std::filesystem::current_path(folder.Path());
    }
    // Ends the program, its settings written; the boxes it showed meanwhile.
    std::vector<std::string> Exit()
    {
        // Emptied first, so that only boxes shown during the exit are returned.
        testing_support::MessageBoxes().Reset();
        frame->SendMessage(WM_COMMAND, ID_EXIT);
        Pump();
        // Called by hand, since no message loop runs here to do it at the end. The pointer is
        // cleared after the delete so that TearDown doesn't meet a dead application.
        app->ExitInstance();
        delete app;
        app = nullptr;
        std::vector<std::string> told;
        for (const auto& box : testing_support::MessageBoxes().boxes) told.push_back(box.text);
        return told;
    }
};

// A run folder whose path is 300 characters long, with Chinese names in it.
class LongRunFolderTest : public RunFolderTest {
protected:
    void SetUp() override
    {
        deep = folder.Path();
        // Long enough in characters wherever the temporary folder lies.
        while (Characters(deep) < 300) deep /= std::filesystem::u8path(u8"冒險者的遊戲資料夾第一層");
        StartIn(deep);
    }
    // Counts characters, not bytes, by skipping UTF-8 continuation bytes (those of the form
    // 10xxxxxx): a Chinese character of three bytes counts once. Each level added in SetUp is 12
    // characters and a separator, so a temporary folder of 20 characters needs 22 levels and ends
    // at 306.
    static long Characters(const std::filesystem::path& path)
    {
        const std::string utf8 = path.u8string();
        return static_cast<long>(std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
    }
    std::filesystem::path deep;
};

TEST_F(LongRunFolderTest, TheDialogsStartThereAndTheSettingsAreKeptThere)
{
    ASSERT_GE(Characters(deep), 300);
    std::string expected = "C:" + Utf8ToCp950(deep.u8string()) + "\\USR";
    // Replacing single bytes after the conversion can't damage a character: the second byte of a
    // code page 950 pair is never a slash, as it starts at 0x40.
    for (char& c : expected) c = c == '/' ? '\\' : c;
    View load;
    AnswerNextModal([&](CWnd* dialog) {
        load = Look(dialog);
        platform_testing::ClickButton(dialog, IDCANCEL);
    });
    CLoadDataDlg dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(load.folder, expected);

    // The dialog must leave the working directory alone; the settings file is expected in it
    // below.
    EXPECT_EQ(std::filesystem::current_path(), deep);
    // Any box during the exit is a failure, reported in UTF-8 so that its text can be read in the
    // test's output.
    for (const std::string& text : Exit()) ADD_FAILURE() << Cp950ToUtf8(text);
    EXPECT_TRUE(std::filesystem::is_regular_file(deep / "vg95.ini"));
}

// A folder the saves can't go to says so in the list and when OK is pressed,
// and the dialog stays for the player to choose another.
TEST_F(SaveDialogTest, AFolderThatCantBeUsedSaysWhy)
{
    EnterTown();
    const std::string gone = usr + "\\GONE";
    // The folder is never created, so its listing fails.
    frame->m_strSaveFolder = gone;
    testing_support::MessageBoxes().Reset();
    View view;
    bool stayed = false;
    AnswerNextModal([&](CWnd* dialog) {
        view = Look(dialog);
        // Row 0 is the notice, not a slot. OK must refuse it just as if no row were chosen, and
        // give the folder's reason.
        platform_testing::ChooseRow(dialog, 1025, 0);
        platform_testing::ClickButton(dialog, IDOK);
        stayed = dynamic_cast<CSaveDataDlg*>(dialog)->m_bConfirmed == 0;  // not ended as saved
        platform_testing::ClickButton(dialog, IDCANCEL);
    });
    CSaveDataDlg dialog;
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_TRUE(stayed);
    EXPECT_EQ(view.slots, std::vector<std::string>{"無法使用這個資料夾：檔案或資料夾不存在"});
    // The view was taken before any row was chosen, so the line gives its reason at once. Its
    // wording differs from the list's: can't be read here, can't be used there.
    EXPECT_EQ(view.line, "無法讀取這個資料夾：檔案或資料夾不存在");
    const auto& boxes = testing_support::MessageBoxes().boxes;
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "無法使用資料夾 " + gone +
                                 "：檔案或資料夾不存在。\n請選別的資料夾或磁碟（[H] 是自己的主資料夾），或按「取消」。");
}

// The folder line shows the whole folder, or its end (nearest the saves)
// after an ellipsis when the whole doesn't fit.
TEST_F(SaveDialogTest, TheFolderLineShowsTheFoldersEnd)
{
    std::filesystem::path deep = folder.Path() / "USR";
    // Twelve levels, Adventurers0 to Adventurers11, add 158 characters, more than the folder line
    // can show.
    for (int i = 0; i < 12; ++i) deep /= "Adventurers" + std::to_string(i);
    std::filesystem::create_directories(deep);
    for (const bool isDeep : {false, true}) {
        SCOPED_TRACE(isDeep);
        frame->m_strSaveFolder = isDeep ? "C:" + Backslashed(deep.string()) : "C:\\";
        std::string text;
        std::u16string shown;
        AnswerNextModal([&](CWnd* dialog) {
            text = platform_testing::ControlText(dialog, 1013);
            // ControlText gives the control's full text, while this gives what is displayed of it;
            // the two differ once the folder has been shortened.
            shown = platform_testing::ShownStaticText(dialog, 1013);
            platform_testing::ClickButton(dialog, IDCANCEL);
        });
        CLoadDataDlg dialog;
        dialog.DoModal();
        const std::u16string whole = Cp950ToUtf16(text);
        EXPECT_EQ(whole, Cp950ToUtf16(frame->m_strSaveFolder.Bytes()));
        if (!isDeep) {
            EXPECT_EQ(shown, whole);
            continue;
        }
        // Something must follow the ellipsis, because an empty end would pass the comparison below
        // for any folder.
        ASSERT_GT(shown.size(), 1u);
        EXPECT_EQ(shown[0], u'\u2026');
        const std::u16string end = shown.substr(1);
        // What is left must be the exact tail of the folder. The comparison is made in UTF-16, so
        // the lengths count code units and not code page bytes.
        EXPECT_EQ(whole.substr(whole.size() - end.size()), end);
        EXPECT_NE(end.find(u"Adventurers11"), std::u16string::npos);
    }
}

// A run folder whose name holds what code page 950 has no code for.
class NamedRunFolderTest : public RunFolderTest, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        run = folder.Path() / GetParam() / "run";
        std::filesystem::create_directories(run);
        testing_support::RequireRunFiles();
        // This run folder lies apart from the fixture's own, so it needs its own link to the
        // resources before the program starts in it.
        std::filesystem::create_directory_symlink(testing_support::RunFile("res"), run / "res");
        StartIn(run);
    }
    std::filesystem::path run;
};

// The dialogs start in the run folder's USR and show it, a save goes there
// and is listed and loaded from there, and the settings are written there.
TEST_P(NamedRunFolderTest, SavesLoadsAndSettingsReachTheRealFolder)
{
    // Built from the path's native bytes, not converted to code page 950, since these names can't
    // be written in it.
    std::string usr = "C:" + run.string() + "/USR";
    for (char& c : usr) c = c == '/' ? '\\' : c;
    EnterTown();
    View save;
    AnswerNextModal([&](CWnd* dialog) {
        save = Look(dialog);
        platform_testing::ChooseRow(dialog, 1025, 0);
        platform_testing::ClickButton(dialog, IDOK);
    });
    CSaveDataDlg saveDialog;
    ASSERT_EQ(saveDialog.DoModal(), IDOK);
    // The dialog's text must turn back into exactly the bytes of the real folder, although the
    // code page lacks some of its characters.
    EXPECT_EQ(Cp950ToNative(save.folder), usr);
    // No free-space hook is set here, so all sixteen slots appear only if the real disk has room
    // for sixteen saves, about 49 million bytes.
    EXPECT_EQ(save.slots.size(), 16u);
    EXPECT_EQ(app->m_pGame->SaveGame(saveDialog.GetPath()), 1);
    EXPECT_TRUE(std::filesystem::is_regular_file(run / "USR" / "VESPS000.VGP"));

    View load;
    AnswerNextModal([&](CWnd* dialog) {
        load = Look(dialog);
        platform_testing::ChooseRow(dialog, 1025, 0);
        platform_testing::ClickButton(dialog, IDOK);
    });
    CLoadDataDlg loadDialog;
    ASSERT_EQ(loadDialog.DoModal(), IDOK);
    ASSERT_EQ(load.slots.size(), 1u);
    // The description depends on the world, so only the slot number is compared, together with the
    // proof that the line isn't the one for unreadable data.
    EXPECT_EQ(load.slots[0].substr(0, 5), "000: ");
    EXPECT_NE(load.slots[0], "000: -- 舊形式資料--");
    EXPECT_EQ(loadDialog.GetPath(), saveDialog.GetPath());
    EXPECT_EQ(app->m_pGame->LoadGame(loadDialog.GetPath()), 1);

    std::vector<std::string> told;
    for (const auto& box : testing_support::MessageBoxes().boxes) told.push_back(box.text);
    // Saving tells the player once and loading says nothing. This is checked before Exit, which
    // empties the recorder.
    EXPECT_EQ(told, std::vector<std::string>{"儲存結束"});
    // Leaving with a world open asks a question, so the answer has to be registered before Exit is
    // called.
    AnswerNextModal([](CWnd* dialog) { platform_testing::ClickButton(dialog, IDNO); });  // saved already
    for (const std::string& text : Exit()) ADD_FAILURE() << Cp950ToUtf8(text);
    EXPECT_TRUE(std::filesystem::is_regular_file(run / "vg95.ini"));
}

// The fourth name lies outside the basic plane and takes two UTF-16 units. The last holds a byte
// that is not valid UTF-8, so it has to survive as a raw byte.
INSTANTIATE_TEST_SUITE_P(FolderNames, NamedRunFolderTest,
                         testing::Values(u8"café", u8"我的游戏", u8"セーブ", u8"\U0001F600", "raw\xFF"));

TEST_F(SaveDialogTest, TheConfirmDialogAnswersYesNoOrCancel)
{
    // No and Cancel both end the dialog as IDCANCEL; only m_nResult tells them apart, 0 for No and
    // -1 for Cancel. The close box counts as Cancel, so a caller must read m_nResult to know
    // whether to go on without saving.
    struct Case {
        int press;  // a button, or 0 for the close box
        int result;
        int ended;
    } cases[] = {{IDOK, 1, IDOK}, {IDNO, 0, IDCANCEL}, {IDCANCEL, -1, IDCANCEL}, {0, -1, IDCANCEL}};
    for (const Case& c : cases) {
        std::string caption, question;
        AnswerNextModal([&](CWnd* dialog) {
            caption = platform_testing::CaptionText(dialog);
            if (c.press) {
                platform_testing::ClickButton(dialog, c.press);
            } else {
                platform_testing::ClickCloseBox(dialog);
            }
        });
        CSaveConfirmDlg dialog;
        EXPECT_EQ(dialog.DoModal(), c.ended) << c.press;
        EXPECT_EQ(dialog.m_nResult, c.result) << c.press;
        EXPECT_EQ(caption, "確定要保存");
    }
}

}  // namespace
