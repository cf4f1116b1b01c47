// The contact sheet: who is listed by the frame mode, the kept status
// popup, the invitation and its refusals, an attack on the spot (the god,
// the spouse), a theft and the god's trials through the talk page.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <string>
#include <vector>

#include "adventure/scenario_manager.h"
#include "adventure/scenario_records.h"
#include "base/random.h"
#include "battle/battle.h"
#include "dialogs/contact_pages.h"
#include "dialogs/shop_sheet.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/game.h"
#include "game/screen.h"
#include "platform/controls.h"
#include "platform/cstring.h"
#include "platform/message_box.h"
#include "platform/testing/dialog_probe.h"
#include "platform/wait.h"
#include "resources/contact_speech_lines.h"
#include "resources/roster_speech_lines.h"
#include "shell/wnd_layout.h"
#include "tests/dialogs/facility_fixture.h"
#include "platform/testing/unanswered_modal.h"
#include "tests/support/call_log.h"
#include "tests/support/step_record.h"

namespace {

// The draws of a theft of a worn item by a nimble thief: one that succeeds,
// one that is caught.
constexpr uint32_t kStealSeed = 20;
constexpr uint32_t kCaughtSeed = 2;

// Fixture for the contact sheet's tests. The helpers write straight into the roster, world and
// scenario records to put people where a page will list them. The changes stay for the rest of a
// test, so tests that loop over cases put back or reset what the next case depends on.
class ContactPagesTest : public FacilityTest {
protected:
    // Opens the sheet through the window manager, as the game would. The cast gives null when no
    // window came back or it is of another class, so callers assert the result before touching a
    // page.
    CShopSheet* OpenContact()
    {
        CWndLayout layout;
        layout.Id = 33112;
        return dynamic_cast<CShopSheet*>(windows->OpenWindow(WND_CONTACT, &layout));
    }
    // An adventurer about the streets of the town.
    int Stroller(int from, int town)
    {
        // Takes the first record at or after the starting index that passes the filter, and moves
        // that person into the town's streets, outside any dungeon. The result is -1 when none is
        // left up to 255. A caller that needs several people starts each search one past the last
        // result, or it could get the same person again.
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
    // The god about the streets of the town, as he walks the world.
    void BringTheGod(int town)
    {
        // Each field is written outright, so the result does not depend on how the roster was
        // loaded. Assigning the flags also drops whatever state bits the god had, and an age of
        // 500 stays under the lifespan of 1000.
        CharRecord& god = roster.Record(SlotGod);
        god.Id = SlotGod;
        god.CurrentTown = town;
        god.Lodging = LodgingTown;
        god.Dungeon = -1;
        god.PartyLink = -1;
        god.Flags = CharFlagAlive;
        god.Age = 500;
        god.Lifespan = 1000;
        god.Activity = ActivityIdle;
    }
    // An idle adventurer of the street who meets the player for the first
    // time, of the sex asked.
    int Idler(int from, int town, int sex)
    {
        // The search itself is the loop's step, so a candidate turned down for sex or kinship has
        // already been moved into the town and stays there. The one accepted loses his state
        // flags, activity and party link, and an affinity of -1 stands for never having met the
        // player.
        for (int i = Stroller(from, town); i >= 0; i = Stroller(i + 1, town)) {
            CharRecord& c = roster.Record(i);
            if (c.Sex != sex || roster.IsFamily(kPlayer, i)) continue;
            roster.ClearFlags(i, CharFlagStateBits);
            c.Activity = ActivityIdle;
            c.PartyLink = -1;
            c.Affinity[kPlayer] = -1;
            return i;
        }
        return -1;
    }
    // A request of the type the player is carrying out on the person.
    void TakeRequestOn(int type, int person)
    {
        // Fills a free scenario record with a step that is in action in the player's present town.
        // The player must therefore already be placed in a town. The taker and the target are
        // written before the record is indexed.
        const int i = test.scenarios.FindFreeRecord();
        ScenarioRecord& r = *test.scenarios.Records[i];
        testing_support::MakeNeutralStep(r, i, 1, 0, type, ScenarioInAction, roster.Record(kPlayer).CurrentTown);
        r.Taker = kPlayer;
        r.Target = person;
        test.scenarios.IndexRecord(i);
    }
    // The adventurer chosen in the page's list 1000, and its OK button
    // pressed with the answers given to the questions it asks.
    void ActOn(CContactPage& page, int who, std::deque<bool> answers)
    {
        // Finds the person's row by his id, chooses it and presses OK. The log is cleared between
        // the choice and the click, so what Said returns afterwards comes from the button alone.
        // An answer left in the queue fails the test, because a question that was expected never
        // came. The assertion on the row ends this helper but not the test that called it.
        const std::vector<int> listed = Listed(page);
        const auto row = std::find(listed.begin(), listed.end(), who);
        ASSERT_NE(row, listed.end()) << who;
        platform_testing::ChooseRow(&page, 1000, static_cast<int>(row - listed.begin()));
        testing_support::CallLog().clear();
        test.screen.answers = answers;
        platform_testing::ClickButton(&page, platform::IDOK);
        EXPECT_TRUE(test.screen.answers.empty()) << "questions asked fewer than answered";
    }
    // The messages shown since the last action, as "speaker|text", and the
    // questions asked.
    static std::vector<std::string> Said(const char* what = "ShowMessage(")
    {
        // Keeps the logged calls that start with the prefix and strips the prefix and the closing
        // bracket. For example, with the prefix "AskYesNo(" of 9 characters, the entry
        // "AskYesNo(要挑戰嗎？)" gives "要挑戰嗎？". Entries of other kinds are passed over, so questions do
        // not show up among the messages.
        std::vector<std::string> said;
        const std::string prefix = what;
        for (const std::string& call : testing_support::CallLog())
            if (call.rfind(prefix, 0) == 0) said.push_back(call.substr(prefix.size(), call.size() - prefix.size() - 1));
        return said;
    }
    static bool OneOf(const std::string& line, const char* const* table, int first, int count)
    {
        // The spoken line is drawn from a group of variants, so it passes when it equals one of
        // the entries from first to first + count - 1.
        for (int i = first; i < first + count; ++i)
            if (line == table[i]) return true;
        return false;
    }
    void ClearEvent()
    {
        // An attack leaves its mark in both places. Without this reset, a fight posted by one case
        // would be read as the result of the next.
        roster.PendingEvent = -1;
        towns.EventPending = 0;
    }
    static std::vector<int> Listed(const CContactPage& page)
    {
        // The ids are in row order, so the position of an id in this vector is its row in list box
        // 1000. It is a copy, and a list taken before an action does not follow a later refresh.
        return std::vector<int>(page.m_rows.ids, page.m_rows.ids + page.m_rows.count);
    }
    static bool Has(const std::vector<int>& v, int x) { return std::find(v.begin(), v.end(), x) != v.end(); }
};

TEST_F(ContactPagesTest, TheListsFollowTheFrameModeAndMarkTheParty)
{
    MakePlayerIn(2);
    // Each search starts after the person found before, which gives four different people. They
    // all start out in the street, and the lines below move two of them indoors and one into the
    // party.
    const int street = Stroller(30, 2);
    const int tavern = Stroller(street + 1, 2);
    const int training = Stroller(tavern + 1, 2);
    const int companion = Stroller(training + 1, 2);
    roster.Record(tavern).Lodging = LodgingTavern;
    roster.Record(training).Lodging = LodgingTrainingHall;
    // A party is written from both sides: the leader's link holds the leader mark, and a member's
    // link holds the leader's index.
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
    // The row text is looked up by the companion's position in the id list, which also checks that
    // the ids and the list box agree on the order. A party member's name carries the ring in
    // front.
    list->GetText(static_cast<int>(std::find(listed.begin(), listed.end(), companion) - listed.begin()), row);
    EXPECT_EQ(std::string(row), std::string("○" + roster.GetName(companion)));
    ASSERT_TRUE(sheet->SetActivePage(&sheet->m_contactJoinPage));
    listed = Listed(sheet->m_contactJoinPage);
    EXPECT_TRUE(Has(listed, street));
    // The companion can be attacked but not invited, since he is in the party already.
    EXPECT_FALSE(Has(listed, companion));
    windows->CloseWindow(WND_CONTACT);

    // In a dungeon only the party is there to deal with, and nobody to invite.
    test.screen.mode = ModeDungeon;
    sheet = OpenContact();
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(sheet->SetActivePage(&sheet->m_stealPage));
    // The whole list is compared, so the person in the street and the player himself are shown to
    // be left out as well.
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
    // The theft page is not in this list because it is the page the test switches to when it
    // leaves each of the others.
    for (CContactPage* page : std::vector<CContactPage*>{&sheet->m_talkPage, &sheet->m_contactJoinPage, &sheet->m_attackPage}) {
        ASSERT_TRUE(sheet->SetActivePage(page));
        const std::vector<int> listed = Listed(*page);
        const int row = static_cast<int>(std::find(listed.begin(), listed.end(), street) - listed.begin());
        platform_testing::DoubleClickRow(page, 1000, row);
        EXPECT_NE(windows->GetOpenWindow(WND_STATUS_POPUP), nullptr);
        // A party of one and no pending event show that the double click did not act as the page's
        // OK button: nobody was invited and nobody attacked.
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
        // The second round starts its search further on, at 60, and wipes the victim's state flags
        // before setting the wanted one, so the wanted flag is the state that makes the
        // difference.
        const int victim = Stroller(wanted ? 60 : 30, 2);
        roster.ClearFlags(victim, CharFlagStateBits);
        if (wanted) roster.SetFlags(victim, CharFlagWanted);
        towns.SetWanted(2, -1, 0);
        // Kept for the round with a wanted victim, where attacking must cost the player nothing in
        // this alignment.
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
        // The town's state was set to -1 before the attack, so any other value means that this
        // attack made the player wanted. That must happen exactly when the victim was not wanted
        // himself.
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
    BringTheGod(2);
    // A state of -1 is a trial not yet given, 0 one under way and 1 one fulfilled. In the first
    // row strength 95 is enough, so trial 0 becomes the current one. In the fourth, trial 0 is
    // done and intelligence 95 brings trial 1. In the fifth, 89 is too low and none is given. The
    // fight needs 100 in all three abilities, the three trials done and a party of one; a single
    // 99 in the last row prevents it.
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
        // Both links are rewritten for each case, so the companion of the one case with a party of
        // two does not stay on in the next.
        roster.Record(companion).PartyLink = c.party == 2 ? kPlayer : -1;
        roster.Record(kPlayer).PartyLink = c.party == 2 ? kPartyLeader : -1;
        roster.PendingEvent = -1;
        CShopSheet* sheet = OpenContact();
        ASSERT_NE(sheet, nullptr);
        ASSERT_TRUE(sheet->SetActivePage(&sheet->m_talkPage));
        // Row 0 is expected to be the god, and the assertion below stops the test if somebody else
        // is listed first.
        platform_testing::ChooseRow(&sheet->m_talkPage, 1000, 0);
        ASSERT_EQ(sheet->m_talkPage.m_rows.selectedId, SlotGod);
        testing_support::CallLog().clear();
        // One yes is queued whether or not the case asks a question, and what is left over is not
        // checked here. The next case overwrites it.
        test.screen.answers = {true};
        platform_testing::ClickButton(&sheet->m_talkPage, platform::IDOK);
        bool said = false;
        // A piece of the speech is enough, so the table can hold just the words that tell one
        // reply from another.
        for (const std::string& call : testing_support::CallLog()) said = said || call.find(c.says) != std::string::npos;
        EXPECT_TRUE(said) << c.says;
        EXPECT_EQ(world.CurrentTrial, c.currentAfter) << c.says;
        EXPECT_EQ(roster.GetPendingEvent(), c.pending) << c.says;
        windows->CloseWindow(WND_CONTACT);
    }
    EXPECT_EQ(roster.Record(kPlayer).AbilityMaximum[0], 100);
}

TEST_F(ContactPagesTest, AnInvitationIsRefusedOrSeenThroughOrAccepted)
{
    MakePlayerIn(2);
    enum Setup { God, Wanted, Busy, Unwilling, PartyFull, Kidnapping, Arresting, Willing, WillingButNo };
    // A case is checked either against a whole line or against a group in a speech table. The full
    // party has neither, because it is recognised by the logged ShowPartyFull call instead of a
    // spoken line.
    const struct {
        Setup setup;
        int sex;
        std::deque<bool> answers;
        std::string line;           // the whole line, or empty when checked by table
        const char* const* table;   // a speech table indexed by sex
        int perSex;
        bool joins;
        bool fights;
    } cases[] = {
        {God, 0, {}, "我現在很忙啊！", nullptr, 0, false, false},
        {Wanted, 1, {}, "別管我！！", nullptr, 0, false, false},
        {Busy, 1, {}, "", resources::RecruitBusyLines[0], 5, false, false},
        {Unwilling, 0, {}, "", resources::RecruitRefusalLines[0][0], 5, false, false},
        {PartyFull, 0, {}, "", nullptr, 0, false, false},
        {Kidnapping, 1, {}, "", resources::KidnapSuspicionLines, 3, false, true},
        {Arresting, 0, {}, "", resources::ArrestSuspicionLines, 3, false, true},
        {Willing, 1, {true}, "", resources::RecruitAcceptLines[3][0], 5, true, false},
        {WillingButNo, 0, {false}, "", resources::RecruitAcceptLines[3][0], 5, false, false},
    };
    BringTheGod(2);
    const int firstFollower = 200;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.setup);
        ClearEvent();
        int who = c.setup == God ? SlotGod : Idler(30, 2, c.sex);
        ASSERT_GE(who, 0);
        CharRecord& person = roster.Record(who);
        // The reference writes through to the roster, so this copy is what undoes the case's
        // changes at the end of the loop. It is taken after Idler has prepared the person and
        // before the switch alters him.
        const CharRecord kept = person;
        switch (c.setup) {
        case Wanted: roster.SetFlags(who, CharFlagWanted); break;
        case Busy: person.Activity = 3; break;
        // A first meeting with the alignments as far apart as 0 and 100 is what makes the person
        // refuse.
        case Unwilling: person.Affinity[kPlayer] = -1;
            person.Alignment[AlignOrder] = 0;
            roster.Record(kPlayer).Alignment[AlignOrder] = 100;
            break;
        case PartyFull:
            // The player and the followers 200 to 204 make a party of six, which leaves no place
            // for another.
            roster.Record(kPlayer).PartyLink = kPartyLeader;
            for (int f = firstFollower; f < firstFollower + 5; ++f) {
                roster.Record(f).PartyLink = kPlayer;
                roster.Record(f).CurrentTown = 2;
            }
            break;
        // With such a request under way against him, the person sees through the invitation: he
        // does not join, and a fight with him is posted.
        case Kidnapping: TakeRequestOn(50, who); break;
        case Arresting: TakeRequestOn(110, who); break;
        case Willing:
        // The two cases share the affinity and the group of accepting lines. The player's answer
        // to the question alone decides whether the person joins.
        case WillingButNo: person.Affinity[kPlayer] = 95; break;
        default: break;
        }
        // Counted after the setup, so the full party's followers are already in the number.
        const int partyBefore = roster.CountPartyMembers(kPlayer);
        CShopSheet* sheet = OpenContact();
        ASSERT_NE(sheet, nullptr);
        ASSERT_TRUE(sheet->SetActivePage(&sheet->m_contactJoinPage));
        ActOn(sheet->m_contactJoinPage, who, c.answers);
        const std::vector<std::string> said = Said();
        const std::string speaker = std::string(roster.GetName(who)) + "|";
        if (c.setup == PartyFull) {
            EXPECT_TRUE(Logged("ShowPartyFull"));
        } else {
            ASSERT_FALSE(said.empty());
            ASSERT_EQ(said[0].rfind(speaker, 0), 0u) << said[0];
            const std::string line = said[0].substr(speaker.size());
            // The table holds perSex lines for sex 0, followed by as many for sex 1. With 5 per
            // sex, a person of sex 1 must say one of the entries 5 to 9; with 3 per sex, one of
            // the entries 3 to 5.
            if (!c.line.empty())
                EXPECT_EQ(line, c.line);
            else
                EXPECT_TRUE(OneOf(line, c.table, c.sex * c.perSex, c.perSex)) << line;
        }
        EXPECT_EQ(roster.IsSameParty(kPlayer, who), c.joins);
        EXPECT_EQ(roster.CountPartyMembers(kPlayer), partyBefore + (c.joins ? 1 : 0));
        EXPECT_EQ(roster.GetPendingEvent(), c.fights ? who : -1);
        // The page refreshes its list after the action: somebody who joined is gone from it, while
        // one who refused can still be chosen.
        EXPECT_EQ(Has(Listed(sheet->m_contactJoinPage), who), !c.joins);
        // Being found out posts the fight and no more; the person is not marked as kidnapped or
        // arrested by the invitation itself.
        EXPECT_EQ(roster.Record(who).Flags & (CharFlagKidnapped | CharFlagArrested), 0);
        windows->CloseWindow(WND_CONTACT);

        // Back as it was for the next case.
        test.scenarios.Reset();
        // Leaving comes before the saved record is put back, because that copy has no party link
        // and the roster would no longer see a member to remove.
        if (c.joins) roster.LeaveParty(who);
        if (c.setup == PartyFull)
            for (int f = firstFollower; f < firstFollower + 5; ++f) roster.Record(f).PartyLink = -1;
        roster.Record(kPlayer).PartyLink = -1;
        if (who != SlotGod) person = kept;
        roster.Record(kPlayer).Alignment[AlignOrder] = 50;
    }
}

TEST_F(ContactPagesTest, AnAttackAsksFirstAndTheGodAndTheFamilyAskAgain)
{
    MakePlayerIn(2);
    BringTheGod(2);
    const int spouse = Idler(30, 2, 1);
    const std::string godSays = std::string(roster.GetName(SlotGod)) + "|";
    // The marriage is written in both records, so that breaking it can be seen from the player's
    // side and through IsFamily.
    roster.Record(kPlayer).Spouse = spouse;
    roster.Record(spouse).Spouse = kPlayer;
    // The first answer is to the plain question whether to attack, and a no there ends it without
    // a message. The next one follows the warning. The divorce stands last because the cases share
    // the spouse, and the earlier ones need the marriage intact.
    const struct {
        int who;
        std::deque<bool> answers;
        std::vector<std::string> said;  // "speaker|text"
        bool fights;
    } cases[] = {
        {spouse, {false}, {}, false},
        {spouse, {true, false}, {"注意|是你的家族！"}, false},
        {SlotGod, {true, false}, {godSays + "你知道我是神才跟我挑戰的嗎？真的嗎？我可是神哦！要收手就趁現在！"}, false},
        {SlotGod, {true, true}, {godSays + "你知道我是神才跟我挑戰的嗎？真的嗎？我可是神哦！要收手就趁現在！",
                                 godSays + "真的，我可是神唷？當真嗎？還是不要得好哦！"}, true},
        // Breaking with the spouse is a divorce in the chronicle, and the
        // fight follows without a word.
        {spouse, {true, true}, {"注意|是你的家族！"}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.who);
        ClearEvent();
        towns.SetWanted(2, -1, 0);
        const int historyBefore = test.game.GetHistoryCount();
        CShopSheet* sheet = OpenContact();
        ASSERT_NE(sheet, nullptr);
        ASSERT_TRUE(sheet->SetActivePage(&sheet->m_attackPage));
        ActOn(sheet->m_attackPage, c.who, c.answers);
        EXPECT_EQ(Said(), c.said);
        EXPECT_EQ(roster.GetPendingEvent(), c.fights ? c.who : -1);
        // Backing out at either question must leave the player unwanted; going through with it
        // makes him wanted, for the spouse and the god alike.
        EXPECT_EQ(towns.GetWantedState(2) != -1, c.fights);
        const bool divorced = c.fights && c.who == spouse;
        EXPECT_EQ(roster.Record(kPlayer).Spouse, divorced ? -1 : spouse);
        EXPECT_EQ(test.game.GetHistoryCount(), historyBefore + (divorced ? 1 : 0));
        if (divorced) {
            // History entries count from 1, so the one added after historyBefore entries has the
            // number historyBefore + 1.
            EXPECT_EQ(test.game.GetHistoryKind(historyBefore + 1), HistoryDivorced);
            EXPECT_EQ(std::string(test.game.GetHistoryText1(historyBefore + 1)), std::string(roster.GetName(spouse)));
            EXPECT_FALSE(roster.IsFamily(kPlayer, spouse));
        }
        windows->CloseWindow(WND_CONTACT);
    }
}

TEST_F(ContactPagesTest, AStolenWornItemLeavesTheVictimReequippedAndACaughtThiefIsAttacked)
{
    constexpr int kDagger = 0;
    constexpr int kShortSword = 1;
    MakePlayerIn(2);
    // The thief's agility is fixed, because the two seeds give their outcomes for this value.
    roster.Record(kPlayer).Ability[AbilityAgility] = 100;
    const struct {
        uint32_t seed;
        bool stolen;
    } cases[] = {{kStealSeed, true}, {kCaughtSeed, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stolen);
        ClearEvent();
        towns.SetWanted(2, -1, 0);
        // Empties the player's bag of the sword stolen in the first case; otherwise the second
        // would find it there although the theft failed.
        roster.ClearInventory(kPlayer);
        const int victim = Idler(30, 2, 0);
        roster.ClearInventory(victim);
        roster.AddItemById(victim, kDagger, 0);
        // Two weapons are needed: the victim wears the short sword, and the dagger is there for
        // him to take up once the sword is gone.
        roster.AddItemById(victim, kShortSword, 0);
        roster.AutoEquip(victim);
        // Holds positions in the victim's item array, not item ids. Entry 0 is the weapon, and -1
        // means that nothing is worn there.
        int worn[5];
        roster.GetEquipment(worn, victim);
        ASSERT_EQ(roster.Record(victim).Items[worn[0]].Id, kShortSword);
        const int slot = worn[0];

        CShopSheet* sheet = OpenContact();
        ASSERT_NE(sheet, nullptr);
        CContactStealPage& page = sheet->m_stealPage;
        ASSERT_TRUE(sheet->SetActivePage(&page));
        const std::vector<int> listed = Listed(page);
        const auto row = std::find(listed.begin(), listed.end(), victim);
        ASSERT_NE(row, listed.end());
        platform_testing::ChooseRow(&page, 1000, static_cast<int>(row - listed.begin()));
        ASSERT_EQ(page.ItemCount, 2);
        // The page's item list has its own order, and ItemSlots gives the bag slot of each row.
        // The row to choose is the place where the worn sword's slot stands in it.
        const int itemRow = static_cast<int>(std::find(page.ItemSlots, page.ItemSlots + 16, slot) - page.ItemSlots);
        platform_testing::ChooseRow(&page, 1008, itemRow);
        ASSERT_EQ(page.Slot, slot);
        // Seeded directly before the click, so that no draw made during the setup or the choosing
        // can shift the sequence the theft uses.
        SeedRandom(c.seed);
        testing_support::CallLog().clear();
        platform_testing::ClickButton(&page, platform::IDOK);

        EXPECT_EQ(roster.HasItem(kPlayer, kShortSword, 0), c.stolen);
        EXPECT_EQ(roster.HasItem(victim, kShortSword, 1), !c.stolen);
        roster.GetEquipment(worn, victim);
        ASSERT_NE(worn[0], -1);
        // After a successful theft the victim is wearing the dagger without a call from the test,
        // so the theft itself equips him anew.
        EXPECT_EQ(roster.Record(victim).Items[worn[0]].Id, c.stolen ? kDagger : kShortSword);
        // The sheet was refreshed and the choice is gone; the victim chosen
        // again shows what he has left.
        const std::vector<int> after = Listed(page);
        const auto again = std::find(after.begin(), after.end(), victim);
        ASSERT_NE(again, after.end());
        platform_testing::ChooseRow(&page, 1000, static_cast<int>(again - after.begin()));
        EXPECT_EQ(page.ItemCount, c.stolen ? 1 : 2);
        EXPECT_EQ(static_cast<CListBox*>(page.GetDlgItem(1008))->GetCount(), page.ItemCount);
        // Being caught counts as an attack: a fight with the victim is posted and the town wants
        // the player. A theft unnoticed does neither.
        EXPECT_EQ(roster.GetPendingEvent(), c.stolen ? -1 : victim);
        EXPECT_EQ(towns.GetWantedState(2) != -1, !c.stolen);
        const std::vector<std::string> said = Said();
        ASSERT_FALSE(said.empty());
        if (c.stolen)
            EXPECT_EQ(said[0].rfind("確定|偷到", 0), 0u) << said[0];
        else
            EXPECT_EQ(said, (std::vector<std::string>{"確定|竊取失敗了。", "確定|而且還被發現了！"}));
        windows->CloseWindow(WND_CONTACT);
    }
}

TEST_F(ContactPagesTest, EachPageShowsItsButtonsAndLabelsAndTheTheftExplainsTheChosenItem)
{
    constexpr int kShortSword = 1;
    MakePlayerIn(2);
    CShopSheet* sheet = OpenContact();
    ASSERT_NE(sheet, nullptr);
    // The expected texts are those of the page's visible controls in order, joined by a bar with a
    // space on each side.
    const struct {
        CContactPage* page;
        std::string texts;
    } pages[] = {
        {&sheet->m_talkPage, "探險家： | 說話 | 詳細"},
        {&sheet->m_contactJoinPage, "探險家 | 邀請 | 詳細"},
        {&sheet->m_attackPage, "探險家 | 襲擊 | 詳細"},
        {&sheet->m_stealPage, "探險家： | 攜帶物： | 竊取 | 說明 | 詳細"},
    };
    for (const auto& p : pages) {
        ASSERT_TRUE(sheet->SetActivePage(p.page));
        std::string shown = platform_testing::ShownTexts(p.page);
        // The returned text starts with the page's caption and a separator of three characters,
        // which are cut off here.
        shown.erase(0, platform_testing::CaptionText(p.page).size() + 3);  // the controls' texts
        EXPECT_EQ(shown, p.texts);
    }

    // The theft page's 說明 explains the chosen item of the chosen
    // adventurer, and nothing before both are chosen.
    const int victim = Idler(30, 2, 0);
    // The bag is emptied and filled with two known items, so the page must show two rows.
    roster.ClearInventory(victim);
    roster.AddItemById(victim, 0, 0);
    roster.AddItemById(victim, kShortSword, 0);
    CContactStealPage& page = sheet->m_stealPage;
    // The theft page is still the active one after the loop. Leaving it and coming back lets its
    // list take in the person who was placed after it was shown.
    ASSERT_TRUE(sheet->SetActivePage(&sheet->m_talkPage));
    ASSERT_TRUE(sheet->SetActivePage(&page));
    testing_support::CallLog().clear();
    platform_testing::ClickButton(&page, 1004);
    const std::vector<int> listed = Listed(page);
    const auto row = std::find(listed.begin(), listed.end(), victim);
    ASSERT_NE(row, listed.end());
    platform_testing::ChooseRow(&page, 1000, static_cast<int>(row - listed.begin()));
    platform_testing::ClickButton(&page, 1004);
    EXPECT_TRUE(testing_support::CallLog().empty());
    // The second row's item, whichever the bag put there.
    ASSERT_EQ(page.ItemCount, 2);
    // The expected call is worked out from the bag slot behind row 1, so the test holds whichever
    // of the two items stands there.
    const std::string explained = "ExplainItem(" + std::to_string(roster.Record(victim).Items[page.ItemSlots[1]].Id) + ")";
    platform_testing::ChooseRow(&page, 1008, 1);
    platform_testing::ClickButton(&page, 1004);
    EXPECT_EQ(testing_support::CallLog(), std::vector<std::string>{explained});
    testing_support::CallLog().clear();
    // A double click in the item list does the same as the button, and must add exactly one call
    // to the cleared log.
    platform_testing::DoubleClickRow(&page, 1008, 1);
    EXPECT_EQ(testing_support::CallLog(), std::vector<std::string>{explained});
    EXPECT_TRUE(roster.HasItem(victim, kShortSword, 0));  // only explained
    EXPECT_TRUE(roster.HasItem(victim, 0, 0));
    windows->CloseWindow(WND_CONTACT);
}

TEST_F(ContactPagesTest, AMastersChallengeAcceptedOnTheTalkPageIsAFightOfKindFour)
{
    MakePlayerIn(2);
    const int master = SlotMartialMaster;
    CharRecord& m = roster.Record(master);
    m.CurrentTown = 2;
    m.Lodging = LodgingTown;
    m.Dungeon = -1;
    m.PartyLink = -1;
    m.Flags = CharFlagAlive;
    CBattle battle;
    // The battle is a local object lent to the game for this test. The pointer is set back to null
    // at the end, before the object is destroyed.
    test.game.m_pBattle = &battle;
    const std::string says = std::string(roster.GetName(master)) + "|";
    // The master's sex selects the wording of the challenge. Only the accepted one has a second
    // line, spoken after the yes.
    const struct {
        int sex;
        bool accept;
        std::vector<std::string> said;
    } cases[] = {
        {0, false, {says + "我是武林中的頂尖好手．．．。想跟我挑戰嗎？"}},
        {1, true, {says + "我是武林中的頂尖好手。想跟我挑戰嗎？", says + "接招吧！光明正大的一對一決勝負！"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sex);
        ClearEvent();
        // Accepting sets this to 1, so it is cleared for each case to show what the answer in that
        // case did.
        world.MasterChallenge = 0;
        m.Sex = c.sex;
        CShopSheet* sheet = OpenContact();
        ASSERT_NE(sheet, nullptr);
        ASSERT_TRUE(sheet->SetActivePage(&sheet->m_talkPage));
        ActOn(sheet->m_talkPage, master, {c.accept});
        EXPECT_EQ(Said(), c.said);
        EXPECT_EQ(Said("AskYesNo("), std::vector<std::string>{"要挑戰嗎？"});
        EXPECT_EQ(world.MasterChallenge, c.accept ? 1 : 0);
        EXPECT_EQ(roster.GetPendingEvent(), c.accept ? master : -1);
        windows->CloseWindow(WND_CONTACT);
        // A refused challenge has posted no event, so there is nothing to run and no battle to
        // look at.
        if (!c.accept) continue;
        // The frame runs the posted event: the master alone, one to one.
        roster.RunPendingEvent();
        EXPECT_EQ(battle.BattleKind, 4);
        std::vector<int> enemies;
        // The list holds the battle's own ids, which are turned into character indexes for the
        // comparison. Empty places are -1 and are kept, so the check also fixes the master's
        // place: the second of nine, with nobody beside him.
        for (int id : battle.OpponentList) enemies.push_back(id == -1 ? -1 : battle.GetTypeId(id));
        EXPECT_EQ(enemies, (std::vector<int>{-1, master, -1, -1, -1, -1, -1, -1, -1}));
    }
    test.game.m_pBattle = nullptr;
}

}  // namespace
