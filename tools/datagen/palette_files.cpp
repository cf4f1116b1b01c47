#include "tools/datagen/palette_files.h"

#include <cstdint>

#include "resources/data_file_ids.h"
#include "tools/datagen/indexed_image.h"
#include "tools/datagen/palettes.h"
#include "tools/datagen/picture_files.h"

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
    out.WritePicture(IDS_PLT_CITY, Swatches(), ScenePalette(Scene::City));
    out.WritePicture(IDS_PLT_MAP, Swatches(), ScenePalette(Scene::Map));
    out.WritePicture(IDS_PLT_DUNG, Swatches(), ScenePalette(Scene::Dungeon));
    out.WritePicture(IDS_PLT_BATT, Swatches(), ScenePalette(Scene::Battle));
}

}  // namespace datagen
