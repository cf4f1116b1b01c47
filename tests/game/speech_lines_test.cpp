// The roster's speech tables: every line fits its field, the picks stay in
// the speaker's half, one line of each table as it must read, and a
// companion leaving speaks from its own sex's lines.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>

#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/speech_pick.h"
#include "resources/love_speech_lines.h"
#include "resources/roster_speech_lines.h"
#include "tests/game/roster_fixture.h"
#include "tests/support/call_log.h"

namespace {

using namespace resources;

// Every line of a table, whatever its bands, fits the field with its zero.
void CheckFits(const char* line, size_t field, const char* table)
{
    // A null line ends only this call, before strlen could read it; the calling loop goes on with
    // the next line.
    ASSERT_NE(line, nullptr) << table;
    EXPECT_GT(std::strlen(line), 0u) << table;
    // The length is in bytes and must stay below the field size to leave room for the zero: a 128
    // byte field takes at most 127, which is 63 two-byte characters. A %A counts as the two bytes
    // written.
    EXPECT_LT(std::strlen(line), field) << table << ": " << line;
}
template <size_t N>
void CheckFits(const char* const (&lines)[N], size_t field, const char* table)
{
    for (const char* line : lines)
        CheckFits(line, field, table);
}
// Peels off one dimension per call until a row is a plain array of strings, which the overload
// above takes as the closer match. That overload has to stay declared before this one, since
// argument-dependent lookup finds nothing for arrays of char pointers.
template <typename Row, size_t N>
void CheckFits(const Row (&rows)[N], size_t field, const char* table)
{
    for (const Row& row : rows)
        CheckFits(row, field, table);
}

TEST(SpeechTables, EveryLineFitsItsField)
{
    CheckFits(ProposalAcceptLines, 128, "ProposalAcceptLines");
    CheckFits(WeddingRefusedLines, 128, "WeddingRefusedLines");
    CheckFits(ProposalToPlayerLines, 128, "ProposalToPlayerLines");
    CheckFits(ProposalDeclinedLines, 128, "ProposalDeclinedLines");
    CheckFits(LoveConfessionLines, 128, "LoveConfessionLines");
    CheckFits(LoveAcceptedLines, 128, "LoveAcceptedLines");
    CheckFits(LoveDeclinedLines, 128, "LoveDeclinedLines");
    CheckFits(ProposalTooCloseLines, 128, "ProposalTooCloseLines");
    CheckFits(ProposalRefusalLines, 128, "ProposalRefusalLines");
    CheckFits(TalkJailbreakLines, 128, "TalkJailbreakLines");
    CheckFits(TalkFugitiveLines, 128, "TalkFugitiveLines");
    CheckFits(TalkClientLines, 128, "TalkClientLines");
    CheckFits(TalkOnRequestLines, 128, "TalkOnRequestLines");
    CheckFits(TalkRescuedLines, 128, "TalkRescuedLines");
    CheckFits(TalkTrainingLines, 128, "TalkTrainingLines");
    CheckFits(TalkLeaderLines, 128, "TalkLeaderLines");
    CheckFits(TalkFollowerLines, 256, "TalkFollowerLines");
    // The parts of this table are checked one by one because the third has a 256 byte field and
    // the first two have 128. RecruitAcceptLines is split for the same reason.
    CheckFits(TalkCompanionLines[0], 128, "TalkCompanionLines");
    CheckFits(TalkCompanionLines[1], 128, "TalkCompanionLines");
    CheckFits(TalkCompanionLines[2], 256, "TalkCompanionLines");
    CheckFits(TalkAdviceLines, 256, "TalkAdviceLines");
    CheckFits(ShopkeeperLines, 128, "ShopkeeperLines");
    CheckFits(RecruitBusyLines, 128, "RecruitBusyLines");
    CheckFits(RecruitRefusalLines, 128, "RecruitRefusalLines");
    CheckFits(RecruitAcceptLines[0], 128, "RecruitAcceptLines");
    CheckFits(RecruitAcceptLines[1], 128, "RecruitAcceptLines");
    CheckFits(RecruitAcceptLines[2], 128, "RecruitAcceptLines");
    CheckFits(RecruitAcceptLines[3], 256, "RecruitAcceptLines");
    CheckFits(CompanionLeavingLines, 128, "CompanionLeavingLines");
}

struct KnownLine {
    const char* line;
    const char* expected;
};

TEST(SpeechTables, OneLineOfEachTableReadsAsWritten)
{
    // Full indexes are used, so a row inserted, dropped or swapped ahead of a known line shows up
    // as the wrong text.
    const KnownLine known[] = {
        {ProposalAcceptLines[1][20], "好高興!讓我們共同創造幸福美滿的家庭吧!"},
        {WeddingRefusedLines[0][19], "我再也不要見到你這女人的臉，馬上給我消失。"},
        {ProposalToPlayerLines[1][0], "請跟我結婚，你會討厭向你求婚的女人嗎？"},
        {ProposalDeclinedLines[1][3], "啊！我該如何是好呢...。"},
        {LoveConfessionLines[0][4], "求求你，請接受我的愛，我是真心的．．．。"},
        {LoveAcceptedLines[1][2], "啊，太美妙了，我們的愛是永恒的。"},
        {LoveDeclinedLines[0][1], "是嗎．．．。不過我是真心誠意的，只要你明白這點就夠了。"},
        {ProposalTooCloseLines[1][2], " 結婚這檔事，不是不能隨便跟不親近的人亂講嗎？"},
        {ProposalRefusalLines[8][1][1], "討，討厭！好髒哦!!不要靠近我!!!"},
        {ProposalRefusalLines[2][0][3], "如果是住在那種可以在裏面跑來跑去的大房子的人就好了。"},
        {TalkJailbreakLines[1][3], "真謝謝你大力相助"},
        {TalkFugitiveLines[1][3], "不管怎樣快逃呀！"},
        {TalkClientLines[1][3], "我提出的請求，會是誰來接受呢。"},
        {TalkOnRequestLines[0][0], "現在正受託辦事中。"},
        {TalkRescuedLines[1][3], "獲救了，太棒了。"},
        {TalkTrainingLines[0][0], "訓練到一半。"},
        {TalkLeaderLines[1][6], "一熟悉時不能單獨去探險。去找好伙伴吧。"},
        {TalkFollowerLines[2][1][0], "%A真是個棒透了。跟著那傢伙沒問題啦。。"},
        {TalkCompanionLines[0][1][0], "．．．．．．"},
        {TalkAdviceLines[1][10], "送貨到家的委託雖是件小事，但超過期限的話可就糟糕了，要多注意唷。"},
        {ShopkeeperLines[5], "我眼睛可沒瞎啊!!你這無賴!!"},
        {RecruitBusyLines[1][4], "現在很忙的!連說話的時間都沒有呢。"},
        {RecruitRefusalLines[1][0][4], "就算再怎麼熟也沒辦法接受你的請求，去找別人吧。"},
        {RecruitAcceptLines[3][1][4], "我很樂意接受。我對你的感覺依然沒變呢。"},
        {CompanionLeavingLines[2], "很抱歉，我已經不想和你去探險了，我決定和其他人一起行動。"},
    };
    // This compares text with text and passes in any encoding that both sides share, so the
    // escaped bytes after the loop are what pin the code page.
    for (const KnownLine& k : known)
        EXPECT_STREQ(k.line, k.expected);
    // The bytes themselves, code page 950.
    EXPECT_STREQ(ProposalRefusalLines[7][1][3],
                 "\xB3\xD2\xB1\x7A\xB6\x4F\xA4\xDF\xA1\x41\xA7\xDA\xA1\x41\xB3\x6F\xAD\xD3\xA1\x44\xA1\x44\xA1\x44");
}

TEST(SpeechTables, APickStaysInTheSpeakersHalf)
{
    EXPECT_EQ(SpeechSex(0), 0);
    EXPECT_EQ(SpeechSex(1), 1);
    EXPECT_EQ(SpeechSex(7), 0);  // a damaged value speaks the men's lines
    // A fixed seed makes the draws repeat from run to run. With 2000 draws for 21 lines, about 95
    // each if even, a line never seen points at the range of the pick and not at bad luck.
    SeedRandom(3);
    bool seen[21] = {};
    for (int draw = 0; draw < 2000; ++draw) {
        const char* line = AnyLine(ProposalAcceptLines[1]);
        int found = -1;
        // Pointers are compared, not text, and the last match wins. Lines in this half therefore
        // need different texts, as equal literals may share one address and the earlier entry
        // would never be marked.
        for (int i = 0; i < 21; ++i)
            found = ProposalAcceptLines[1][i] == line ? i : found;
        ASSERT_NE(found, -1) << "a line from outside the women's half";
        seen[found] = true;
    }
    for (int i = 0; i < 21; ++i)
        EXPECT_TRUE(seen[i]) << "line " << i << " is never picked";
}

// A woman walking out on the player speaks one of the two women's lines.
TEST_F(RosterTest, ACompanionLeavingSpeaksFromItsOwnSexsLines)
{
    for (int sex : {0, 1}) {
        Add(0).PartyLink = kPartyLeader;
        roster.PlayerIndex = 0;
        CharRecord& follower = Add(5);
        follower.Sex = sex;
        follower.PartyLink = 0;
        follower.Affinity[0] = 10;
        bool left = false;
        // Leaving depends on chance, so up to 50 seeds are tried and the loop ends at the first
        // one that makes the follower go.
        for (uint32_t seed = 1; seed <= 50 && !left; ++seed) {
            SeedRandom(seed);
            // Clearing before each try leaves only the successful try in the log, so its first
            // entry can be read below.
            testing_support::CallLog().clear();
            left = roster.MaybeLeaveParty(5);
        }
        // Stops the test if no seed worked, because the log would then hold no farewell to look
        // for.
        ASSERT_TRUE(left);
        int spoken = -1;
        for (int i = 0; i < 4; ++i) {
            // The spoken line has to be the first call logged, ahead of anything else that leaving
            // records.
            if (testing_support::CallLog().front() == std::string("ShowMessage(|") + CompanionLeavingLines[i] + ")")
                spoken = i;
        }
        ASSERT_NE(spoken, -1);
        EXPECT_EQ(spoken / 2, sex) << "line " << spoken;
    }
}

}  // namespace
