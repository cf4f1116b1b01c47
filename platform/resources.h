// The program's binary resources (bitmaps, raw data), found by numeric id.
// Each program installs its own table once at start, as its string table.
#pragma once

#include <cstddef>

namespace platform {

enum class ResourceType {
    Bitmap,  // RT_BITMAP: a packed device-independent bitmap
    RcData,  // RT_RCDATA: raw bytes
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
