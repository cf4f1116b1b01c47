/*
 * Binary search over a table that stays the caller's; before one is installed the range is empty
 * and lookups give null.
 */
#include "platform/string_table.h"

#include <algorithm>

namespace platform {

namespace {
const StringTableEntry* g_entries = nullptr;
size_t g_count = 0;
}  // namespace

void InstallStringTable(const StringTableEntry* entries, size_t count)
{
    g_entries = entries;
    g_count = count;
}

const char* FindString(unsigned id)
{
    const StringTableEntry* end = g_entries + g_count;
    const StringTableEntry* it = std::lower_bound(
        g_entries, end, id, [](const StringTableEntry& e, unsigned key) { return e.id < key; });
    // The search may stop at a larger id, hence the equality test.
    return (it != end && it->id == id) ? it->text : nullptr;
}

}  // namespace platform
