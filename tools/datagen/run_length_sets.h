// Run-length sprite sets (the TIL files of the dungeon view): frames of
// palette indexes, index 0 transparent, encoded row by row and compressed.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/datagen/indexed_image.h"
#include "tools/datagen/picture_files.h"

namespace datagen {

// The set's bytes: the frame offset table, then each frame's rows.
std::vector<uint8_t> RunLengthSet(const std::vector<IndexedImage>& frames);

// Writes the set under the file that string id names, compressed.
void WriteRunLengthSet(Output& out, unsigned stringId, const std::vector<IndexedImage>& frames);

}  // namespace datagen
