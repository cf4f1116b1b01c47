// A new world played through the sheets as the player uses them: a weapon
// bought at the weapon shop and worn, three nights at the inn, a companion
// recruited at the tavern. And, when
// VG95_SCREENSHOTS names a folder (tools/take_screenshots.sh), pictures of
// the inn, the weapon shop's buying page and the equipment sheet.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "adventure/town_manager.h"
#include "dialogs/equip_sheet.h"
#include "dialogs/shop_buy_page.h"
#include "dialogs/shop_join_page.h"
#include "dialogs/shop_sheet.h"
#include "game/char_enums.h"
#include "game/item_record.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/message_box.h"
#include "platform/testing/dialog_probe.h"
#include "shell/base_sheet.h"
#include "tests/dialogs/facility_fixture.h"

namespace {

// Drives the facility and equipment sheets with simulated row choices and clicks, then checks the
// result in the roster, the town manager and the world date. The first test is one continuous
// story with one player, so the gold, worn weapon and date expected at a later step build on the
// figures saved at earlier ones. The second test sets up a better equipped player and saves one
// picture for each of three sheets.
class FacilityPlayTest : public FacilityTest {};

TEST_F(FacilityPlayTest, ANewPlayerBuysAWeaponWearsItStaysThreeNightsAndRecruitsACompanion)
{
    const int town = TownWith(FACILITY_WEAPON_SHOP);
    ASSERT_GE(town, 0);
    const int player = MakePlayerIn(town, 5000);
    // The test works out the inn's rate itself, in whole gold: a SizeClass of 120 would give 120 /
    // 50 = 2 a night and 6 for three nights.
    const int nightly = towns.Town(town).SizeClass / 50;

    CShopSheet* shop = OpenFacility(33101);
    ASSERT_NE(shop, nullptr);
    CShopBuyPage& buy = shop->m_buyPage;
    int row = -1;
    for (int r = 0; r < buy.m_rows.count && row < 0; ++r) {
        const int id = buy.m_rows.ids[r];
        ItemRecord item;
        items.GetItemRecord(item, id);
        // EquipSlot 0 to 9 counts as a weapon here, since 10 / 10 is already 1. The price limit
        // holds back thirty nights' lodging, so the three nights below can surely be paid: at 2 a
        // night the dearest weapon accepted costs 4940.
        if (item.EquipSlot / 10 == 0 && items.CanCharacterUse(id, player)
            && towns.GetItemPriceById(town, id) <= 5000 - 30 * nightly)
            row = r;
    }
    ASSERT_GE(row, 0) << "the weapon shop sells no weapon the player can use and pay";
    const int weapon = buy.m_rows.ids[row];
    const int price = towns.GetItemPriceById(town, weapon);
    platform_testing::ChooseRow(&buy, 1000, row);
    platform_testing::ClickButton(&buy, platform::IDOK);
    EXPECT_EQ(roster.GetGold(player), 5000 - price);
    ASSERT_TRUE(roster.HasItem(player, weapon, 0));
    // The page must show the new purse right after the purchase, without being reopened.
    EXPECT_EQ(platform_testing::ControlText(&buy, 1003), std::to_string(5000 - price));
    platform_testing::ClickButton(shop, ID_SHEET_CLOSE);
    EXPECT_EQ(windows->m_windows[WND_TOWN_FACILITY], nullptr);
    EXPECT_EQ(towns.CurrentFacility, FACILITY_NONE);

    CEquipSheet* equipment = OpenEquipment();
    ASSERT_NE(equipment, nullptr);
    // The bag was emptied before the purchase, so the new weapon is the one thing to wear; the
    // test expects it at row 1 of the list, not row 0.
    platform_testing::ChooseRow(equipment->m_pages[0], 1014, 1);
    // Equipment holds an index into Items, not an item id, which is why the id is looked up
    // through Items[worn].
    const int worn = roster.Record(player).Equipment[0];
    ASSERT_GE(worn, 0);
    EXPECT_EQ(roster.Record(player).Items[worn].Id, weapon);
    platform_testing::ClickButton(equipment, ID_SHEET_CLOSE);

    CShopSheet* inn = OpenFacility(33100);
    ASSERT_NE(inn, nullptr);
    // Copied by value, because world.Date itself moves on during the stay.
    const WorldDate before = world.Date;
    inn->m_stayPage.SetDlgItemText(1047, "3");
    // The total follows the typed number of nights at once, before the stay is confirmed with the
    // button.
    EXPECT_EQ(platform_testing::ControlText(&inn->m_stayPage, 1007), std::to_string(3 * nightly));
    platform_testing::ClickButton(&inn->m_stayPage, 1065);
    EXPECT_EQ(world.Date.DayCount, before.DayCount + 3);
    EXPECT_EQ(roster.GetGold(player), 5000 - price - 3 * nightly);
    EXPECT_EQ(roster.Record(player).Equipment[0], worn);
    // The count includes the player, so 1 means travelling alone.
    EXPECT_EQ(roster.CountPartyMembers(player), 1);
    windows->CloseWindow(WND_TOWN_FACILITY);

    // At the tavern: the first idle adventurer of the world who would come
    // along sits there, is listed, is asked and joins.
    int guest = -1;
    for (int slot = player + 1; slot < 256 && guest < 0; ++slot) {
        int answer[3];
        roster.GetRecruitAnswer(answer, player, slot);
        if (answer[0] && roster.MatchesFilter(slot, CharFilterAlone | CharFilterIdle | CharFilterNoRequest)) guest = slot;
    }
    ASSERT_GE(guest, 0) << "nobody in the new world would join the player";
    // The guest's place has to be settled before the tavern opens and its rows are read; otherwise
    // the search below could miss him.
    roster.Record(guest).CurrentTown = town;
    roster.Record(guest).Whereabouts = WhereaboutsTown;
    roster.Record(guest).Lodging = LodgingTavern;
    roster.SetDungeon(guest, -1);
    CShopSheet* tavern = OpenFacility(33100);
    ASSERT_NE(tavern, nullptr);
    ASSERT_TRUE(tavern->SetActivePage(&tavern->m_joinPage));
    CShopJoinPage& join = tavern->m_joinPage;
    // std::find gives the end pointer when the guest is absent; otherwise the distance from the
    // start of ids is his row in the list.
    const int* listed = std::find(join.m_rows.ids, join.m_rows.ids + join.m_rows.count, guest);
    ASSERT_NE(listed, join.m_rows.ids + join.m_rows.count);
    platform_testing::ChooseRow(&join, 1000, static_cast<int>(listed - join.m_rows.ids));
    // The yes must be queued before the click, since the recording screen answers at once.
    test.screen.answers = {true};
    platform_testing::ClickButton(&join, platform::IDOK);
    EXPECT_EQ(roster.CountPartyMembers(player), 2);
    EXPECT_EQ(roster.Record(guest).PartyLink, player);
    EXPECT_EQ(std::count(join.m_rows.ids, join.m_rows.ids + join.m_rows.count, guest), 0);
    // Recruiting takes neither a day nor gold: date and purse still stand where the inn left them.
    EXPECT_EQ(world.Date.DayCount, before.DayCount + 3);
    EXPECT_EQ(roster.GetGold(player), 5000 - price - 3 * nightly);
    EXPECT_EQ(roster.Record(player).Items[roster.Record(player).Equipment[0]].Id, weapon);
}

TEST_F(FacilityPlayTest, ScreenshotsOfTheInnTheWeaponShopAndTheEquipment)
{
    const char* folder = std::getenv("VG95_SCREENSHOTS");
    // Ends the test here, which also keeps a null folder from reaching the std::string constructor
    // below.
    if (!folder) GTEST_SKIP() << "VG95_SCREENSHOTS names no folder";
    const int town = TownWith(FACILITY_WEAPON_SHOP);
    const int player = MakePlayerIn(town, 12840);
    for (int id : {1, 13, 17}) roster.AddItemById(player, id, 0);
    // Runs before item 0 is added, so that item stays in the bag unworn.
    roster.AutoEquip(player);
    roster.AddItemById(player, 0, 0);
    const std::string out(folder);

    CShopSheet* inn = OpenFacility(33100);
    ASSERT_NE(inn, nullptr);
    inn->m_stayPage.SetDlgItemText(1047, "3");
    EXPECT_TRUE(platform_testing::SaveWindowPicture(inn->GetParent(), out + "/facility_inn.png"));

    CShopSheet* shop = OpenFacility(33101);
    ASSERT_NE(shop, nullptr);
    platform_testing::ChooseRow(&shop->m_buyPage, 1000, 1);
    EXPECT_TRUE(platform_testing::SaveWindowPicture(shop->GetParent(), out + "/facility_weapon_shop.png"));

    CEquipSheet* equipment = OpenEquipment();
    ASSERT_NE(equipment, nullptr);
    EXPECT_TRUE(platform_testing::SaveWindowPicture(equipment->GetParent(), out + "/equipment_sheet.png"));
}

}  // namespace
