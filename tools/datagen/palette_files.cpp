#include "tools/datagen/palette_files.h"

namespace datagen {

namespace {

// The palette's colour table is what the game reads; the pixels show it as
// 16 x 16 swatches of 8 x 8 pixels, index order row by row.
IndexedImage Swatches()
{
    IndexedImage image(128, 128);
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x) image.At(x, y) = static_cast<uint8_t>((y / 8) * 16 + x / 8);
    return image;
}

}  // namespace

void WritePaletteFiles(Output& out)
{
    out.WritePicture(208, Swatches(), ScenePalette(Scene::City));
    out.WritePicture(209, Swatches(), ScenePalette(Scene::Map));
    out.WritePicture(210, Swatches(), ScenePalette(Scene::Dungeon));
    out.WritePicture(388, Swatches(), ScenePalette(Scene::Battle));
}

}  // namespace datagen
