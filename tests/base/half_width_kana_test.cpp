#include <gtest/gtest.h>

#include "base/half_width_kana.h"
#include "platform/cstring.h"

TEST(ToHalfWidthKana, Conversions)
{
    struct Case {
        const char* input;
        const char* expected;
    } cases[] = {
        {"王小明", "王小明"},                      // Big5 pairs are not in the table
        {"王小明x", "王小明"},                     // an odd last byte is dropped
        {"王 小明", "王"},                         // the pair " \xA4" starts with a space
        {"\x83\x41\x83\x93", "\xB1\xDD"},          // アン
        {"\x83\x4B", "\xB6\xA1\xA9"},              // ガ: ｶ and the voicing mark
        {"\x83\x94", "\xB3\xA1\xA9"},              // ヴ
        {"\x83\x70\x81\x5B", "\xCA\xA1\x43\xB0"},  // パー
        {"\x83\x41\x20\x20\x83\x41", "\xB1"},      // a pair starting with a space ends the text
    };
    for (const Case& c : cases) {
        CString text(c.input);
        ToHalfWidthKana(text);
        EXPECT_EQ(text, c.expected) << c.input;
    }
}
