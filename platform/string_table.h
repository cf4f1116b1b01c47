// The program's string table: texts looked up by numeric id. Each program
// installs its own table (resources/) once at start; tests install the game's.
#pragma once

#include <cstddef>

namespace platform {

struct StringTableEntry {
    unsigned id;
    const char* text;  // code page 950
};

// entries must be sorted by id and live as long as the program.
void InstallStringTable(const StringTableEntry* entries, size_t count);

// The text with this id, or null when the table has none.
const char* FindString(unsigned id);

}  // namespace platform
