/*
 * Keeps a pointer to the installed table, not a copy, and searches it from the front, so the first
 * of two equal entries wins.
 */
#include "platform/resources.h"

namespace platform {

namespace {
const ResourceEntry* g_entries = nullptr;
size_t g_count = 0;
}  // namespace

void InstallResources(const ResourceEntry* entries, size_t count)
{
    g_entries = entries;
    // A null table gets the count 0, so the search never reads through it.
    g_count = entries ? count : 0;
}

const void* FindResource(unsigned id, ResourceType type, size_t* size)
{
    for (size_t i = 0; i < g_count; ++i) {
        if (g_entries[i].id == id && g_entries[i].type == type) {
            *size = g_entries[i].size;
            return g_entries[i].data;
        }
    }
    *size = 0;
    return nullptr;
}

}  // namespace platform
