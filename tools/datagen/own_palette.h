// Palettes of one-off full pictures (the opening picture, later the event
// pictures and endings), whose colour table the game loads into palette
// slot 5: the shared entries stay, the scene entries take the picture's own
// colours, chosen by median cut.
#pragma once

#include <QImage>

#include "tools/datagen/indexed_image.h"
#include "tools/datagen/palettes.h"

namespace datagen {

struct OwnPalettePicture {
    Palette palette;
    IndexedImage image;
};

// The picture's colours fill the scene entries; every pixel then takes the
// nearest entry of the whole palette (index 0 aside), with a light dither.
OwnPalettePicture WithOwnPalette(const QImage& image);

}  // namespace datagen
