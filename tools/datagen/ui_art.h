// The interface look shared by the frame, the window backgrounds and the
// icon sheets: parchment panels in dark wood frames with gold trim, drawn
// with the interface ramps that every palette holds alike.
#pragma once

#include <cstdint>

#include <QColor>
#include <QImage>
#include <QRect>

#include "tools/datagen/art_painter.h"
#include "tools/datagen/indexed_image.h"
#include "tools/datagen/palettes.h"

class ArtPainter;

namespace datagen {

// A transparent canvas in premultiplied ARGB32, the generator's only paint
// target (see straight_colour.h).
QImage Canvas(int width, int height);
// The colour of a shared palette entry.
QColor Ui(int index);
// A repeatable pseudo-random number of a pixel.
uint32_t Noise(int x, int y, uint32_t seed);

// Parchment with a faint grain, darker towards its edges.
void Parchment(QImage& image, const QRect& rect, uint32_t seed);
// A wooden frame of the given width around the inside of rect, with gold
// trim, and rivets at its corners.
void WoodFrame(ArtPainter& painter, const QRect& rect, int width);
// A sunken field: a darker edge above and left, a light one below and right.
void Inset(ArtPainter& painter, const QRect& rect, const QColor& fill);
// The band behind a window's caption line.
void CaptionBand(ArtPainter& painter, const QRect& rect);
// A small gold diamond ornament centred at x, y.
void Ornament(ArtPainter& painter, int x, int y, int size);

// The picture's painting turned into interface indexes (no index 0).
IndexedImage ToInterface(const QImage& image, int dither = 10);

// Code page 950 text in the game's cell font, in one palette index; bold
// draws it twice one pixel apart. Returns the width in pixels.
int DrawLabel(IndexedImage& image, int x, int y, const char* text, uint8_t index, int fontHeight = 14, bool bold = false);
int LabelWidth(const char* text, int fontHeight = 14);
// The label with a light shadow one pixel right and below, as engraved.
void DrawEngraved(IndexedImage& image, int x, int y, const char* text, int fontHeight = 14);

// Index shorthands of the interface ramps.
inline uint8_t Grey(int step) { return static_cast<uint8_t>(kGrey + step); }
inline uint8_t Paper(int step) { return static_cast<uint8_t>(kParchment + step); }
inline uint8_t GoldIx(int step) { return static_cast<uint8_t>(kGold + step); }

}  // namespace datagen
