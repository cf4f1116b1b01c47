// A player's first weeks in a new world, played only through the frame's
// commands, the windows and the dialogs: nights at the inn, a companion
// hired at the tavern, a weapon bought and worn, a parcel taken from the
// inn's board and carried road by road (fighting what the roads bring) to
// the facility of another town, the reward handed over back home, and the
// world saved in slot 1 and loaded back as it was.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "adventure/scenario_manager.h"
#include "adventure/scenario_records.h"
#include "adventure/town_manager.h"
#include "adventure/ui/travel_dlg.h"
#include "battle/battle.h"
#include "dialogs/equip_sheet.h"
#include "dialogs/shop_sheet.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_record.h"
#include "game/party_record.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/controls.h"
#include "platform/cstring.h"
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/testing/dialog_probe.h"
#include "platform/win_types.h"
#include "platform/window_messages.h"
#include "platform/wnd.h"
#include "shell/base_sheet.h"
#include "shell/frame_mode.h"
#include "shell/load_data_dlg.h"
#include "shell/save_data_dlg.h"
#include "shell/window_manager.h"
#include "tests/shell/program/new_game_fixture.h"
#include "tests/shell/program/play_digest.h"

using namespace platform;

namespace {

// A world whose shops, board and roads let a new player's first weeks run
// their course (a weapon to buy, a parcel for another town, roads the party
// lives through); chosen again when the world's draws change.
constexpr uint32_t kSeed = 1997;

class FirstWeeksTest : public NewGameTest {
protected:
    CGame& Game() { return *GetGame(); }
    CCharRoster& Roster() { return *Game().m_pRoster; }
    int Player() { return Roster().PlayerIndex; }
    int Gold() { return Roster().GetGold(Player()); }
    // The gold of the whole party, which shares rewards.
    int PartyGold()
    {
        PartyRecord party;
        Roster().GetPlayerParty(party);
        int sum = 0;
        for (int i = 0; i < party.MemberCount; ++i) sum += Roster().GetGold(party.Members[i]);
        return sum;
    }

    // The facility the frame's command opens, its sheet on the page asked
    // for (clicked on its tab).
    CShopSheet* OpenFacility(UINT command, CBasePage* (*page)(CShopSheet&) = nullptr)
    {
        frame->SendMessage(WM_COMMAND, command);
        Pump();
        auto* sheet = dynamic_cast<CShopSheet*>(Manager()->GetOpenWindow(WND_TOWN_FACILITY));
        if (!sheet || !page) return sheet;
        CBasePage* wanted = page(*sheet);
        for (int i = 0; i < sheet->GetPageCount(); ++i) {
            if (sheet->GetPage(i) == wanted) platform_testing::ClickTab(sheet, i);
        }
        Pump();
        return sheet->GetActivePage() == wanted ? sheet : nullptr;
    }
    void Close(CWnd* sheet)
    {
        platform_testing::ClickButton(sheet, ID_SHEET_CLOSE);
        Pump();
    }

    // The next town on a shortest way by road from one town to another.
    static int NextTownTowards(int from, int to)
    {
        auto linked = [](int a, int b) {
            for (int slot = 0; slot < 5; ++slot)
                if (CTownManager::GetRoute(a, slot).Destination == b) return true;
            return false;
        };
        std::vector<int> previous(16, -1);
        std::deque<int> queue{to};
        previous[to] = to;
        while (!queue.empty()) {
            const int town = queue.front();
            queue.pop_front();
            if (town == from) return previous[town];
            for (int next = 0; next < 16; ++next) {
                if (previous[next] != -1 || !linked(next, town)) continue;
                previous[next] = town;
                queue.push_back(next);
            }
        }
        return -1;
    }

    // Travels road by road to a town, passing the towns between by, and
    // enters it; true when the party stands in it.
    bool TravelTo(int destination)
    {
        frame->SendMessage(WM_COMMAND, ID_GO_TO_OTHER_TOWN);
        Pump();
        for (int hop = 0; hop < 16; ++hop) {
            auto* travel = dynamic_cast<CTravelDlg*>(Manager()->GetOpenWindow(WND_TRAVEL));
            if (!travel) return false;
            const int here = Roster().Record(Player()).CurrentTown;
            if (here == destination) {
                platform_testing::ClickButton(travel, IDOK);
                Pump();
                return frame->m_nMode == ModeTown && Roster().Record(Player()).CurrentTown == destination;
            }
            const int next = NextTownTowards(here, destination);
            if (next < 0 || !TravelOneRoad(*travel, next)) return false;
        }
        return false;
    }

    // Walks the road to a town one road away, fighting what the road
    // brings; true when the party arrived before the town.
    bool TravelOneRoad(CTravelDlg& dialog, int destination)
    {
        CTravelDlg* travel = &dialog;
        int row = -1;
        for (int r = 0; r < travel->m_nRowCount; ++r) {
            const int slot = travel->GetDestination(r);
            if (slot >= 0 && slot < 5 && CTownManager::GetRoute(travel->m_nTown, slot).Destination == destination) row = r;
        }
        if (row < 0) return false;
        platform_testing::ChooseRow(travel, 1000, row);
        platform_testing::ClickButton(travel, 112);
        Pump();
        for (int tick = 0; tick < 3000 && frame->m_nMode != ModeOutsideTown; ++tick) {
            if (frame->m_nMode == ModeBattle) {
                FightToTheEnd(*Game().m_pBattle);
            }
            Tick();
            Pump();
        }
        return frame->m_nMode == ModeOutsideTown && Roster().Record(Player()).CurrentTown == destination;
    }

};


TEST_F(FirstWeeksTest, ANewPlayersFirstWeeksThroughTheWindows)
{
    NewWorld(kSeed);
    ExpectInTownWithTheFramesWindows();
    const int town = Roster().Record(Player()).CurrentTown;
    const int startGold = Gold();

    // Nights at the inn, as many as the page offers.
    CShopSheet* inn = OpenFacility(ID_INN, [](CShopSheet& s) -> CBasePage* { return &s.m_stayPage; });
    ASSERT_NE(inn, nullptr);
    const int day = Game().m_pWorld->GetDayCount();
    const int nights = std::stoi(platform_testing::ControlText(&inn->m_stayPage, 1047));
    ASSERT_GT(nights, 0);
    const int fare = std::stoi(platform_testing::ControlText(&inn->m_stayPage, 1007));
    platform_testing::ClickButton(&inn->m_stayPage, 1065);
    Pump();
    EXPECT_EQ(Game().m_pWorld->GetDayCount(), day + nights);
    EXPECT_EQ(Gold(), startGold - fare);

    // The tavern: the first who is willing joins.
    // The inn's command again, on the tavern's tab (the sheet may be a new
    // one: its address says nothing).
    inn = OpenFacility(ID_INN, [](CShopSheet& s) -> CBasePage* { return &s.m_joinPage; });
    ASSERT_NE(inn, nullptr);
    for (int row = 0; row < inn->m_joinPage.m_rows.count && Roster().CountPartyMembers(Player()) < 2; ++row) {
        platform_testing::ChooseRow(&inn->m_joinPage, 1000, row);
        platform_testing::ClickButton(&inn->m_joinPage, IDOK);
        Pump();
    }
    EXPECT_EQ(Roster().CountPartyMembers(Player()), 2);
    Close(inn);
    EXPECT_EQ(Manager()->GetOpenWindow(WND_TOWN_FACILITY), nullptr);

    // The weapon shop: the dearest weapon the player can use and still pay
    // for, bought and worn.
    CShopSheet* shop = OpenFacility(ID_WEAPON_SHOP, [](CShopSheet& s) -> CBasePage* { return &s.m_buyPage; });
    ASSERT_NE(shop, nullptr);
    CItemCatalog& items = *Game().m_pItems;
    int row = -1, price = 0;
    for (int r = 0; r < shop->m_buyPage.m_rows.count; ++r) {
        const int id = shop->m_buyPage.m_rows.ids[r];
        ItemRecord item;
        items.GetItemRecord(item, id);
        const int cost = Game().m_pTowns->GetItemPriceById(town, id);
        if (item.EquipSlot / 10 == 0 && items.CanCharacterUse(id, Player()) && cost <= Gold() / 2 && cost > price) {
            row = r;
            price = cost;
        }
    }
    ASSERT_GE(row, 0) << "no weapon the player can use and pay";
    const int weapon = shop->m_buyPage.m_rows.ids[row];
    const int goldBefore = Gold();
    platform_testing::ChooseRow(&shop->m_buyPage, 1000, row);
    platform_testing::ClickButton(&shop->m_buyPage, IDOK);
    Pump();
    EXPECT_EQ(Gold(), goldBefore - price);
    ASSERT_TRUE(Roster().HasItem(Player(), weapon, 0));
    Close(shop);

    frame->SendMessage(WM_COMMAND, ID_EQUIP);
    Pump();
    auto* equipment = dynamic_cast<CEquipSheet*>(Manager()->GetOpenWindow(WND_EQUIP));
    ASSERT_NE(equipment, nullptr);
    CEquipPage& mine = *equipment->m_pages[0];
    int entry = -1;
    for (int e = 0; e < mine.m_nEntries[0]; ++e) {
        const int slot = mine.m_nSlots[0][e];
        if (slot >= 0 && Roster().Record(Player()).Items[slot].Id == weapon) entry = e;
    }
    ASSERT_GE(entry, 0);
    platform_testing::ChooseRow(&mine, 1014, entry);
    const int worn = Roster().Record(Player()).Equipment[0];
    ASSERT_GE(worn, 0);
    EXPECT_EQ(Roster().Record(Player()).Items[worn].Id, weapon);
    Close(equipment);

    // The request board: a parcel to carry to another town.
    CScenarioManager& requests = *Game().m_pScenarios;
    inn = OpenFacility(ID_INN, [](CShopSheet& s) -> CBasePage* { return &s.m_missionPage; });
    ASSERT_NE(inn, nullptr);
    std::vector<int> parcels;
    for (int r = 0; r < inn->m_missionPage.m_rows.count; ++r) {
        if (requests.Records[inn->m_missionPage.m_rows.ids[r]]->Type == 0) parcels.push_back(inn->m_missionPage.m_rows.ids[r]);
    }
    Close(inn);
    int request = -1;
    for (int id : parcels) {
        const int to = requests.Records[id]->Destination;
        if (request >= 0 || to == town || to % 4 == 0) continue;  // a castle town wants a pass
        inn = OpenFacility(ID_INN, [](CShopSheet& s) -> CBasePage* { return &s.m_missionPage; });
        ASSERT_NE(inn, nullptr);
        int r = 0;
        while (r < inn->m_missionPage.m_rows.count && inn->m_missionPage.m_rows.ids[r] != id) ++r;
        request = id;
        platform_testing::ChooseRow(&inn->m_missionPage, 1000, r);
        platform_testing::ClickButton(&inn->m_missionPage, IDOK);
        Pump();
        Close(inn);
    }
    ASSERT_GE(request, 0) << "no parcel for another town without a castle on the board";
    const ScenarioRecord& parcel = *requests.Records[request];
    EXPECT_EQ(parcel.State, ScenarioInAction);
    EXPECT_EQ(parcel.Taker, Player());
    ASSERT_TRUE(Roster().HasItem(Player(), parcel.Item, 0));

    // Carried there and handed to the facility the request names.
    ASSERT_TRUE(TravelTo(parcel.Destination));
    ASSERT_GE(parcel.Place, FACILITY_INN);
    ASSERT_LE(parcel.Place, FACILITY_INFORMATION_BROKER);
    static const UINT kFacilityCommands[] = {0, ID_INN, ID_WEAPON_SHOP, ID_ITEM_SHOP, ID_TEMPLE, ID_TRAINING_HALL, ID_INFORMATION_BROKER};
    CShopSheet* place = OpenFacility(kFacilityCommands[parcel.Place]);
    ASSERT_NE(place, nullptr);
    EXPECT_EQ(parcel.State, ScenarioAchieved);
    EXPECT_FALSE(Roster().HasItem(Player(), parcel.Item, 0));
    Close(place);

    // Back home, the inn's board hands it over for the reward.
    ASSERT_TRUE(TravelTo(town));
    const int beforeReward = PartyGold();
    inn = OpenFacility(ID_INN, [](CShopSheet& s) -> CBasePage* { return &s.m_missionPage; });
    ASSERT_NE(inn, nullptr);
    Pump();
    EXPECT_EQ(parcel.State, ScenarioEnded);
    EXPECT_EQ(PartyGold(), beforeReward + parcel.Reward);
    Close(inn);

    // Saved in slot 1, a night more at the inn, and slot 1 loaded again.
    std::filesystem::create_directory(folder.Path() / "USR");
    int chosen = 0;
    answerFirst = [&chosen](CWnd* dialog) {
        if (!dynamic_cast<CSaveDataDlg*>(dialog) && !dynamic_cast<CLoadDataDlg*>(dialog)) return false;
        auto* list = dynamic_cast<CListBox*>(static_cast<CDialog*>(dialog)->GetDlgItem(1025));
        for (int i = 0; list && i < list->GetCount(); ++i) {
            CString line;
            list->GetText(i, line);
            if (line.Bytes().compare(0, 5, "001: ") != 0) continue;
            platform_testing::ChooseRow(dialog, 1025, i);
            ++chosen;
        }
        platform_testing::ClickButton(dialog, IDOK);
        return true;
    };
    const int savedDay = Game().m_pWorld->GetDayCount();
    const CharRecord saved = Roster().Record(Player());
    frame->SendMessage(WM_COMMAND, ID_SAVE);
    Pump();
    ASSERT_TRUE(std::filesystem::exists(folder.Path() / "USR" / "VESPS001.VGP"));
    inn = OpenFacility(ID_INN, [](CShopSheet& s) -> CBasePage* { return &s.m_stayPage; });
    ASSERT_NE(inn, nullptr);
    platform_testing::ClickButton(&inn->m_stayPage, 1065);
    Pump();
    Close(inn);
    ASSERT_NE(Game().m_pWorld->GetDayCount(), savedDay);
    frame->SendMessage(WM_COMMAND, ID_LOAD_DURING_PLAY);
    Pump();
    answerFirst = nullptr;
    EXPECT_EQ(chosen, 2);
    ASSERT_NE(GetGame(), nullptr);
    EXPECT_EQ(Game().m_pWorld->GetDayCount(), savedDay);
    EXPECT_EQ(std::memcmp(&Roster().Record(Player()), &saved, sizeof(CharRecord)), 0);
    EXPECT_EQ(Roster().CountPartyMembers(Player()), 2);
    EXPECT_EQ(frame->m_nMode, ModeTown);
    program_tests::ReportPlayDigest("FirstWeeks", program_tests::PlayDigest(Game()));
}

}  // namespace
