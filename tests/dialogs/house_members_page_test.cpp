// The house's residents page: who is listed on each side, joining and
// leaving with their refusals, the party dissolved by its last follower,
// and the crowding complaint.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dialogs/house_members_page.h"
#include "dialogs/shop_sheet.h"
#include "game/char_enums.h"
#include "game/party_record.h"
#include "game/screen.h"
#include "platform/testing/dialog_probe.h"
#include "platform/wnd.h"
#include "shell/status_wnd.h"
#include "tests/dialogs/facility_fixture.h"
#include "tests/dialogs/house_fixture.h"
#include "tests/support/call_log.h"

namespace {

// Sets up residents and followers in the roster, opens the residents page and moves people between
// its two lists: 1032 holds those who lodge in the house, 1033 the followers who may stay there.
// The results are read from Lodging and PartyLink, from the rows, and from the log of boxes shown.
// A follower's PartyLink holds the player's number; the player's own is 999 while he leads, and
// both are -1 once the party is dissolved.
class HouseMembersTest : public HouseTest {
protected:
    // Returns a page that is a member of the sheet, so the reference is good only while the sheet
    // lives. With the log emptied, a test can demand the exact list of boxes its own actions
    // brought.
    CHouseMemchanPage& OpenMembers()
    {
        CShopSheet* sheet = OpenHouse();
        CHouseMemchanPage& page = ShowTab(sheet, kMembers, sheet->m_memchanPage);
        testing_support::CallLog().clear();  // the homecoming's greeting
        return page;
    }
    // The player's party, in order.
    std::vector<int> StatusMembers()
    {
        PartyRecord party;
        roster.GetPlayerParty(party);
        return {party.Members, party.Members + party.MemberCount};
    }
};

TEST_F(HouseMembersTest, TheListsShowResidentsAndTheMembersWhoMayStay)
{
    MakeOwner();
    Person(200, 0);
    Child(201, 1, 15);
    Person(202, 1, 30, LodgingTown);
    Follow(202);
    Person(203, 0, 30, LodgingTown);
    Follow(203);
    // An arrested follower is left off the page's list but not out of the party: 203 is missing
    // from 1033 below, yet still stands last in StatusMembers.
    roster.Record(203).Flags |= CharFlagArrested;
    CHouseMemchanPage& page = OpenMembers();
    EXPECT_EQ(Rows(page, 1032), (std::vector<std::string>{NameOf(200), NameOf(201)}));
    EXPECT_EQ(Rows(page, 1033), (std::vector<std::string>{NameOf(202)}));

    // The child can't join: nothing changes.
    platform_testing::DoubleClickRow(&page, 1032, 1);
    EXPECT_EQ(Calls("Show"), (std::vector<std::string>{"ShowInfoBox(確定|16歲之前不能成為伙伴。)"}));
    EXPECT_EQ(roster.Record(201).Lodging, LodgingFamilyHome);
    EXPECT_EQ(Rows(page, 1032).size(), 2u);

    // The adult joins.
    platform_testing::DoubleClickRow(&page, 1032, 0);
    EXPECT_NE(roster.Record(200).Lodging, LodgingPlayerHouse);
    EXPECT_EQ(roster.Record(200).PartyLink, kPlayer);
    EXPECT_EQ(roster.Record(kPlayer).PartyLink, 999);
    EXPECT_EQ(Rows(page, 1032), (std::vector<std::string>{NameOf(201)}));
    // The list closed up: row 0, which held 200, now means 201, and that one becomes the
    // selection.
    EXPECT_EQ(page.m_residents.selectedId, 201);
    // The order goes by number and not by time of joining: 200 joined last but stands ahead of
    // 202.
    EXPECT_EQ(Rows(page, 1033), (std::vector<std::string>{NameOf(200), NameOf(202)}));
    EXPECT_EQ(StatusMembers(), (std::vector<int>{kPlayer, 200, 202, 203}));
}

TEST_F(HouseMembersTest, AFullPartyRefusesTheResident)
{
    MakeOwner();
    // Five followers and the player make six, a full party. They lodge in town, so 210 is the only
    // resident and sits in row 0.
    for (int i = 0; i < 5; ++i) {
        Person(200 + i, 0, 30, LodgingTown);
        Follow(200 + i);
    }
    Person(210, 1);
    CHouseMemchanPage& page = OpenMembers();
    testing_support::CallLog().clear();
    platform_testing::ChooseRow(&page, 1032, 0);
    platform_testing::ClickButton(&page, 1031);
    EXPECT_EQ(Calls("Show"), (std::vector<std::string>{"ShowPartyFull"}));
    EXPECT_EQ(roster.Record(210).Lodging, LodgingPlayerHouse);
    EXPECT_EQ(roster.CountPartyMembers(kPlayer), 6);
}

TEST_F(HouseMembersTest, LeavingTheLastFollowerAtHomeDissolvesTheParty)
{
    MakeOwner(1);
    Person(200, 1, 30, LodgingTown);
    Follow(200);
    CHouseMemchanPage& page = OpenMembers();
    platform_testing::DoubleClickRow(&page, 1033, 0);
    EXPECT_EQ(roster.Record(200).Lodging, LodgingPlayerHouse);
    EXPECT_EQ(roster.Record(200).Activity, ActivityAtHome);
    EXPECT_EQ(roster.Record(200).PartyLink, -1);
    EXPECT_EQ(roster.Record(kPlayer).PartyLink, -1);
    EXPECT_TRUE(Rows(page, 1033).empty());
    EXPECT_EQ(page.m_party.selectedId, -1);
    EXPECT_EQ(Rows(page, 1032), (std::vector<std::string>{NameOf(200)}));
    EXPECT_EQ(StatusMembers(), (std::vector<int>{kPlayer}));
    EXPECT_TRUE(Calls("Show").empty());  // four rooms: no complaint
}

TEST_F(HouseMembersTest, TheFirstResidentComplainsByTheExcessOverTheRooms)
{
    // Counted with the one who moves in, the cases have 3, 3, 4 and 5 residents for 2 rooms: one,
    // one, two and three too many. The sex is that of resident 200, the speaker; the first two
    // cases show it changing the line at the same excess.
    const struct {
        int residents;  // already at home, in a house of 2 rooms
        int sex;
        const char* line;
    } cases[] = {
        {2, 0, "我想這麼多人要住進這房子未免太擠了點吧．．．"},
        {2, 1, "喂，這房子不會窄了點嗎？"},
        {3, 0, "這麼窄，不會再增加人口了吧！"},
        {4, 1, "慢著，你別鬧了！沒辦法住這麼多人吧！"},
    };
    for (const auto& c : cases) {
        MakeOwner(0);
        // The cases share one roster, so residents of the round before are sent to town first and
        // each round counts only its own.
        for (int i = 0; i < 4; ++i) roster.Record(200 + i).Lodging = LodgingTown;
        for (int i = 0; i < c.residents; ++i) Person(200 + i, i == 0 ? c.sex : 0);
        Person(210, 0, 30, LodgingTown);
        Person(211, 0, 30, LodgingTown);
        // Two followers, so that one is left when 210 moves in and the player keeps his link of
        // 999.
        Follow(210);
        Follow(211);
        CHouseMemchanPage& page = OpenMembers();
        platform_testing::DoubleClickRow(&page, 1033, 0);
        EXPECT_EQ(Calls("Show"), (std::vector<std::string>{"ShowMessage(" + NameOf(200) + "|" + c.line + ")"}))
            << c.residents << " " << c.sex;
        EXPECT_EQ(roster.Record(211).PartyLink, kPlayer);
        EXPECT_EQ(roster.Record(kPlayer).PartyLink, 999);
        // The next round opens the house anew. The links go back to -1 by hand because 211 still
        // follows the player.
        windows->CloseWindow(WND_TOWN_FACILITY);
        roster.Record(210).Lodging = LodgingTown;
        roster.SetPartyLink(210, -1);
        roster.SetPartyLink(211, -1);
        roster.SetPartyLink(kPlayer, -1);
    }
}

TEST_F(HouseMembersTest, TheStatusCardsFollowThePartyAfterAJoinAndALeave)
{
    MakeOwner();
    Person(200, 0);
    Person(202, 1, 30, LodgingTown);
    Follow(202);
    CHouseMemchanPage& page = OpenMembers();
    // The cards of the party as it stands, open: the player's and the follower's.
    CWnd* cards[2] = {};
    for (int slot = 0; slot < 2; ++slot) {
        // A card counts as open only with a window handle, so a first call that gives none is
        // repeated once; after two tries the ASSERTs below end the test.
        for (int tries = 0; tries < 2 && !(cards[slot] && cards[slot]->GetSafeHwnd()); ++tries)
            cards[slot] = windows->OpenWindow(WND_STATUS_FIRST + slot, nullptr);
        ASSERT_NE(cards[slot], nullptr);
        ASSERT_TRUE(cards[slot]->GetSafeHwnd());
    }
    // Follows a card by its object, not its place: it searches the six status windows and gives -1
    // for a card found in none of them.
    const auto row = [this](CWnd* card) {
        for (int slot = 0; slot < 6; ++slot)
            if (windows->GetOpenWindow(WND_STATUS_FIRST + slot) == card) return slot;
        return -1;
    };

    // The resident joins ahead of the follower, whose card moves down with him.
    platform_testing::DoubleClickRow(&page, 1032, 0);
    ASSERT_EQ(StatusMembers(), (std::vector<int>{kPlayer, 200, 202}));
    EXPECT_EQ(row(cards[0]), 0);
    EXPECT_EQ(row(cards[1]), 2);
    EXPECT_EQ(static_cast<CStatusWnd*>(cards[1])->m_nRow, WND_STATUS_FIRST + 2);
    EXPECT_TRUE(cards[1]->GetSafeHwnd());

    // The follower stays at home: his card closes, the player's stays.
    platform_testing::DoubleClickRow(&page, 1033, 1);
    ASSERT_EQ(StatusMembers(), (std::vector<int>{kPlayer, 200}));
    EXPECT_FALSE(cards[1]->GetSafeHwnd());
    EXPECT_EQ(row(cards[0]), 0);
    EXPECT_TRUE(cards[0]->GetSafeHwnd());
}

}  // namespace
