#include "platform/text_layout.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

using namespace platform;

namespace {

std::vector<std::string> Lines(const char* text, int maxWidth, unsigned format, int fontHeight = 16)
{
    const int length = static_cast<int>(std::strlen(text));
    std::vector<std::string> out;
    for (const TextLine& line : BreakTextLines(text, length, fontHeight, maxWidth, format))
        out.emplace_back(text + line.start, static_cast<size_t>(line.length));
    return out;
}

}  // namespace

TEST(TextLayout, CellWidthsCountBytes)
{
    EXPECT_EQ(TextWidth("ab", 2, 16), 16);
    EXPECT_EQ(TextWidth("中文", 4, 16), 32);
    EXPECT_EQ(TextWidth("中a", 3, 12), 18);
    // A trail byte that looks like '\\' belongs to its character.
    EXPECT_EQ(TextWidth("許", 2, 14), 14);
}

TEST(TextLayout, WordBreakAtSpacesAndBetweenDoubleByteCharacters)
{
    struct Case {
        const char* text;
        int width;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        // Spaces: the break drops the spaces at it.
        {"aaa bbb ccc", 64, {"aaa bbb", "ccc"}},
        {"aaa    bbb", 32, {"aaa", "bbb"}},
        // Any two double-byte characters may be parted.
        {"中文中文中文", 48, {"中文中", "文中文"}},
        // Single-byte text next to double-byte text is kept with it...
        {"中ab中", 40, {"中ab", "中"}},
        // ...and breaks at the last opportunity before it.
        {"中文abc", 48, {"中", "文abc"}},
        // A word longer than the line is cut where it overflows.
        {"abcdefghij", 32, {"abcd", "efgh", "ij"}},
        // Line feeds end lines; an empty paragraph is an empty line.
        {"ab\ncd\r\n\nef", 200, {"ab", "cd", "", "ef"}},
        // Everything fits: one line.
        {"中文 ab", 200, {"中文 ab"}},
    };
    for (const Case& c : cases) EXPECT_EQ(Lines(c.text, c.width, DT_WORDBREAK), c.lines) << c.text;
}

TEST(TextLayout, SingleLineKeepsEverythingAndNoWordBreakOnlyLineFeeds)
{
    EXPECT_EQ(Lines("ab\ncd", 8, DT_SINGLELINE | DT_WORDBREAK), (std::vector<std::string>{"ab\ncd"}));
    EXPECT_EQ(Lines("abcdef gh\nij", 8, DT_LEFT), (std::vector<std::string>{"abcdef gh", "ij"}));
}
