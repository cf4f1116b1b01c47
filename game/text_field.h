// Texts in fixed-width record fields: code page 950, zero-terminated and
// zero-padded, never cut in the middle of a double-byte character.
#pragma once

#include <cstddef>

#include "platform/cstring.h"

// The byte count of the longest start of text (length bytes) that is at most
// maxBytes long and ends on a character boundary.
int FitTextLength(const char* text, int length, int maxBytes);

// The longest start of text (null: none) of at most maxBytes bytes that ends
// on a character boundary.
CString FitText(const char* text, int maxBytes);

// Stores at most maxBytes bytes of text (cut at a character boundary) and
// zero-fills the rest of the field; maxBytes must be below fieldSize.
void StoreTextField(char* field, size_t fieldSize, int maxBytes, const char* text);

// The text of a field, up to its first zero and never past the field's end.
CString ReadTextField(const char* field, size_t fieldSize);
