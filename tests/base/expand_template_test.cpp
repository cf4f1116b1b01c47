#include <gtest/gtest.h>

#include <string>

#include "base/expand_template.h"

TEST(ExpandTemplate, FillsNumbersAndTexts)
{
    TemplateValue values[kTemplateValueCount] = {};
    values[0].number = 120;
    values[1].number = -7;
    values[9].number = 42;
    values[10].text = "王小明";
    values[35].text = "Z";
    char out[128];
    struct Case {
        const char* pattern;
        const char* expected;
    } cases[] = {
        {"%A %0", "王小明 120"},
        {"%1G", "-7G"},
        {"%9%2", "420"},  // the last number, and one left at 0
        {"%Z!", "Z!"},
        {"a%%b%ac", "abc"},  // "%%" and a small letter insert nothing
        {"end%", "end"},     // a trailing percent sign is dropped
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(std::string(ExpandTemplate(c.pattern, out, values)), c.expected) << c.pattern;
    }
}
