// The program's binary resources (bitmaps, raw data, icons, cursors), found
// by numeric id.
// Each program installs its own table once at start, as its string table.
#pragma once

#include <cstddef>

namespace platform {

enum class ResourceType {
    Bitmap,  // RT_BITMAP: a packed device-independent bitmap
    RcData,  // RT_RCDATA: raw bytes
    Icon,    // a packed 8-bit bitmap whose colour index 0 is transparent
    Cursor,  // the hot spot (x, y: 16-bit numbers), then a bitmap as Icon
};

struct ResourceEntry {
    unsigned id;
    ResourceType type;
    const void* data;
    size_t size;
};

// entries must live as long as the program; null with 0 removes the table.
void InstallResources(const ResourceEntry* entries, size_t count);

// The bytes of a resource, with their count in size; null when there is none.
const void* FindResource(unsigned id, ResourceType type, size_t* size);

}  // namespace platform
