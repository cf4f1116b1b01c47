// The header of a saved game: the template every save starts from, and the
// kind of system that wrote it.
#pragma once

#include "game/save_file_layout.h"

namespace platform {
class CFile;
}

// The header of a save on this system: magic, format, constant, title and
// notice, and the running system's version fields (the description empty).
SaveHeader MakeSaveHeader();

// Whether the header was written on the same kind of system as the running
// one (Windows 4 or later, Win32s); the window layout is kept only then.
bool IsSameSystemKind(const SaveHeader& header);

// The header at the start of an open file, read from its start; false
// (without a box) when the file is shorter than a header or can't be read.
bool ReadSaveHeader(platform::CFile& file, SaveHeader& out);

// Whether the header is one this system writes: magic, format and constant.
bool IsCurrentSaveHeader(const SaveHeader& header);
