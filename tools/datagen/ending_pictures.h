// The pictures of a life's end and the world's end (530-546, 624 x 336, the
// picture window's whole surface) and their overlays (550-558, index 0
// transparent). Each ending's pictures share one palette, loaded with its
// first picture, so that the overlays and the pictures dissolved over it
// show in their own colours: the death and the world's end with the
// darkness overlays, the retirement and the old age with the scroll, and
// each kingdom's and the god's ending with its second picture.
#pragma once

#include "tools/datagen/picture_files.h"

namespace datagen {

void WriteEndingPictures(Output& out);

}  // namespace datagen
