// The texts of the game's small windows, drawn onto their surfaces: with a
// grey shadow one pixel to the right, or twice for a bold look.
#pragma once

#include "platform/cstring.h"
#include "platform/dc.h"
#include "platform/gdi_types.h"

class CDibSurface;

// The device context of the surface, ready for texts: the surface takes the
// current palette's colours, the game palette is selected and the
// background is transparent.
platform::CDC& PrepareWindowTexts(CDibSurface& surface);
// In grey at x + 1, then in black at x.
void DrawShadowedText(platform::CDC& dc, int x, int y, const CString& text);
// In the colour at x + 1 and again at x.
void DrawBoldText(platform::CDC& dc, int x, int y, const CString& text, platform::COLORREF colour);
