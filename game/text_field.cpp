/*
 * Fits text into fixed-width fields by stepping over whole characters, with one length rule behind
 * both cutting and storing.
 */
#include "game/text_field.h"

#include <cstring>

#include "platform/dbcs.h"

int FitTextLength(const char* text, int length, int maxBytes)
{
    int fitted = 0;
    while (fitted < length) {
        const int next = fitted + platform::DbcsCharLength(text, fitted, length);
        // Two double-byte characters with maxBytes 3: next is 2, then 4, so 2 is returned.
        if (next > maxBytes)
            break;
        fitted = next;
    }
    return fitted;
}

CString FitText(const char* text, int maxBytes)
{
    if (!text) return CString();
    return CString(text, FitTextLength(text, static_cast<int>(std::strlen(text)), maxBytes));
}

void StoreTextField(char* field, size_t fieldSize, int maxBytes, const char* text)
{
    const int length = FitTextLength(text, static_cast<int>(std::strlen(text)), maxBytes);
    // Clearing first supplies the terminator and padding; text must therefore not point into
    // field.
    std::memset(field, 0, fieldSize);
    std::memcpy(field, text, static_cast<size_t>(length));
}

CString ReadTextField(const char* field, size_t fieldSize)
{
    return CString(field, static_cast<int>(strnlen(field, fieldSize)));
}
