/*
 * Exercises the string class on code page 950 text, where one character may take two bytes.
 * Lengths and positions count bytes, while searches and case changes must respect whole pairs.
 */
#include <gtest/gtest.h>

#include "platform/cstring.h"

TEST(CString, LengthsCountBytes)
{
    CString name("王小明");
    EXPECT_EQ(name.GetLength(), 6);
    CString line;
    line.Format("%-15s\t%6dG", "短劍", 120);
    // The name takes 4 bytes, so the field of 15 adds 11 spaces.
    EXPECT_EQ(line, CString("短劍           \t   120G"));
}

TEST(CString, SearchesSkipTrailBytes)
{
    // 許 is 0xB3 0x5C: its trail byte looks like a backslash.
    CString path("res\\\xB3\x5C\\a.bmh");
    EXPECT_EQ(path.Find('\\'), 3);
    // Positions 4 and 5 are the pair, so the search passes the 5C at 5 and stops at 6.
    EXPECT_EQ(path.Find('\\', 4), 6);
    EXPECT_EQ(path.ReverseFind('\\'), 6);
    EXPECT_EQ(path.Find("\\a"), 6);
    CString word("\xA5\x61z");  // 檢? a pair whose trail byte is 'a'
    word.MakeUpper();
    EXPECT_EQ(word, CString("\xA5\x61Z"));
}

TEST(CString, PiecesAndEdits)
{
    CString s("abcdef");
    EXPECT_EQ(s.Left(2), "ab");
    EXPECT_EQ(s.Mid(4), "ef");
    EXPECT_EQ(s.Mid(1, 2), "bc");
    // Counts and starts beyond the end are cut to the string.
    EXPECT_EQ(s.Right(10), "abcdef");
    EXPECT_EQ(s.Mid(9), "");
    EXPECT_EQ(s.Replace("cd", "X"), 1);
    EXPECT_EQ(s, "abXef");
    s.Insert(0, "[");
    s.Delete(1, 2);
    EXPECT_EQ(s, "[Xef");
    CString padded("  x y \t");
    EXPECT_EQ(padded.TrimLeft().TrimRight(), "x y");
    EXPECT_EQ(CString("VG95").CompareNoCase("vg95"), 0);
    EXPECT_NE(CString("\xA5\x41").CompareNoCase("\xA5\x61"), 0);  // trail bytes keep their case
}

TEST(CString, LoadStringFromTheTable)
{
    CString text;
    EXPECT_TRUE(text.LoadString(32770));
    EXPECT_EQ(text, "警告");
    EXPECT_FALSE(text.LoadString(1));
    // A failed load clears the text loaded before.
    EXPECT_TRUE(text.IsEmpty());
}

TEST(CString, BufferAccess)
{
    CString s;
    char* buffer = s.GetBuffer(16);
    buffer[0] = 'h';
    buffer[1] = 'i';
    buffer[2] = '\0';
    // The writes bypass the string, so its length is taken here from the terminating zero.
    s.ReleaseBuffer();
    EXPECT_EQ(s.GetLength(), 2);
    EXPECT_EQ(s, "hi");
}
