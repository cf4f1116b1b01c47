// Filling message templates: "%0".."%9" insert the integer entries 0-9,
// "%A".."%Z" the texts of entries 10-35.
#pragma once

#include <cstdint>

union TemplateValue {
    int32_t number;    // entries 0-9
    const char* text;  // entries 10-35, zero-terminated
};

enum { kTemplateValueCount = 36 };

// Writes the filled template to output (zero-terminated) and returns output.
// Any other selector after '%' inserts nothing; a '%' at the very end is
// dropped. The caller's buffer must be large enough.
char* ExpandTemplate(const char* pattern, char* output, const TemplateValue values[kTemplateValueCount]);
