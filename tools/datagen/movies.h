// The game's movies, written with our own encoder (avi_writer.h) into the
// run folder's avi/: the prologue "avi/OPENING.avi", the world's beginning in
// five pictures with their captions, and the ending roll "avi/sroll.avi",
// the story's close and the credits scrolling up over the night.
#pragma once

#include "tools/datagen/picture_files.h"

namespace datagen {

void WriteMovies(Output& out);

}  // namespace datagen
