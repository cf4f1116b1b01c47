/*
 * Copies a pattern byte by byte, putting a number or text from the value table in place of each
 * percent sign and its selector.
 */
#include "base/expand_template.h"

#include <cstdio>
#include <cstring>

char* ExpandTemplate(const char* pattern, char* output, const TemplateValue values[kTemplateValueCount])
{
    char* out = output;
    for (const char* p = pattern; *p; ++p) {
        if (*p != '%') {
            *out++ = *p;
            continue;
        }
        const char selector = *++p;
        // Without this stop the loop's increment would step past the terminator.
        if (selector == '\0') break;
        if (selector >= '0' && selector <= '9') {
            out += std::sprintf(out, "%d", static_cast<int>(values[selector - '0'].number));
        } else if (selector >= 'A' && selector <= 'Z') {
            // 'C' reads entry 10 + 2 = 12; a null text inserts nothing.
            const char* text = values[10 + (selector - 'A')].text;
            if (text) {
                const size_t n = std::strlen(text);
                std::memcpy(out, text, n);
                out += n;
            }
        }
    }
    *out = '\0';
    return output;
}
