// The tavern: who sits there, the marks they lose, the bard's songs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/dib_surface.h"
#include "base/graphics_manager.h"
#include "dialogs/shop_join_page.h"
#include "dialogs/shop_sheet.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/game.h"
#include "game/screen.h"
#include "platform/controls.h"
#include "platform/cstring.h"
#include "platform/geometry.h"
#include "platform/system_metrics.h"
#include "platform/testing/dialog_probe.h"
#include "platform/testing/frame_probe.h"
#include "platform/wait.h"
#include "platform/wnd.h"
#include "shell/ex_status_wnd.h"
#include "shell/wnd_layout.h"
#include "resources/data_file_ids.h"
#include "tests/dialogs/facility_fixture.h"
#include "tests/support/call_log.h"
#include "tests/support/run_data.h"

namespace {

class JoinPageTest : public FacilityTest {
protected:
    // The first adventurers after the player who pass the tavern's filter,
    // moved to the town's tavern.
    std::vector<int> Guests(int town, int count)
    {
        std::vector<int> guests;
        for (int slot = kPlayer + 1; slot < 256 && static_cast<int>(guests.size()) < count; ++slot) {
            if (!roster.MatchesFilter(slot, CharFilterAlone | CharFilterIdle | CharFilterNoRequest)) continue;
            CharRecord& c = roster.Record(slot);
            c.CurrentTown = town;
            c.Whereabouts = WhereaboutsTown;
            c.Lodging = LodgingTavern;
            roster.SetDungeon(slot, -1);
            guests.push_back(slot);
        }
        return guests;
    }
    std::vector<int> Listed(const CShopJoinPage& page) const
    {
        return std::vector<int>(page.m_rows.ids, page.m_rows.ids + page.m_rows.count);
    }
    // The tavern of town 2 with one guest, its sheet the window the player
    // works in, and 詳細 clicked on the guest; the sheet, or null.
    CShopSheet* ShowDetailsOfTheFirstGuest()
    {
        const int town = 2;
        MakePlayerIn(town);
        if (Guests(town, 1).size() != 1u) return nullptr;
        CShopSheet* sheet = OpenFacility(33100);
        if (!sheet || !sheet->SetActivePage(&sheet->m_joinPage)) return nullptr;
        CWnd* host = sheet->GetParent();
        host->BringWindowToTop();
        PumpPendingMessages();
        EXPECT_EQ(CWnd::GetActiveWindow(), host);
        platform_testing::ChooseRow(&sheet->m_joinPage, 1000, 0);
        platform_testing::ClickButton(&sheet->m_joinPage, 1004);
        PumpPendingMessages();
        return sheet;
    }
};

TEST_F(JoinPageTest, OnlyIdleAdventurersAtTheTavernOfTheTownAreListedAndLoseTheirMarks)
{
    const int town = 2;
    MakePlayerIn(town);
    const std::vector<int> guests = Guests(town, 4);
    ASSERT_EQ(guests.size(), 4u);
    roster.Record(guests[1]).Lodging = LodgingTown;  // about the town
    roster.SetDungeon(guests[2], 5);                  // in a dungeon
    roster.SetFlags(guests[3], 0x0A00);               // missing and wanted
    for (int slot = 0; slot < 256; ++slot) {
        if (slot != guests[0] && slot != guests[3] && roster.Record(slot).CurrentTown == town) {
            roster.Record(slot).Lodging = LodgingTown;
        }
    }
    CShopSheet* sheet = OpenFacility(33100);
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(sheet->SetActivePage(&sheet->m_joinPage));
    CShopJoinPage& page = sheet->m_joinPage;
    EXPECT_EQ(Listed(page), (std::vector<int>{guests[0], guests[3]}));
    EXPECT_EQ(roster.Record(guests[3]).Flags & 0xFF00, 0);
    CString name;
    static_cast<CListBox*>(page.GetDlgItem(1000))->GetText(1, name);
    EXPECT_EQ(std::string(name), std::string(roster.GetName(guests[3])));

    // A double click shows the details of the adventurer of the row; nobody
    // is invited. 詳細 shows the one chosen next in the same popup.
    platform_testing::DoubleClickRow(&page, 1000, 0);
    EXPECT_EQ(Listed(page).size(), 2u);
    EXPECT_EQ(roster.CountPartyMembers(kPlayer), 1);
    auto* popup = dynamic_cast<CExStatusPopupWnd*>(windows->GetOpenWindow(WND_STATUS_POPUP));
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->m_pLayout, nullptr);
    EXPECT_EQ(popup->m_pLayout->CharacterId, guests[0]);
    platform_testing::ChooseRow(&page, 1000, 1);
    platform_testing::ClickButton(&page, 1004);
    EXPECT_EQ(windows->GetOpenWindow(WND_STATUS_POPUP), popup);
    EXPECT_EQ(popup->m_pLayout->CharacterId, guests[3]);
}

TEST_F(JoinPageTest, TheDetailsLieBesideTheSheetClearOfItsListOnAnEightHundredScreen)
{
    CShopSheet* sheet = ShowDetailsOfTheFirstGuest();
    ASSERT_NE(sheet, nullptr);
    CWnd* host = sheet->GetParent();
    CShopJoinPage& page = sheet->m_joinPage;
    CWnd* popup = windows->GetOpenWindow(WND_STATUS_POPUP);
    ASSERT_NE(popup, nullptr);
    platform::RECT popupRect, sheetRect, listRect;
    popup->GetWindowRect(&popupRect);
    host->GetWindowRect(&sheetRect);
    page.GetDlgItem(1000)->GetWindowRect(&listRect);
    EXPECT_FALSE(RectsOverlap(popupRect, listRect));
    // Together a little wider than the screen: only their borders meet.
    platform::RECT values;
    popup->GetClientRect(&values);
    popup->ClientToScreen(&values);
    EXPECT_FALSE(RectsOverlap(values, sheetRect));
    const int width = platform::GetSystemMetrics(platform::SM_CXFULLSCREEN);
    ASSERT_EQ(width, 800);
    for (const platform::RECT& r : {popupRect, sheetRect}) {
        EXPECT_GE(r.left, 0);
        EXPECT_LE(r.right, width);
    }
}

TEST_F(JoinPageTest, TheSongsAreHeardOnlyInTheBardsTown)
{
    MakePlayerIn(2);
    for (int bard : {5, 2}) {
        towns.SetBardTown(bard);
        CShopSheet* sheet = OpenFacility(33100);
        ASSERT_NE(sheet, nullptr);
        ASSERT_TRUE(sheet->SetActivePage(&sheet->m_joinPage));
        EXPECT_EQ(sheet->m_joinPage.GetDlgItem(1012)->IsWindowEnabled(), bard == 2);
        windows->CloseWindow(WND_TOWN_FACILITY);
    }
}

TEST_F(JoinPageTest, TheSongsOpenTheMinstrelWithTheMainWindowClosedToInput)
{
    MakePlayerIn(2);
    towns.SetBardTown(2);
    CShopSheet* sheet = OpenFacility(33100);
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(sheet->SetActivePage(&sheet->m_joinPage));
    platform_testing::ClickButton(&sheet->m_joinPage, 1012);
    EXPECT_EQ(test.screen.mode, ModeMinstrel);
    ASSERT_NE(windows->GetOpenWindow(WND_MINSTREL), nullptr);
    EXPECT_FALSE(frame.IsWindowEnabled());
    EXPECT_EQ(towns.GetBardTown(), -1);  // he has sung here
    windows->CloseWindow(WND_MINSTREL);
    PumpPendingMessages();
    EXPECT_EQ(windows->GetOpenWindow(WND_MINSTREL), nullptr);
    EXPECT_TRUE(frame.IsWindowEnabled());
}

TEST_F(JoinPageTest, RumoursAreToldByTheTownsfolk)
{
    MakePlayerIn(2);
    CShopSheet* sheet = OpenFacility(33100);
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(sheet->SetActivePage(&sheet->m_joinPage));
    testing_support::CallLog().clear();
    platform_testing::ClickButton(&sheet->m_joinPage, 1013);
    EXPECT_FALSE(testing_support::CallLog().empty());
}

// The details beside the tavern's sheet in the frame, as the player sees
// them; taken only when VG95_SCREENSHOTS names a folder
// (tools/take_screenshots.sh).
TEST_F(JoinPageTest, ScreenshotsOfTheDetailsBesideTheTavern)
{
    const char* folder = std::getenv("VG95_SCREENSHOTS");
    if (!folder) GTEST_SKIP() << "VG95_SCREENSHOTS names no folder";
    // The status page's pictures and the town's palette from the run folder,
    // so that the popup shows its values; the game object frees the pictures.
    const testing_support::InRunFolder runFolder;
    CGraphicsManager graphics;
    ASSERT_TRUE(graphics.LoadPalette(IDS_PLT_CITY, 0, true));
    graphics.SetCurrentPalette(0);
    for (int i = 0; i < 4; ++i) {
        test.game.m_pStatusBitmap[i] = CGame::LoadStatusPicture(CGame::kStatusPictures[i]);
        ASSERT_NE(test.game.m_pStatusBitmap[i], nullptr);
    }
    for (int i = 0; i < 6; ++i) {
        test.game.m_pSurface[i] = new CDibSurface;
        ASSERT_TRUE(test.game.m_pSurface[i]->LoadBitmap(CGame::kSurfacePictures[i], true));
    }
    ASSERT_NE(ShowDetailsOfTheFirstGuest(), nullptr);
    EXPECT_TRUE(platform_testing::SaveMainWindowPicture(std::string(folder) + "/tavern_details.png"));
}

}  // namespace
