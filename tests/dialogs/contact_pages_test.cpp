// The contact sheet: who is listed by the frame mode, the kept status
// popup, an attack on the spot and the god's trials through the talk page.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/dialogs/facility_fixture.h"

namespace {

class ContactPagesTest : public FacilityTest {
protected:
    CShopSheet* OpenContact()
    {
        CWndLayout layout;
        layout.Id = 33112;
        return dynamic_cast<CShopSheet*>(windows->OpenWindow(WND_CONTACT, &layout));
    }
    // An adventurer about the streets of the town.
    int Stroller(int from, int town)
    {
        for (int i = from; i < 256; ++i) {
            CharRecord& c = roster.Record(i);
            if (!roster.MatchesFilter(i, CharFilterAlone)) continue;
            c.CurrentTown = town;
            c.Lodging = LodgingTown;
            c.Dungeon = -1;
            return i;
        }
        return -1;
    }
    static std::vector<int> Listed(const CContactPage& page)
    {
        return std::vector<int>(page.m_rows.ids, page.m_rows.ids + page.m_rows.count);
    }
    static bool Has(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }
};

TEST_F(ContactPagesTest, TheListsFollowTheFrameModeAndMarkTheParty)
{
    MakePlayerIn(2);
    const int street = Stroller(30, 2);
    const int tavern = Stroller(street + 1, 2);
    const int training = Stroller(tavern + 1, 2);
    const int companion = Stroller(training + 1, 2);
    roster.Record(tavern).Lodging = LodgingTavern;
    roster.Record(training).Lodging = LodgingTrainingHall;
    roster.Record(kPlayer).PartyLink = kPartyLeader;
    roster.Record(companion).PartyLink = kPlayer;

    CShopSheet* sheet = OpenContact();
    ASSERT_NE(sheet, nullptr);
    EXPECT_EQ(Tabs(*sheet), "[交談     ][邀伙伴入夥][當場襲擊     ][竊取]");
    ASSERT_TRUE(sheet->SetActivePage(&sheet->m_attackPage));
    std::vector<int> listed = Listed(sheet->m_attackPage);
    EXPECT_TRUE(Has(listed, street));
    EXPECT_TRUE(Has(listed, companion));
    EXPECT_FALSE(Has(listed, tavern));
    EXPECT_FALSE(Has(listed, training));
    EXPECT_FALSE(Has(listed, kPlayer));
    CString row;
    auto* list = static_cast<CListBox*>(sheet->m_attackPage.GetDlgItem(1000));
    list->GetText(static_cast<int>(std::find(listed.begin(), listed.end(), companion) - listed.begin()), row);
    EXPECT_EQ(std::string(row), std::string("○" + roster.GetName(companion)));
    ASSERT_TRUE(sheet->SetActivePage(&sheet->m_contactJoinPage));
    listed = Listed(sheet->m_contactJoinPage);
    EXPECT_TRUE(Has(listed, street));
    EXPECT_FALSE(Has(listed, companion));
    windows->CloseWindow(WND_CONTACT);

    // In a dungeon only the party is there to deal with, and nobody to invite.
    test.screen.mode = ModeDungeon;
    sheet = OpenContact();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(sheet->SetActivePage(&sheet->m_stealPage));
    EXPECT_EQ(Listed(sheet->m_stealPage), std::vector<int>{companion});
    ASSERT_TRUE(sheet->SetActivePage(&sheet->m_contactJoinPage));
    EXPECT_TRUE(Listed(sheet->m_contactJoinPage).empty());
    windows->CloseWindow(WND_CONTACT);
}

TEST_F(ContactPagesTest, ADoubleClickOnlyShowsDetailsAndThePopupGoesWithThePage)
{
    MakePlayerIn(2);
    const int street = Stroller(30, 2);
    CShopSheet* sheet = OpenContact();
    ASSERT_NE(sheet, nullptr);
    for (CContactPage* page : std::vector<CContactPage*>{&sheet->m_talkPage, &sheet->m_contactJoinPage, &sheet->m_attackPage}) {
        ASSERT_TRUE(sheet->SetActivePage(page));
        const std::vector<int> listed = Listed(*page);
        const int row = static_cast<int>(std::find(listed.begin(), listed.end(), street) - listed.begin());
        platform_testing::DoubleClickRow(page, 1000, row);
        EXPECT_NE(windows->GetOpenWindow(WND_STATUS_POPUP), nullptr);
        EXPECT_EQ(roster.CountPartyMembers(kPlayer), 1);
        EXPECT_EQ(roster.GetPendingEvent(), -1);
        // The player closes it himself; leaving the page then closes nothing twice.
        windows->CloseWindow(WND_STATUS_POPUP);
        PumpPendingMessages();
        platform_testing::DoubleClickRow(page, 1000, row);
        ASSERT_TRUE(sheet->SetActivePage(&sheet->m_stealPage));
        PumpPendingMessages();
        EXPECT_EQ(windows->GetOpenWindow(WND_STATUS_POPUP), nullptr);
    }
    windows->CloseWindow(WND_CONTACT);
}

TEST_F(ContactPagesTest, AnAttackMakesThePlayerWantedUnlessTheVictimIs)
{
    MakePlayerIn(2);
    for (bool wanted : {false, true}) {
        const int victim = Stroller(wanted ? 60 : 30, 2);
        roster.ClearFlags(victim, CharFlagStateBits);
        if (wanted) roster.SetFlags(victim, CharFlagWanted);
        towns.SetWanted(2, -1, 0);
        const int order = roster.Record(kPlayer).Alignment[AlignOrder];
        CShopSheet* sheet = OpenContact();
        ASSERT_NE(sheet, nullptr);
        ASSERT_TRUE(sheet->SetActivePage(&sheet->m_attackPage));
        const std::vector<int> listed = Listed(sheet->m_attackPage);
        const int row = static_cast<int>(std::find(listed.begin(), listed.end(), victim) - listed.begin());
        platform_testing::ChooseRow(&sheet->m_attackPage, 1000, row);
        test.screen.answers = {true};
        platform_testing::ClickButton(&sheet->m_attackPage, platform::IDOK);
        EXPECT_EQ(roster.GetPendingEvent(), victim);
        EXPECT_EQ(towns.GetWantedState(2) != -1, !wanted);
        if (!wanted) {
            EXPECT_EQ(towns.GetWantedDays(2), 1095);
        } else {
            EXPECT_EQ(roster.Record(kPlayer).Alignment[AlignOrder], order);
        }
        roster.PendingEvent = -1;
        towns.EventPending = 0;
        windows->CloseWindow(WND_CONTACT);
    }
}

TEST_F(ContactPagesTest, TheGodsTrialsFollowTheirStatesAsATable)
{
    MakePlayerIn(2);
    CharRecord& god = roster.Record(SlotGod);
    god.Id = SlotGod;
    god.CurrentTown = 2;
    god.Lodging = LodgingTown;
    god.Dungeon = -1;
    god.PartyLink = -1;
    god.Flags = CharFlagAlive;
    god.Age = 500;
    god.Lifespan = 1000;
    god.Activity = ActivityIdle;
    const struct {
        std::vector<int> abilities;  // strength, intelligence, agility
        std::vector<int> states;
        int current;
        int party;
        const char* says;
        int currentAfter;
        int pending;
    } cases[] = {
        {{95, 95, 40}, {-1, -1, -1}, -1, 1, "強是夠強啦", 0, -1},
        {{95, 95, 40}, {0, -1, -1}, 0, 1, "怎樣？發現什麼沒？", 0, -1},
        {{95, 95, 40}, {1, -1, -1}, 0, 1, "幹得好。", -1, -1},
        {{95, 95, 40}, {1, -1, -1}, -1, 1, "下次還是多用點智慧吧", 1, -1},
        {{89, 80, 80}, {-1, -1, -1}, -1, 1, "雖說我是神", -1, -1},
        {{100, 100, 100}, {1, 1, 1}, -1, 1, "哈哈哈，我不會手下留情的！", -1, SlotGod},
        {{100, 100, 100}, {1, 1, 1}, -1, 2, "要跟我挑戰必須單槍匹馬來。", -1, -1},
        {{100, 100, 99}, {1, 1, 1}, -1, 1, "雖說我是神", -1, -1},
    };
    const int companion = Stroller(30, 2);
    for (const auto& c : cases) {
        for (int a = 0; a < 3; ++a) roster.Record(kPlayer).Ability[a] = c.abilities[a];
        for (int t = 0; t < 3; ++t) world.TrialState[t] = c.states[t];
        world.CurrentTrial = c.current;
        roster.Record(companion).PartyLink = c.party == 2 ? kPlayer : -1;
        roster.Record(kPlayer).PartyLink = c.party == 2 ? kPartyLeader : -1;
        roster.PendingEvent = -1;
        CShopSheet* sheet = OpenContact();
        ASSERT_NE(sheet, nullptr);
        ASSERT_TRUE(sheet->SetActivePage(&sheet->m_talkPage));
        platform_testing::ChooseRow(&sheet->m_talkPage, 1000, 0);
        ASSERT_EQ(sheet->m_talkPage.m_rows.selectedId, SlotGod);
        testing_support::CallLog().clear();
        test.screen.answers = {true};
        platform_testing::ClickButton(&sheet->m_talkPage, platform::IDOK);
        bool said = false;
        for (const std::string& call : testing_support::CallLog()) said = said || call.find(c.says) != std::string::npos;
        EXPECT_TRUE(said) << c.says;
        EXPECT_EQ(world.CurrentTrial, c.currentAfter) << c.says;
        EXPECT_EQ(roster.GetPendingEvent(), c.pending) << c.says;
        windows->CloseWindow(WND_CONTACT);
    }
    EXPECT_EQ(roster.Record(kPlayer).AbilityMaximum[0], 100);
}

}  // namespace
