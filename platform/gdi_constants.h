// What the drawing layer assumes of the display and of its fonts, in one
// place. The program lays its texts out in pixels and in units of the system
// font, so nothing here is read from the machine it runs on.
#pragma once

namespace platform {

// The display is deeper than 8 bits per pixel (GetDeviceCaps BITSPIXEL): a
// palette takes all its entries from the colours it is made from.
constexpr int kDisplayBitsPerPixel = 32;
// Pixels per logical inch (GetDeviceCaps LOGPIXELSX and LOGPIXELSY).
constexpr int kLogPixels = 96;

// Every font is a cell font: a single-byte character is half the font's
// height wide, a double-byte character as wide as the font is high. Every
// face the program asks for ("細明體 & 新細明體(TrueType)", the system font) is
// drawn with the installed Ming face, without anti-aliasing.
constexpr const char* kInstalledMingFamily = "AR PL UMing TW";  // Qt's family name
constexpr int HalfWidthAdvance(int fontHeight) { return fontHeight / 2; }
constexpr int FullWidthAdvance(int fontHeight) { return fontHeight; }
constexpr int FontDescent(int fontHeight) { return fontHeight / 8; }
constexpr int FontAscent(int fontHeight) { return fontHeight - FontDescent(fontHeight); }

// The stock system font: an 8 x 16 cell. Sizes given in its units (1/16 of
// its character width, 1/32 of its height) and dialog units follow from it.
constexpr int kSystemFontHeight = 16;
constexpr int kSystemFontCharWidth = HalfWidthAdvance(kSystemFontHeight);

}  // namespace platform
