/*
 * Checks the name lists as data and then the roster's way of drawing from them. A man's name joins
 * a first and a second part, each with its own counter, while a woman's name is one entry with one
 * counter. The counters sit in groups of four per nation, and a draw uses the entry at the counter
 * before moving it on. The tests set counters by hand to reach the ends of the lists quickly.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <string>

#include "platform/cstring.h"
#include "resources/name_lists.h"
#include "tests/game/roster_fixture.h"

namespace {

using namespace resources;

// Every entry fits its field in code page 950 with its zero, holds no space
// and appears once in its list.
void CheckList(const char* const* list, int count, int field, const char* what)
{
    std::set<std::string> seen;
    for (int i = 0; i < count; ++i) {
        const std::string entry = list[i];
        EXPECT_FALSE(entry.empty()) << what << " " << i;
        EXPECT_LT(static_cast<int>(entry.size()), field) << what << " " << i;
        EXPECT_EQ(entry.find(' '), std::string::npos) << what << " " << i;
        EXPECT_TRUE(seen.insert(entry).second) << what << " " << i << " repeats";
        // Steps two bytes at a time to land on the lead byte of each character. The cast matters
        // where char is signed, as a lead byte would then compare as negative.
        for (size_t b = 0; b < entry.size(); b += 2)
            EXPECT_GE(static_cast<unsigned char>(entry[b]), 0x81) << what << " " << i << ": not Big5 characters";
    }
}

TEST(NameLists, EntriesFitTheirFieldsWithoutRepeats)
{
    for (int nation = 0; nation < kNameListNations; ++nation) {
        CheckList(MenFirstParts[nation], kMenFirstCount, kManPartField, "first part");
        CheckList(MenSecondParts[nation], kMenSecondCount, kManPartField, "second part");
        CheckList(WomenNames[nation], kWomenCount, kWomanNameField, "woman");
    }
}

TEST_F(RosterTest, NamesComeRoundInListOrder)
{
    // The two counters start one apart to show that they wrap separately: the first part goes 99,
    // 0, 1 and the second 98, 99, 0.
    roster.NameCounters[4 * 2] = 99;
    roster.NameCounters[4 * 2 + 1] = 98;
    CString name;
    roster.MakeRandomName(name, 2, 0);
    EXPECT_EQ(name, CString(MenFirstParts[2][99]) + MenSecondParts[2][98]);
    roster.MakeRandomName(name, 2, 0);
    EXPECT_EQ(name, CString(MenFirstParts[2][0]) + MenSecondParts[2][99]);  // the 101st reuses the start
    EXPECT_EQ(roster.NameCounters[8], 1);
    EXPECT_EQ(roster.NameCounters[9], 0);

    roster.NameCounters[4 * 3 + 2] = 149;
    roster.MakeRandomName(name, 3, 1);
    EXPECT_EQ(name, WomenNames[3][149]);
    EXPECT_EQ(roster.NameCounters[14], 0);

    // Names for parents have counters of their own, so drawing one must leave the ordinary counter
    // where it was.
    roster.ParentNameCounters[2] = 7;
    const int before = roster.NameCounters[2];
    roster.MakeRandomParentName(name, 0, 1);
    EXPECT_EQ(name, WomenNames[0][7]);
    EXPECT_EQ(roster.ParentNameCounters[2], 8);
    EXPECT_EQ(roster.NameCounters[2], before);
}

TEST_F(RosterTest, CountersOutOfRangeStartTheListAgain)
{
    roster.NameCounters[0] = 5000;
    roster.NameCounters[1] = -3;
    CString name;
    roster.MakeRandomName(name, 0, 0);
    EXPECT_EQ(name, CString(MenFirstParts[0][0]) + MenSecondParts[0][0]);
    // name still holds the previous result, so this also shows that a nation without lists clears
    // it.
    roster.MakeRandomName(name, 4, 0);
    EXPECT_EQ(name, "");
}

TEST_F(RosterTest, EveryManNameFitsTheNameField)
{
    Add(7);
    for (int nation = 0; nation < kNameListNations; ++nation) {
        // A hundred draws take both part lists once round; a name shortened on storing would read
        // back different.
        for (int i = 0; i < 100; ++i) {
            CString name;
            roster.MakeRandomName(name, nation, 0);
            roster.SetName(7, name);
            EXPECT_EQ(roster.GetName(7), name);
        }
    }
}

}  // namespace
