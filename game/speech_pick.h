// Picking a speech line from the tables of lines by sex: the half a character
// speaks from, and any line of a row drawn with the game's generator.
#pragma once

#include "base/random.h"

// The half of a table by sex that a character of this sex speaks from:
// 1 the women's, any other value the men's.
inline int SpeechSex(int sex) { return sex == 1 ? 1 : 0; }

// Any of the row's lines, RandomRange over all of them.
template <int N>
const char* AnyLine(const char* const (&lines)[N])
{
    return lines[RandomRange(0, N - 1)];
}
