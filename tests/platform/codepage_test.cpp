/*
 * Converts text between code page 950, UTF-16 and UTF-8 and compares the bytes. The whole
 * double-byte range is walked both ways, then single cases cover user-defined areas, shared
 * characters and malformed input.
 */
#include <gtest/gtest.h>

#include <ios>
#include <string>

#include "platform/codepage.h"

using namespace platform;

// Other tests compare such literals with converted bytes, so they depend on this compiler setting.
TEST(Charset, NarrowLiteralsAreCodePage950)
{
    EXPECT_EQ(std::string("警告"), std::string("\xC4\xB5\xA7\x69"));
}

TEST(Codepage, EveryPairRoundTrips)
{
    int characters = 0;
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            // Trail bytes run from 40 to 7E and A1 to FE, 157 for each of 126 lead bytes: 19,782
            // pairs.
            if (trail > 0x7E && trail < 0xA1) continue;
            const std::string pair{static_cast<char>(lead), static_cast<char>(trail)};
            const std::u16string wide = Cp950ToUtf16(pair);
            ASSERT_EQ(wide.size(), 1u);
            // U+FFFD marks a pair without a character, which is left out of the count.
            if (wide[0] == 0xFFFD) continue;
            ++characters;
            const std::string back = Utf16ToCp950(wide);
            // Ten pairs share their character with another pair and come back as that one.
            if (back != pair) {
                EXPECT_EQ(Cp950ToUtf16(back), wide) << std::hex << lead << ' ' << trail;
                continue;
            }
            EXPECT_EQ(back, pair);
        }
    }
    // 13,752 standard characters and 6,217 user-defined ones.
    EXPECT_EQ(characters, 13752 - 249 + 6217);
}

TEST(Codepage, UserDefinedAreasMapToPrivateUseAsWindowsDoes)
{
    // The areas follow one another: leads FA to FE hold 5 x 157 = 785 (0x311) pairs, so 8E40 comes
    // next at E000 + 311 = E311.
    struct Case {
        const char* bytes;
        char16_t unicode;
    } cases[] = {
        {"\xFA\x40", 0xE000}, {"\x8E\x40", 0xE311}, {"\x81\x40", 0xEEB8},
        {"\x81\x42", 0xEEBA}, {"\xC6\xA1", 0xF6B1}, {"\xC8\xFE", 0xF848},
    };
    for (const Case& c : cases) {
        const std::u16string wide = Cp950ToUtf16(std::string(c.bytes));
        ASSERT_EQ(wide.size(), 1u) << c.bytes;
        EXPECT_EQ(wide[0], c.unicode);
        EXPECT_EQ(Utf16ToCp950(wide), c.bytes);
    }
}

TEST(Codepage, SharedCharactersConvertBackToThePreferredPair)
{
    EXPECT_EQ(Utf16ToCp950(Cp950ToUtf16(std::string("\xA2\xCC"))), "\xA4\x51");  // 十
    EXPECT_EQ(Utf16ToCp950(Cp950ToUtf16(std::string("\xF9\xF9"))), "\xA2\xA4");  // ═
}

TEST(Codepage, ConversionNeverFails)
{
    // Single bytes without a character survive; a lone lead byte leaves the
    // byte after it alone; Unicode without a pair becomes '?'.
    EXPECT_EQ(Utf16ToCp950(Cp950ToUtf16(std::string("\x80\xFF"))), "\x80\xFF");
    // The literal is split because the hex escape would otherwise take the A as another digit.
    EXPECT_EQ(Cp950ToUtf16(std::string("\xA4\x0A" "A")), std::u16string(u"\xFFFD\nA"));
    EXPECT_EQ(Cp950ToUtf16(std::string("A\xA4")), std::u16string(u"A\xFFFD"));
    // The surrogate pair counts as one character and gives one '?', not two.
    EXPECT_EQ(Utf16ToCp950(u"\x0E01x\xD83D\xDE00"), "?x?");
}

TEST(Codepage, Utf8RoundTrip)
{
    const std::string big5 = "王小明 Lv.3\x81\x42";
    const std::string utf8 = Cp950ToUtf8(big5);
    EXPECT_EQ(utf8.substr(0, 9), "\xE7\x8E\x8B\xE5\xB0\x8F\xE6\x98\x8E");  // 王小明 in UTF-8
    EXPECT_EQ(Utf8ToCp950(utf8), big5);
    // The sequence cut off after two bytes gives a single '?'.
    EXPECT_EQ(Utf8ToCp950("\xFF" "a\xE4\xB8"), "?a?");
}
