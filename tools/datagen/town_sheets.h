// The town view's sheets: per nation the two ground sheets (128 frames of
// 48 x 144), the five house sheets (32 variants of 48 x 64, kind 0 the
// largest) and the building sheet (64 frames); the four special sheets of
// decor shared by every nation. All 8 frames to a row, town palette.
#pragma once

#include <vector>

#include "tools/datagen/indexed_image.h"
#include "tools/datagen/picture_files.h"

namespace datagen {

IndexedImage HouseFrame(int nation, int kind, int variant);
IndexedImage BuildingFrame(int nation, int frame);
IndexedImage SpecialFrame(int group, int variant);
IndexedImage GroundFrame(int nation, int sheet, int frame);
// Frames laid out 8 to a row.
IndexedImage SheetOf(const std::vector<IndexedImage>& frames);
void WriteTownSheets(Output& out);

}  // namespace datagen
