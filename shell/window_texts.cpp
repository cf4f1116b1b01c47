/*
 * Readies a surface's device context, then draws each text twice, one pixel apart; the transparent
 * background set first keeps the second pass from wiping out the first.
 */
#include "shell/window_texts.h"

#include "base/dib_surface.h"
#include "base/graphics_manager.h"
#include "platform/dc.h"

using namespace platform;

CDC& PrepareWindowTexts(CDibSurface& surface)
{
    CDC& dc = surface.GetDC();
    if (CGraphicsManager* graphics = CGraphicsManager::Instance()) {
        surface.TakeCurrentColours();
        dc.SelectPalette(graphics->GetGamePalette(), true);
    }
    dc.SetBkMode(TRANSPARENT);
    return dc;
}

void DrawShadowedText(CDC& dc, int x, int y, const CString& text)
{
    dc.SetTextColor(RGB(90, 90, 90));
    dc.TextOut(x + 1, y, text, text.GetLength());
    // Black comes second so that it covers the grey where the two overlap.
    dc.SetTextColor(PALETTEINDEX(0));
    dc.TextOut(x, y, text, text.GetLength());
}

void DrawBoldText(CDC& dc, int x, int y, const CString& text, COLORREF colour)
{
    dc.SetTextColor(colour);
    dc.TextOut(x + 1, y, text, text.GetLength());
    dc.TextOut(x, y, text, text.GetLength());
}
