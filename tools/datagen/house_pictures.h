// The player's house inside, behind the icons of its storage and exhibit
// (435-437 by house size, town palette): two, three or four shelves, one a
// row of sixteen icons, in a poor, an ordinary and a luxurious room.
#pragma once

#include "tools/datagen/indexed_image.h"
#include "tools/datagen/picture_files.h"

namespace datagen {

IndexedImage HousePicture(int size);
void WriteHousePictures(Output& out);

}  // namespace datagen
