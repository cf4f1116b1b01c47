/*
 * Holds a palette as its own copy of the caller's entries, and builds one shared default palette
 * from a fixed table of colours.
 */
#include "platform/palette.h"

#include <algorithm>

namespace platform {

namespace {

// The 20 static colours of the system.
const PALETTEENTRY kStaticColours[20] = {
    {0, 0, 0, 0},       {128, 0, 0, 0},     {0, 128, 0, 0},     {128, 128, 0, 0},   {0, 0, 128, 0},
    {128, 0, 128, 0},   {0, 128, 128, 0},   {192, 192, 192, 0}, {192, 220, 192, 0}, {166, 202, 240, 0},
    {255, 251, 240, 0}, {160, 160, 164, 0}, {128, 128, 128, 0}, {255, 0, 0, 0},     {0, 255, 0, 0},
    {255, 255, 0, 0},   {0, 0, 255, 0},     {255, 0, 255, 0},   {0, 255, 255, 0},   {255, 255, 255, 0},
};

}  // namespace

bool CPalette::CreatePalette(const PALETTEENTRY* entries, int count)
{
    // A refused call keeps the entries the palette already had.
    if (!entries || count <= 0 || count > 256) return false;
    m_entries.assign(entries, entries + count);
    return true;
}

int CPalette::GetPaletteEntries(int start, int count, PALETTEENTRY* out) const
{
    const int available = GetEntryCount() - start;
    // A range that runs past the end is cut short: with 20 entries, start 15 and count 10 copy 5,
    // while start 25 leaves -5 available and copies none.
    const int n = std::max(0, std::min(count, available));
    for (int i = 0; i < n; ++i) out[i] = m_entries[static_cast<size_t>(start + i)];
    return n;
}

const CPalette& GetDefaultPalette()
{
    // Built on the first call; later calls return the same object.
    static const CPalette palette = [] {
        CPalette p;
        p.CreatePalette(kStaticColours, 20);
        return p;
    }();
    return palette;
}

}  // namespace platform
