// Shortening a name for a tab caption: full-width katakana pairs become
// half-width katakana.
#pragma once

#include "platform/cstring.h"

// Takes the text as two-byte pairs: an odd last byte is dropped, a pair that
// starts with a space ends the text, a full-width katakana pair becomes its
// half-width form (voiced ones followed by a voicing mark), others stay.
void ToHalfWidthKana(CString& text);
