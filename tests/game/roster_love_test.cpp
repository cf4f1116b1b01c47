// Love and marriage on hand-made adventurers: what a partner accepts, whom
// an adventurer courts, the player's proposals and weddings, the parties of
// a new couple, a declaration between two of the same sex and divorce.
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/screen.h"
#include "resources/love_speech_lines.h"
#include "tests/game/game_test.h"
#include "tests/game/roster_fixture.h"
#include "tests/support/call_log.h"

using testing_support::CallLog;

namespace {

// These are roster slots and also indexes into Affinity. Some expected log entries spell them out,
// such as ReassignStatusWindows(4,11,...), so a new value here means changing those strings too.
constexpr int kPlayer = 4;
constexpr int kMan = 10;
constexpr int kWoman = 11;

// Helpers for couples and parties on top of GameTest, whose roster, world and scripted screen the
// tests use. They write straight into the records without asking the roster's rules, so a test has
// to set up links that agree with each other.
class LoveTest : public GameTest {
protected:
    LoveTest()
    {
        // A proposal to the player is refused outside town, so town is the starting mode. There is
        // no player until AddPlayer is called, and a test without one runs among adventurers
        // alone.
        test.screen.mode = ModeTown;
        roster.PlayerIndex = -1;
    }

    // An idle adult of the sex in town 0 who prefers trust, without a house.
    CharRecord& Add(int index, int sex, int age = 20)
    {
        // Adding to a slot again resets its age, links, affinities and alignments, which the loops
        // below rely on. Gold, abilities and the size of the house are not reset here and stay
        // from an earlier case.
        CharRecord& c = MakeAdventurer(roster, index, age);
        c.Sex = sex;
        c.CurrentTown = 0;
        c.PartnerPreference = 0;
        c.House.State = -1;
        // The index in the name makes it distinct, so a logged message tells who spoke.
        roster.SetName(index, std::string("\xA4\x48" + std::to_string(index)).c_str());
        return c;
    }
    CharRecord& AddPlayer(int sex)
    {
        CharRecord& c = Add(kPlayer, sex);
        roster.PlayerIndex = kPlayer;
        return c;
    }
    // One way: how much who likes whom. The other direction keeps its value, -1 after Add.
    void Like(int who, int whom, int affinity) { roster.Record(who).Affinity[whom] = affinity; }
    void GiveHouse(int index, int size)
    {
        roster.Record(index).House.State = 0;
        // 0 is a small house, 1 a middle and 2 a large one.
        roster.Record(index).House.Size = size;
    }
    void Follow(int follower, int leader)
    {
        // The leader's own link is overwritten, so someone who followed another leader stops doing
        // so. Nothing here checks the limit of six.
        roster.Record(leader).PartyLink = kPartyLeader;
        roster.Record(follower).PartyLink = leader;
    }
    // Answers for the coming yes/no questions, in the order they are asked. The old list is
    // replaced, so answers an earlier case left unused can't slip into the next.
    void Answer(const std::vector<bool>& answers) { test.screen.answers.assign(answers.begin(), answers.end()); }

    // The affinity that starts at from after the changes, as the roster
    // changes any affinity (slots 250 and 251 serve).
    int Changed(int from, std::initializer_list<int> deltas)
    {
        // The roster decides how far a delta really moves an affinity, so the expected value is
        // worked out with the same ChangeAffinity. Deltas go in one at a time, because 20 and then
        // 50 needn't end where 70 would.
        MakeAdventurer(roster, 250);
        MakeAdventurer(roster, 251);
        Like(250, 251, from);
        for (int delta : deltas)
            roster.ChangeAffinity(250, 251, delta);
        const int result = roster.Record(250).Affinity[251];
        // An Id of -1 marks both slots as unused again, so the two don't turn up later as possible
        // partners.
        roster.Record(250).Id = roster.Record(251).Id = -1;
        return result;
    }

    // Seeds the generator so that the next proposal's lucky draw comes up
    // (or not).
    static void SeedLuck(bool lucky)
    {
        // Tries seeds from 1 until the first draw is 99, or is not, as asked. The trial uses up
        // the draw, so the same seed is set once more for the code under test. Call this right
        // before the proposal: a draw in between would take the place of the lucky one.
        for (uint32_t seed = 1;; ++seed) {
            SeedRandom(seed);
            if ((RandomRange(0, 99) == 99) == lucky) {
                SeedRandom(seed);
                return;
            }
        }
    }

    static bool Logged(const std::string& entry)
    {
        for (const std::string& call : CallLog())
            if (call == entry) return true;
        return false;
    }
    std::string Says(int index, const char* text) const
    {
        // Has to match the form in which the screen logs a message: the speaker's name, a bar and
        // the text.
        return "ShowMessage(" + std::string(roster.GetName(index).GetString()) + "|" + text + ")";
    }
    // Whether the speaker said one of the row's lines.
    template <int N>
    bool SaidOneOf(int index, const char* const (&lines)[N]) const
    {
        // Which line of the row is spoken is left open, so one match is enough.
        for (const char* line : lines)
            if (Logged(Says(index, line))) return true;
        return false;
    }
};

// --- What a partner accepts ---

struct PreferenceCase {
    const char* what;
    int preference;
    // Turns the plain pair into the case before the proposal. A lambda converts to this pointer
    // only without captures, so a case reaches the pair through the roster and the constants.
    void (*setUp)(CCharRoster& roster);
    bool accepted;
};

void SetAbilities(CharRecord& c, int all)
{
    // Equal abilities make the level a tenth of the value, up to 9: 80 gives 8, and 89 gives 267 /
    // 30 = 8 as well.
    for (int k = 0; k < 4; ++k)
        c.Ability[k] = all;
}

// Most limits are tested by a pair of cases, one just enough and one just short. In the House
// initialisers the fourth value is the size. For compatibility, moving his order from 50 to 70
// takes the score from 99 to 89, which is too low.
const PreferenceCase kPreferenceCases[] = {
    {"trust above 94", 0, [](CCharRoster& r) { r.Record(kWoman).Affinity[kMan] = 95; }, true},
    {"trust of 94", 0, [](CCharRoster& r) { r.Record(kWoman).Affinity[kMan] = 94; }, false},
    {"gold above 99,999", 1, [](CCharRoster& r) { r.Record(kMan).Gold = 100000; }, true},
    {"gold of 99,999", 1, [](CCharRoster& r) { r.Record(kMan).Gold = 99999; }, false},
    {"a middle house", 2, [](CCharRoster& r) { r.Record(kMan).House = {0, 0, 0, 1, 0, 0, 0, 0}; }, true},
    {"a large house", 2, [](CCharRoster& r) { r.Record(kMan).House = {0, 0, 0, 2, 0, 0, 0, 0}; }, true},
    {"a small house", 2, [](CCharRoster& r) { r.Record(kMan).House = {0, 0, 0, 0, 0, 0, 0, 0}; }, false},
    {"no house", 2, [](CCharRoster&) {}, false},
    {"charisma 90 for a charming partner", 3,
     [](CCharRoster& r) {
         // 71 + 20 would ask for 91, but for a partner this charming 90 is enough.
         r.Record(kWoman).Ability[AbilityCharisma] = 71;
         r.Record(kMan).Ability[AbilityCharisma] = 90;
     },
     true},
    {"charisma 89 for a charming partner", 3,
     [](CCharRoster& r) {
         r.Record(kWoman).Ability[AbilityCharisma] = 71;
         r.Record(kMan).Ability[AbilityCharisma] = 89;
     },
     false},
    {"charisma 20 above a plain partner's", 3,
     [](CCharRoster& r) {
         r.Record(kWoman).Ability[AbilityCharisma] = 50;
         r.Record(kMan).Ability[AbilityCharisma] = 70;
     },
     true},
    {"charisma 19 above a plain partner's", 3,
     [](CCharRoster& r) {
         r.Record(kWoman).Ability[AbilityCharisma] = 50;
         r.Record(kMan).Ability[AbilityCharisma] = 69;
     },
     false},
    {"level 9 for a partner of level 8", 4,
     [](CCharRoster& r) {
         // Two levels above 8 would be 10, which nobody reaches because levels stop at 9, so 9 is
         // accepted.
         SetAbilities(r.Record(kWoman), 80);
         SetAbilities(r.Record(kMan), 90);
     },
     true},
    {"level 8 for a partner of level 8", 4,
     [](CCharRoster& r) {
         SetAbilities(r.Record(kWoman), 80);
         SetAbilities(r.Record(kMan), 89);
     },
     false},
    {"two levels above a partner of level 5", 4,
     [](CCharRoster& r) {
         // 70 x 3 / 30 = 7 is two above 5. The 69 of the next case gives 207 / 30 = 6, one short.
         SetAbilities(r.Record(kWoman), 50);
         SetAbilities(r.Record(kMan), 70);
     },
     true},
    {"one level above a partner of level 5", 4,
     [](CCharRoster& r) {
         SetAbilities(r.Record(kWoman), 50);
         SetAbilities(r.Record(kMan), 69);
     },
     false},
    {"compatibility 99", 5, [](CCharRoster&) {}, true},
    {"compatibility 89", 5, [](CCharRoster& r) { r.Record(kMan).Alignment[AlignOrder] = 70; }, false},
    {"five years apart", 6, [](CCharRoster& r) { r.Record(kMan).Age = 25; }, true},
    {"six years apart", 6, [](CCharRoster& r) { r.Record(kMan).Age = 26; }, false},
    {"the other sex for one who wants the same", 7, [](CCharRoster&) {}, false},
    {"an unknown preference", 9, [](CCharRoster&) {}, false},
};

TEST_F(LoveTest, EachPreferenceJudgesItsOwnMeasure)
{
    for (const PreferenceCase& c : kPreferenceCases) {
        Add(kMan, 0);
        Add(kWoman, 1).PartnerPreference = c.preference;
        Like(kWoman, kMan, 80);
        c.setUp(roster);
        // Comes after the set-up so that the next draw is the lucky one, and it misses. A hit
        // would accept the cases that must be refused.
        SeedLuck(false);
        EXPECT_EQ(roster.WouldAcceptProposal(kMan, kWoman), c.accepted) << c.what;
        // The reason names the preference that was judged, whether the answer was yes or no.
        EXPECT_EQ(roster.GetLastProposalReason(), c.preference) << c.what;
    }
}

TEST_F(LoveTest, LuckWinsOverThePreferenceButNotOverDistanceOrAnUnwantedSex)
{
    Add(kMan, 0);
    Add(kWoman, 1).PartnerPreference = 1;  // gold, and he has none
    Like(kWoman, kMan, 70);
    SeedLuck(true);
    EXPECT_TRUE(roster.WouldAcceptProposal(kMan, kWoman));
    EXPECT_EQ(roster.GetLastProposalReason(), 1);

    // One below the 70 that was enough above. Now luck doesn't help, no preference is judged, and
    // the reason is -1.
    Like(kWoman, kMan, 69);
    SeedLuck(true);
    EXPECT_FALSE(roster.WouldAcceptProposal(kMan, kWoman));
    EXPECT_EQ(roster.GetLastProposalReason(), -1);

    // Two women: only one who prefers her own sex accepts.
    CharRecord& other = Add(12, 1);
    other.PartnerPreference = 0;
    // Neither an affinity of 99 nor a lucky draw helps here: with preference 0 a woman is refused
    // for her sex, which is reason 8. Preference 7 then accepts without luck.
    Like(12, kWoman, 99);
    SeedLuck(true);
    EXPECT_FALSE(roster.WouldAcceptProposal(kWoman, 12));
    EXPECT_EQ(roster.GetLastProposalReason(), 8);
    other.PartnerPreference = 7;
    SeedLuck(false);
    EXPECT_TRUE(roster.WouldAcceptProposal(kWoman, 12));
    EXPECT_EQ(roster.GetLastProposalReason(), 7);

    // A married partner refuses and the reason stays.
    other.Spouse = 30;
    EXPECT_FALSE(roster.WouldAcceptProposal(kWoman, 12));
    // The refusal of a married partner stores no reason, so this 7 is left from the call before
    // and says nothing about this one.
    EXPECT_EQ(roster.GetLastProposalReason(), 7);
}

TEST_F(LoveTest, AProposalToThePlayerIsPutOnlyInTownAndOutsideTheFairyLand)
{
    AddPlayer(1);
    Add(kMan, 0);
    // Her affinity for him is still -1, so the 70 asked of other partners doesn't keep the
    // question from being put to the player.
    Answer({false});
    EXPECT_FALSE(roster.WouldAcceptProposal(kMan, kPlayer));
    EXPECT_TRUE(Logged("ShowMessage(確定|有人向我求婚。)"));
    EXPECT_TRUE(Logged("AskYesNo(要結婚嗎？)"));
    // The rows are chosen by the speaker's sex, 0 for a man and 1 for a woman.
    EXPECT_TRUE(SaidOneOf(kMan, resources::ProposalToPlayerLines[0]));
    EXPECT_TRUE(SaidOneOf(kMan, resources::ProposalDeclinedLines[0]));

    // One condition fails in each pass: the wrong mode in the usual town, then town 16 in the
    // right mode. Either is enough to refuse without showing anything.
    for (auto [mode, town] : {std::pair{ModeDungeon, 0}, std::pair{ModeTown, 16}}) {
        CallLog().clear();
        test.screen.mode = mode;
        roster.Record(kPlayer).CurrentTown = town;
        EXPECT_FALSE(roster.WouldAcceptProposal(kMan, kPlayer));
        EXPECT_TRUE(CallLog().empty());
    }

    // One of her own sex declares its love instead.
    test.screen.mode = ModeTown;
    roster.Record(kPlayer).CurrentTown = 0;
    Add(kWoman, 1);
    CallLog().clear();
    Answer({false});
    EXPECT_FALSE(roster.WouldAcceptProposal(kWoman, kPlayer));
    EXPECT_TRUE(Logged("ShowMessage(確定|有人向我求愛。)"));
    EXPECT_TRUE(Logged("AskYesNo(接受我的愛嗎？)"));
    EXPECT_TRUE(SaidOneOf(kWoman, resources::LoveConfessionLines[1]));
}

// --- The player's proposal ---

TEST_F(LoveTest, ARefusedProposalCostsFiveAndFifteenForTheSameSex)
{
    AddPlayer(0);
    Add(kWoman, 1).PartnerPreference = 1;
    Like(kWoman, kPlayer, 80);
    SeedLuck(false);
    roster.ProposeMarriage(kPlayer, kWoman);
    // The first index is the reason, here 1 for gold, and the second is the speaker's sex.
    EXPECT_TRUE(SaidOneOf(kWoman, resources::ProposalRefusalLines[1][1]));
    EXPECT_EQ(roster.Record(kWoman).Affinity[kPlayer], Changed(80, {-5}));

    // 60 is under the 70 needed, so the preference isn't judged and the generator needs no new
    // seed. The cost is the same 5.
    Like(kWoman, kPlayer, 60);
    CallLog().clear();
    roster.ProposeMarriage(kPlayer, kWoman);
    EXPECT_TRUE(SaidOneOf(kWoman, resources::ProposalTooCloseLines[1]));
    EXPECT_EQ(roster.Record(kWoman).Affinity[kPlayer], Changed(60, {-5}));

    Add(kMan, 0);
    Like(kMan, kPlayer, 80);
    SeedLuck(false);
    CallLog().clear();
    roster.ProposeMarriage(kPlayer, kMan);
    // Reason 8 is the refusal for the sex, spoken by a man. It costs three times as much as the
    // others.
    EXPECT_TRUE(SaidOneOf(kMan, resources::ProposalRefusalLines[8][0]));
    EXPECT_EQ(roster.Record(kMan).Affinity[kPlayer], Changed(80, {-15}));
    EXPECT_EQ(roster.Record(kPlayer).Spouse, -1);
}

TEST_F(LoveTest, AMarriedPlayerIsToldSoAndAMarriedPartnerRefusesSilently)
{
    AddPlayer(0).Spouse = 30;
    Add(kWoman, 1);
    Like(kWoman, kPlayer, 99);
    roster.ProposeMarriage(kPlayer, kWoman);
    // Comparing the whole log shows that the box was the one call: she is not asked and says
    // nothing.
    EXPECT_EQ(CallLog(), std::vector<std::string>{"ShowInfoBox(確定|已經結婚了。)"});
    EXPECT_EQ(roster.Record(kWoman).Affinity[kPlayer], 99);

    // A married partner refuses without a word or a change.
    roster.Record(kPlayer).Spouse = -1;
    roster.Record(kWoman).Spouse = 30;
    CallLog().clear();
    roster.ProposeMarriage(kPlayer, kWoman);
    EXPECT_TRUE(CallLog().empty());
    EXPECT_EQ(roster.Record(kWoman).Affinity[kPlayer], 99);
    EXPECT_EQ(roster.Record(kPlayer).Spouse, -1);
}

// --- The player's wedding ---

TEST_F(LoveTest, ThePlayerCallingOffTheWeddingCostsAffinityAndChangesNothingElse)
{
    // Who proposed decides both the lines and the price of backing out: 50 if it was the player,
    // 20 if it was the partner.
    for (int proposedByPlayer : {1, 0}) {
        AddPlayer(0);
        Add(kWoman, 1).PartyLink = -1;
        Like(kWoman, kPlayer, 80);
        Answer({false});
        CallLog().clear();
        roster.Marry(kPlayer, kWoman, proposedByPlayer);
        if (proposedByPlayer) {
            EXPECT_TRUE(SaidOneOf(kWoman, resources::ProposalAcceptLines[1]));
            EXPECT_TRUE(SaidOneOf(kWoman, resources::WeddingRefusedLines[1]));
        } else {
            EXPECT_TRUE(SaidOneOf(kWoman, resources::ProposalToPlayerLines[1]));
            EXPECT_TRUE(SaidOneOf(kWoman, resources::ProposalDeclinedLines[1]));
        }
        EXPECT_EQ(roster.Record(kWoman).Affinity[kPlayer], Changed(80, {proposedByPlayer ? -50 : -20}));
        EXPECT_EQ(roster.Record(kPlayer).Spouse, -1);
        EXPECT_EQ(roster.Record(kWoman).Spouse, -1);
        EXPECT_EQ(roster.Record(kWoman).PartyLink, -1);
        EXPECT_EQ(roster.Record(kPlayer).PartyLink, -1);
    }
}

TEST_F(LoveTest, AWeddingPaidForPleasesTheSpouseWhoJoinsThePlayer)
{
    AddPlayer(0).Gold = 1500;
    Add(kWoman, 1).Lodging = LodgingTavern;
    Like(kWoman, kPlayer, 80);
    Like(kPlayer, kWoman, 80);
    // The first yes confirms the marriage and the second agrees to the wedding, which costs 1,000
    // and leaves 500 of the 1,500.
    Answer({true, true});
    roster.Marry(kPlayer, kWoman, 1);
    EXPECT_EQ(roster.Record(kPlayer).Gold, 500);
    EXPECT_EQ(roster.Record(kPlayer).Spouse, kWoman);
    EXPECT_EQ(roster.Record(kWoman).Spouse, kPlayer);
    // The wedding brings her 20 and the marriage 50, applied one after the other, while the player
    // gets the 50 alone. In the next test, where no wedding is paid for, her 20 is missing too.
    EXPECT_EQ(roster.Record(kWoman).Affinity[kPlayer], Changed(80, {20, 50}));
    EXPECT_EQ(roster.Record(kPlayer).Affinity[kWoman], Changed(80, {50}));
    EXPECT_EQ(roster.Record(kPlayer).PartyLink, kPartyLeader);
    EXPECT_EQ(roster.Record(kWoman).PartyLink, kPlayer);
    EXPECT_EQ(roster.Record(kWoman).Lodging, LodgingTown);
    EXPECT_EQ(roster.Record(kWoman).Activity, ActivityIdle);
    EXPECT_TRUE(Logged("ShowMessage(結婚|恭喜你結婚了！)"));
    // The party before the change stands left of the bar and the new one right of it: 4 alone,
    // then 4 with 11.
    EXPECT_TRUE(Logged("ReassignStatusWindows(4,-1,-1,-1,-1,-1|4,11,-1,-1,-1,-1)"));
}

TEST_F(LoveTest, AWeddingThePlayerCannotPayForIsSkippedAndTheMarriageStands)
{
    // One short of the price. The second answer below is still yes, so it is the purse that stops
    // the wedding.
    AddPlayer(0).Gold = 999;
    Add(kWoman, 1);
    Like(kWoman, kPlayer, 80);
    Answer({true, true});
    roster.Marry(kPlayer, kWoman, 0);
    EXPECT_TRUE(Logged("ShowNotEnoughMoney"));
    EXPECT_EQ(roster.Record(kPlayer).Gold, 999);
    EXPECT_EQ(roster.Record(kWoman).Affinity[kPlayer], Changed(80, {50}));
    EXPECT_EQ(roster.Record(kWoman).Spouse, kPlayer);
}

TEST_F(LoveTest, WithAFullPartyTheSpouseWaitsAtHomeOrWithoutAHouseInTown)
{
    for (bool house : {true, false}) {
        AddPlayer(0);
        // Five followers and the player make six, the most a party holds, so the spouse finds no
        // place.
        for (int follower = 20; follower < 25; ++follower) {
            Add(follower, 0);
            Follow(follower, kPlayer);
        }
        if (house) GiveHouse(kPlayer, 1);
        CharRecord& wife = Add(kWoman, 1);
        // She starts out busy and lodged elsewhere, so that both can be seen to change. The 12
        // days stay in the record even though the activity they belonged to is over.
        wife.Activity = ActivityTravelling;
        wife.ActivityDays = 12;
        wife.Lodging = LodgingTavern;
        Answer({true, false});
        roster.Marry(kPlayer, kWoman, 1);
        EXPECT_EQ(wife.Spouse, kPlayer);
        EXPECT_EQ(wife.PartyLink, -1);
        EXPECT_EQ(wife.Lodging, house ? LodgingPlayerHouse : LodgingTown) << house;
        EXPECT_EQ(wife.Activity, house ? ActivityAtHome : ActivityIdle) << house;
        EXPECT_EQ(wife.ActivityDays, 12);
        EXPECT_EQ(roster.CountPartyMembers(kPlayer), 6);
    }
}

TEST_F(LoveTest, AFollowerInAFullPartyMarryingThePlayerStaysInIt)
{
    AddPlayer(0);
    for (int follower = 20; follower < 25; ++follower) {
        // 24 is the bride and already one of the six, so marrying her needs no free place.
        Add(follower, follower == 24 ? 1 : 0);
        Follow(follower, kPlayer);
    }
    Answer({true, false});
    roster.Marry(kPlayer, 24, 1);
    EXPECT_EQ(roster.Record(24).PartyLink, kPlayer);
    EXPECT_EQ(roster.Record(24).Spouse, kPlayer);
}

// --- Two adventurers marry ---

TEST_F(LoveTest, TwoAdventurersMakeAPartyOfTheirOwnAndLeaveNoFollowerBehind)
{
    AddPlayer(0);
    Add(kMan, 0);
    Add(kWoman, 1);
    Add(30, 0);
    Follow(30, kMan);  // he leads a party of his own
    Add(31, 0);
    Follow(kWoman, 31);  // she follows another leader
    roster.Marry(kMan, kWoman, 1);
    EXPECT_EQ(roster.Record(kMan).PartyLink, kPartyLeader);
    EXPECT_EQ(roster.Record(kWoman).PartyLink, kMan);
    // Both old parties dissolve: 30 loses his leader, and 31, left without a follower, stops being
    // a leader.
    EXPECT_EQ(roster.Record(30).PartyLink, -1);
    EXPECT_EQ(roster.Record(31).PartyLink, -1);
    EXPECT_EQ(roster.Record(kMan).Spouse, kWoman);
    EXPECT_EQ(roster.Record(kWoman).Spouse, kMan);
    // One entry and no message, as the player takes no part in this wedding. Searching back from
    // position 0 tests just the beginning of the entry, so the listed members don't matter.
    EXPECT_TRUE(CallLog().size() == 1 && CallLog()[0].rfind("ReassignStatusWindows(", 0) == 0);
}

struct FollowerCase {
    const char* what;
    int partySize;       // the player's party, the follower included
    // Whether kWoman leads 40; otherwise she follows 40.
    bool otherLeads;
    std::vector<bool> answers;
    int followerLink;    // kMan is the player's follower, kWoman the other
    int otherLink;
};

TEST_F(LoveTest, ThePlayersFollowerMarryingIntoAnotherParty)
{
    // He leaves the player in the first and third cases, but the lead differs: with a full party
    // she leads and he follows her, after a refusal he leads and she follows him. The answer is
    // asked for only when there is room and she isn't a leader herself.
    const FollowerCase cases[] = {
        {"the party is full: he leaves with her", 6, false, {}, kWoman, kPartyLeader},
        {"she may join", 3, false, {true}, kPlayer, kPlayer},
        {"she may not join: he leaves with her", 3, false, {false}, kPartyLeader, kMan},
        {"she leads a party: nothing changes", 3, true, {}, kPlayer, kPartyLeader},
    };
    for (const FollowerCase& c : cases) {
        // The followers of the full party still link to the player, so without this they would
        // fill the party of three in the next case.
        for (int i = 20; i < 24; ++i)
            roster.Record(i).Id = -1;  // the last case's followers are gone
        AddPlayer(0);
        Add(kMan, 0);
        Follow(kMan, kPlayer);
        // The player and kMan are already two of the party, so a size of 6 adds four more, 20 to
        // 23.
        for (int i = 0; i < c.partySize - 2; ++i) {
            Add(20 + i, 0);
            Follow(20 + i, kPlayer);
        }
        Add(kWoman, 1);
        Add(40, 0);
        if (c.otherLeads)
            Follow(40, kWoman);
        else
            Follow(kWoman, 40);
        Answer(c.answers);
        CallLog().clear();
        // The player's follower is passed second, so the roster has to notice him there and not
        // just as the one who proposes.
        roster.Marry(kWoman, kMan, 1);
        EXPECT_EQ(roster.Record(kMan).PartyLink, c.followerLink) << c.what;
        EXPECT_EQ(roster.Record(kWoman).PartyLink, c.otherLink) << c.what;
        EXPECT_EQ(roster.Record(kMan).Spouse, kWoman) << c.what;
    }
    // The lines of the last full party's case, by the follower's sex.
    AddPlayer(0);
    Add(kMan, 0);
    Follow(kMan, kPlayer);
    for (int i = 0; i < 4; ++i) {
        Add(20 + i, 0);
        Follow(20 + i, kPlayer);
    }
    Add(kWoman, 1);
    Add(40, 0);
    Follow(kWoman, 40);
    CallLog().clear();
    roster.Marry(kWoman, kMan, 1);
    // Names are read back from the records because the farewell contains hers and the notice
    // contains his.
    const std::string woman = roster.GetName(kWoman).GetString();
    const std::string man = roster.GetName(kMan).GetString();
    EXPECT_TRUE(Logged(Says(kMan, ("突然這樣很抱歉，這次決定跟" + woman + "小姐結婚，然後和她一起去探險。").c_str())));
    EXPECT_TRUE(Logged(Says(kMan, "請讓我中途脫離團隊吧，多謝照顧。")));
    EXPECT_TRUE(Logged("ShowMessage(確定|" + man + "脫離團隊了。)"));
}

// --- Two of the same sex ---

TEST_F(LoveTest, ASuitorOfTheSameSexAcceptedTwiceIsLovedButNotMarried)
{
    AddPlayer(0);
    Add(20, 1);
    Follow(20, kPlayer);
    Like(20, kPlayer, 80);
    Add(kMan, 0);
    Like(kMan, kPlayer, 80);
    // The first yes accepts his love, and the second answers the question whether the player means
    // it.
    Answer({true, true});
    roster.SameSexCourtship(kPlayer, kMan, 0);
    EXPECT_TRUE(SaidOneOf(kMan, resources::LoveConfessionLines[0]));
    EXPECT_TRUE(SaidOneOf(kMan, resources::LoveAcceptedLines[0]));
    EXPECT_TRUE(Logged("AskYesNo(對方是同性。真心的嗎？)"));
    // The woman in the player's party resents it and loses 40, while the suitor gains 60. Neither
    // man gets a spouse.
    EXPECT_EQ(roster.Record(20).Affinity[kPlayer], Changed(80, {-40}));
    EXPECT_EQ(roster.Record(kMan).Affinity[kPlayer], Changed(80, {60}));
    EXPECT_EQ(roster.Record(kMan).Spouse, -1);
    EXPECT_EQ(roster.Record(kPlayer).Spouse, -1);

    for (const std::vector<bool>& answers : {std::vector<bool>{false}, std::vector<bool>{true, false}}) {
        // A no to the first question and a no to the second end alike. The loss here falls on the
        // player's own affinity for the suitor, so that has to be set again before each pass.
        Like(kPlayer, kMan, 80);
        Answer(answers);
        CallLog().clear();
        roster.SameSexCourtship(kPlayer, kMan, 0);
        EXPECT_TRUE(SaidOneOf(kMan, resources::LoveDeclinedLines[0]));
        EXPECT_EQ(roster.Record(kPlayer).Affinity[kMan], Changed(80, {-40}));
    }

    // Nothing unless the first is the player.
    CallLog().clear();
    roster.SameSexCourtship(kMan, 20, 1);
    EXPECT_TRUE(CallLog().empty());
}

// --- Whom an adventurer courts ---

TEST_F(LoveTest, TheBelovedIsTheBestByThePreference)
{
    CharRecord& chooser = Add(kMan, 0, 30);
    chooser.PartnerPreference = 6;
    Add(20, 1, 40);
    Add(21, 1, 33);  // closest in age
    Add(22, 1, 27);  // as close, but liked less
    Add(23, 0, 30);  // a man he likes, the same age
    Like(kMan, 21, 50);
    Like(kMan, 22, 40);
    Like(kMan, 23, 99);
    // 21 and 22 are both three years from 30, so affinity settles it, 50 against 40, and 51 for 22
    // then turns it round. 20 is ten years away, and 23 is ruled out by his sex.
    EXPECT_EQ(roster.PickBeloved(kMan), 21);
    Like(kMan, 22, 51);
    EXPECT_EQ(roster.PickBeloved(kMan), 22);

    chooser.PartnerPreference = 7;
    EXPECT_EQ(roster.PickBeloved(kMan), 23);
    // 23 is the one man among the four, and an affinity of 0 is too low to court him, so nobody is
    // left.
    Like(kMan, 23, 0);
    EXPECT_EQ(roster.PickBeloved(kMan), -1);

    chooser.PartnerPreference = 1;
    roster.Record(20).Gold = roster.Record(21).Gold = 500;
    roster.Record(22).Gold = 0;
    Like(kMan, 20, 60);
    EXPECT_EQ(roster.PickBeloved(kMan), 20);  // equal gold: the better liked

    // Nobody married, busy, a child or family; an unknown preference, none.
    roster.Record(20).Spouse = 40;
    // Each of the three women is kept out by a rule of her own: 20 is married, 21 is training and
    // 22 is 15.
    roster.Record(21).Activity = ActivityTraining;
    roster.Record(22).Age = 15;
    chooser.PartnerPreference = 0;
    EXPECT_EQ(roster.PickBeloved(kMan), -1);
    roster.Record(22).Age = 30;
    roster.Record(22).Father = kMan;
    EXPECT_EQ(roster.PickBeloved(kMan), -1);
    roster.Record(22).Father = -1;
    // Without the family link 22 is chosen, so the link alone had kept her out.
    EXPECT_EQ(roster.PickBeloved(kMan), 22);
    chooser.PartnerPreference = 8;
    EXPECT_EQ(roster.PickBeloved(kMan), -1);
}

TEST_F(LoveTest, AnAdventurerInLoveWithAHouseProposesAndMarries)
{
    for (bool house : {false, true}) {
        Add(35, 0);
        Add(36, 1);
        Like(35, 36, 95);
        Like(36, 35, 95);
        if (house) GiveHouse(35, 0);
        // Turns come 25 slots apart, so 35 courts on day 10 and 36 does not. Another slot or day
        // has to keep the two in step, or the suitor here does nothing.
        world.Date.DayCount = 10;  // 10, 35, 60, ... court today
        bool married = false;
        // Courting depends on draws, so up to 200 seeds are tried and the first wedding ends the
        // loop. Without a house the suitor has to fail with all of them.
        for (uint32_t seed = 1; seed <= 200 && !married; ++seed) {
            SeedRandom(seed);
            roster.RunNpcCourtship();
            married = roster.Record(35).Spouse == 36;
        }
        EXPECT_EQ(married, house);
        if (!married) continue;
        EXPECT_EQ(roster.Record(36).Spouse, 35);
        EXPECT_EQ(roster.Record(35).PartyLink, kPartyLeader);
        EXPECT_EQ(roster.Record(36).PartyLink, 35);
    }
}

TEST_F(LoveTest, AnAdventurerInLoveProposesToThePlayerInTown)
{
    AddPlayer(1);
    Add(35, 0);
    Like(35, kPlayer, 95);
    GiveHouse(35, 0);
    world.Date.DayCount = 10;
    // The yes accepts him and the no declines the paid wedding.
    Answer({true, false});
    for (uint32_t seed = 1; seed <= 200 && roster.Record(kPlayer).Spouse == -1; ++seed) {
        SeedRandom(seed);
        roster.RunNpcCourtship();
    }
    EXPECT_TRUE(Logged("ShowMessage(確定|有人向我求婚。)"));
    EXPECT_TRUE(SaidOneOf(35, resources::ProposalToPlayerLines[0]));
    EXPECT_EQ(roster.Record(kPlayer).Spouse, 35);
    EXPECT_EQ(roster.Record(35).Spouse, kPlayer);
    // He proposed, but the player keeps the lead and he joins as a follower.
    EXPECT_EQ(roster.Record(35).PartyLink, kPlayer);
}

// --- Divorce ---

TEST_F(LoveTest, ADivorcedSpouseLeavesThePartyAndTravelsForSixtyDays)
{
    AddPlayer(0);
    Add(kWoman, 1);
    Follow(kWoman, kPlayer);
    roster.Record(kPlayer).Spouse = kWoman;
    roster.Record(kWoman).Spouse = kPlayer;
    // Gives her a place in the formation, so that the loop at the end can show that the divorce
    // takes her out of it.
    roster.Formation[4] = kWoman;
    roster.Divorce(kPlayer, kWoman);
    const CharRecord& wife = roster.Record(kWoman);
    EXPECT_EQ(roster.Record(kPlayer).Spouse, -1);
    EXPECT_EQ(wife.Spouse, -1);
    EXPECT_EQ(wife.PartyLink, -1);
    // She was the one follower, so the player is no longer a leader either.
    EXPECT_EQ(roster.Record(kPlayer).PartyLink, -1);
    EXPECT_EQ(wife.Lodging, LodgingTown);
    EXPECT_EQ(wife.Activity, ActivityTravelling);
    EXPECT_EQ(wife.ActivityDays, 60);
    // The test doesn't fix where she travels, so it checks the range alone.
    EXPECT_GE(wife.Destination, 0);
    EXPECT_LE(wife.Destination, 16);
    for (int cell : roster.Formation)
        EXPECT_NE(cell, kWoman);
    EXPECT_TRUE(Logged("ReassignStatusWindows(4,11,-1,-1,-1,-1|4,-1,-1,-1,-1,-1)"));
}

// --- The day's questions ---

// A question inside the day finds the game busy, so the heartbeat's step
// can't start another day within it; the game is free again after.
TEST_F(LoveTest, TheGameIsBusyWhileADayRuns)
{
    // Neither 0 nor 1, so the checks below fail if the hook didn't reach its end.
    int busyInside = -1;
    int busyAfterAStep = -1;
    // Runs in the middle of the day, when the town manager is called, and tries to move the game
    // on by a step and by a tick. It holds references to the locals of this test, so it is removed
    // right after DayTick.
    testing_support::CallHook() = [&](const std::string& call) {
        if (call != "CTownManager::OnDayPassed") return;
        busyInside = test.game.m_bBusy;
        test.game.Step(1);  // a step that ran would leave the game free
        test.game.OnTick();
        busyAfterAStep = test.game.m_bBusy;
    };
    world.DayTick(0);
    testing_support::CallHook() = nullptr;
    EXPECT_EQ(busyInside, 1);
    EXPECT_EQ(busyAfterAStep, 1);
    EXPECT_EQ(test.game.m_bBusy, 0);
}

}  // namespace
