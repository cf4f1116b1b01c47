// Dialog units of a font, converted to pixels or back.
#pragma once

#include "platform/geometry.h"

// The font of the face at the point size gives the units: its average
// character width ((width of "A".."Z" "a".."z" + 26) / 52) and its height
// plus external leading. x times width / 4 and y times height / 8 to
// pixels (rounded), or the inverse; returns the converted y.
int DialogUnitsToPixels(const char* face, int points, int x, int y, platform::SIZE* out, bool toPixels);
