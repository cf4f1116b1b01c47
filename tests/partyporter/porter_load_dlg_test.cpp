// The tool's load dialog: which saved games it lists, and the place it
// starts in and remembers.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "game/save_file_layout.h"
#include "partyporter/porter_load_dlg.h"
#include "partyporter/stock_records.h"
#include "platform/controls.h"
#include "platform/cstring.h"
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/testing/dialog_probe.h"
#include "platform/win_app.h"
#include "shell/save_folder_dlg.h"
#include "tests/partyporter/porter_fixture.h"
#include "tests/partyporter/save_image.h"
#include "tests/support/block_files.h"
#include "tests/support/temp_folder.h"

using namespace platform;
using platform_testing::AnswerNextModal;
using platform_testing::ChooseRow;
using platform_testing::ClickButton;

namespace {

// Fixture for the load dialog. Base class and members are built before the constructor body, so
// the temporary folder exists when USR and OTHER are made in the working directory. The inherited
// world stays empty, since these tests look only at file names, formats and places.
class PorterLoadDlgTest : public PorterRosterTest {
protected:
    PorterLoadDlgTest()
    {
        porter_testing::EmptyTable(table);
        std::filesystem::create_directories("USR");
        std::filesystem::create_directories("OTHER");
    }
    ~PorterLoadDlgTest() override { platform_testing::ClearModalAnswers(); }

    // A saved game of the format in the folder, as VESPSnnn of the kind.
    void Write(const char* folderName, int slot, bool oldKind, int format)
    {
        // MakeSaveImage has already put a format in the header; the int written at offset 4
        // replaces it, for the older kind too, so a test can choose any format number.
        std::vector<char> image = porter_testing::MakeSaveImage(world, table, oldKind);
        testing_support::PutInt(image, 4, format);
        char name[16];
        std::snprintf(name, sizeof name, "VESPS%03d.%s", slot, oldKind ? "VGE" : "VGP");
        testing_support::WriteBytes((std::filesystem::current_path() / folderName / name).string(), image);
    }

    CWinApp app;
    testing_support::TempFolder folder;
    ScenarioTable table;
};

// The rows' text as bytes. A dialog without that list gives no rows, so a wrong id fails the size
// checks instead of crashing.
std::vector<std::string> Rows(CWnd* dialog, int id)
{
    std::vector<std::string> rows;
    auto* list = static_cast<CListBox*>(static_cast<CDialog*>(dialog)->GetDlgItem(id));
    for (int i = 0; list && i < list->GetCount(); ++i) {
        CString text;
        list->GetText(i, text);
        rows.push_back(text.Bytes());
    }
    return rows;
}

}  // namespace

// Of the four files, 37 and 30 are too old to be listed. The two left show as rows starting 000
// for VESPS000.VGP and 102 for VESPS002.VGE.
TEST_F(PorterLoadDlgTest, ListsBothKindsAboveFormat37AndGivesTheChosenFileAndKind)
{
    Write("USR", 0, false, kSaveFormat);
    Write("USR", 1, false, 37);
    Write("USR", 2, true, 38);
    Write("USR", 3, true, 30);
    SaveFolderPlace place = SaveFolderPlace::AtStart();
    CPorterLoadDlg dialog(&place, nullptr);
    // Counted outside the script, so a script that never ran leaves 0 and fails the check after
    // DoModal.
    size_t listed = 0;
    AnswerNextModal([&listed](CWnd* d) {
        const std::vector<std::string> rows = Rows(d, 1025);
        listed = rows.size();
        ASSERT_EQ(rows.size(), 2u);
        EXPECT_EQ(rows[0].substr(0, 3), "000");
        EXPECT_EQ(rows[1].substr(0, 3), "102");
        ChooseRow(d, 1025, 1);
        ClickButton(d, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(listed, 2u);
    EXPECT_EQ(dialog.m_nKind, 1);
    // The last 13 characters are the backslash, the eight of VESPS002 and the four of .VGE.
    EXPECT_EQ(std::string(dialog.GetPath()).substr(std::string(dialog.GetPath()).size() - 13), "\\VESPS002.VGE");
}

TEST_F(PorterLoadDlgTest, StartsInTheGivenPlaceAndRemembersTheFolderChosen)
{
    Write("OTHER", 5, false, kSaveFormat);
    SaveFolderPlace place = SaveFolderPlace::AtStart();
    const CString usr = place.folder;
    // Swaps the three letters of USR at the end of the path for OTHER, keeping the rest of the
    // path as the dialog writes it.
    place.folder = usr.Left(usr.GetLength() - 3) + "OTHER";
    CPorterLoadDlg dialog(&place, nullptr);
    AnswerNextModal([](CWnd* d) {
        // USR is empty here, so the single row 005 can only come from OTHER.
        const std::vector<std::string> rows = Rows(d, 1025);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].substr(0, 3), "005");
        ClickButton(d, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(place.drive, 2);
    EXPECT_EQ(std::string(place.folder), std::string(usr.Left(usr.GetLength() - 3) + "OTHER"));
}
