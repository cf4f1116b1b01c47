// Small drawing helpers shared by the windows and dialogs: the game palette
// from a colour table, a text label in font units, a gauge bar and the
// transparent copies of one cell of a sprite sheet.
#pragma once

#include "platform/dc.h"
#include "platform/gdi_types.h"
#include "platform/geometry.h"
#include "platform/palette.h"

class CDibSurface;
class CWndSizer;

enum : int {
    LABEL_BOTTOM_LINE = 1,    // a one-pixel line in the window colour along the bottom row
    LABEL_NO_BACKGROUND = 2,  // the rectangle isn't filled first
};

// Draws text in the system font into a rectangle given in the font units of
// the window's sizer (its client size in font units and in pixels), with
// the DrawText format, transparently in the text colour, over the background
// colour unless flag 2 is set.
void DrawTextLabel(platform::CDC& dc, const CWndSizer& sizer, const platform::RECT& rect, const char* text,
                   unsigned format, platform::COLORREF textColour, platform::COLORREF backgroundColour, int flags);

// A bar of value out of maximum in the palette indexes 10-15 of the game
// palette; mode 1 warns in colour 11 at a low value, mode 2 and above shows a
// second value (a limit) beside it.
void DrawGaugeBar(platform::CDC& dc, const platform::RECT& rect, int value, int maximum, int mode, int second);

// Cell n of a sheet of k cells per row, copied to point with index 0
// transparent.
void BlitIconCell(CDibSurface& target, const CDibSurface& sheet, platform::POINT point, int n, int perRow);
void BlitCardCell(CDibSurface& target, const CDibSurface& sheet, platform::POINT point, int n, int set, int perRow);
void BlitSmallCardCell(CDibSurface& target, const CDibSurface& sheet, platform::POINT point, int n, int set, int perRow);
// The sheet's top-left 64 x 72 pixels.
void BlitSymbolPicture(CDibSurface& target, const CDibSurface& sheet, platform::POINT point);
