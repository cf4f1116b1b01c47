/*
 * Exercises the text side of the roster: fixed-size fields that cut long input, names split at a
 * space, and titles drawn from a table. The name helpers are static and need no roster; the other
 * roster cases share the fixture's one. TitleTest builds a character whose mask narrows the draw
 * to four titles, then hands titles out so that the choice shrinks. The looped draws are seeded,
 * so a failing seed can be run again.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/title_table.h"
#include "platform/cstring.h"
#include "tests/game/roster_fixture.h"

namespace {

TEST_F(RosterTest, TextFieldsAreCutOnACharacterBoundary)
{
    Add(7);
    // Set before the name, so that reading it back after two overlong names shows that neither
    // spilled into it.
    roster.SetTitle(7, "流浪的");
    roster.SetName(7, "ABCDEFGHIJKLMNOPQ");
    EXPECT_EQ(roster.GetName(7), "ABCDEFGHIJKLMNOP");
    roster.SetName(7, "A一二三四五六七八");  // 17 bytes: the last character would be cut in half
    EXPECT_EQ(roster.GetName(7), "A一二三四五六七");
    // Each Chinese character takes two bytes, so seven of them after the A end at byte 14. Byte 15
    // held the P of the previous name and must be cleared, not keep half a character.
    EXPECT_EQ(roster.Record(7).Name[15], 0);
    CString text;
    roster.GetTitle(text, 7);
    EXPECT_EQ(text, "流浪的");

    roster.SetTitle(7, "裝扮美麗的清秀佳人");  // 18 bytes
    roster.GetTitle(text, 7);
    EXPECT_EQ(text, "裝扮美麗的清秀佳");
    roster.SetFatherName(7, "ABCDEFGHIJKLMNOPQR");
    roster.GetFatherName(text, 7);
    EXPECT_EQ(text, "ABCDEFGHIJKLMNOPQ");
    roster.SetMotherName(7, "瑪莉");
    roster.GetMotherName(text, 7);
    EXPECT_EQ(text, "瑪莉");
}

TEST(NameParts, SplitAndCombineAtTheFirstSpace)
{
    CString out;
    CCharRoster::GetFamilyNamePart(out, "王 小明");
    EXPECT_EQ(out, "王 ");
    CCharRoster::GetGivenNamePart(out, "王 小明");
    EXPECT_EQ(out, "小明");
    CCharRoster::GetFamilyNamePart(out, "小明");
    EXPECT_EQ(out, "");
    CCharRoster::GetGivenNamePart(out, "小明");
    EXPECT_EQ(out, "小明");
    // The family part comes from the first name and the given part from the second; if the first
    // has no family part, the second's is kept.
    CCharRoster::CombineNames(out, "王 大同", "李 小明");
    EXPECT_EQ(out, "王 小明");
    CCharRoster::CombineNames(out, "大同", "李 小明");
    EXPECT_EQ(out, "李 小明");
    CCharRoster::CombineNames(out, "王 大同", "小明");
    EXPECT_EQ(out, "王 小明");
}

TEST_F(RosterTest, FeatureNames)
{
    CString out;
    Add(7).Feature = 51;
    roster.GetFeatureName(out, 7);
    EXPECT_EQ(out, "硬髮");
    roster.Record(7).Feature = 0;
    roster.GetFeatureName(out, 7);
    EXPECT_EQ(out, "沒有");
}

TEST(TitleTable, HasItsRowsAndEnds)
{
    EXPECT_STREQ(TitleTable[0].text, "探險家的");
    EXPECT_EQ(TitleTable[0].mask, 0x0FFF1F);
    EXPECT_STREQ(TitleTable[kTitleRowCount - 1].text, "神的傀儡魔女");
    // Reads one row past the counted ones, so the array must hold kTitleRowCount + 1 rows.
    EXPECT_STREQ(TitleTable[kTitleRowCount].text, "");
}

class TitleTest : public RosterTest {
protected:
    // An evil warrior of level 8 whose strongest value (charisma 85) never
    // passes its threshold and whose points are low: mask 0x28FF11, which
    // only the four dark-warrior titles hold.
    void AddEvilVeteran(int index)
    {
        CharRecord& c = Add(index, 30);
        c.FirstClass = c.SecondClass = ClassWarrior;
        c.Alignment[AlignGood] = 10;
        c.Alignment[AlignEvil] = 90;
        c.Ability[AbilityStrength] = c.Ability[AbilityIntelligence] = c.Ability[AbilityAgility] = 80;
        c.Ability[AbilityCharisma] = 85;
    }
    const std::set<std::string> kDarkWarrior = {"破壞王", "暗黑的戰神", "死神的頂門棍", "黑騎士"};
};

TEST_F(TitleTest, ChosenByMaskAndNeverOneAlreadyBorne)
{
    AddEvilVeteran(20);
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SeedRandom(seed);
        CString title;
        roster.MakeRandomTitle(title, 20);
        EXPECT_EQ(kDarkWarrior.count(title.Bytes()), 1u) << title.Bytes();
    }
    Add(30);
    Add(31);
    // With the title of 20 itself, three of the four are now borne, so each seed must lead to the
    // one left.
    roster.SetTitle(30, "破壞王");
    roster.SetTitle(31, "黑騎士");
    roster.SetTitle(20, "暗黑的戰神");  // its own counts too
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        SeedRandom(seed);
        CString title;
        roster.MakeRandomTitle(title, 20);
        EXPECT_EQ(title, "死神的頂門棍");
    }
    roster.SetTitle(30, "死神的頂門棍");
    CString title;
    roster.MakeRandomTitle(title, 20);  // all borne: the last one tried
    EXPECT_EQ(kDarkWarrior.count(title.Bytes()), 1u);
}

TEST_F(TitleTest, LevelsSixAndSevenGetTheDefault)
{
    AddEvilVeteran(20);
    CharRecord& c = roster.Record(20);
    // Going from 80 to 60 lowers the level from 8 to 6, while charisma stays at 85. No seed is
    // set, so the result must not hang on the draw.
    c.Ability[AbilityStrength] = c.Ability[AbilityIntelligence] = c.Ability[AbilityAgility] = 60;
    c.Alignment[AlignGood] = c.Alignment[AlignEvil] = 50;
    CString title;
    roster.MakeRandomTitle(title, 20);
    EXPECT_EQ(title, "探險家的");
}

}  // namespace
