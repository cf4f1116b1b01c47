// Logical palettes (the HPALETTE of the Windows drawing layer).
#pragma once

#include <cstddef>
#include <vector>

#include "platform/gdi_types.h"

namespace platform {

class CPalette {
public:
    // A palette of count entries (at most 256; the palette version is 0x300).
    bool CreatePalette(const PALETTEENTRY* entries, int count);
    void DeleteObject() { m_entries.clear(); }
    bool IsCreated() const { return !m_entries.empty(); }

    int GetEntryCount() const { return static_cast<int>(m_entries.size()); }
    // Copies up to count entries from start; the number copied.
    int GetPaletteEntries(int start, int count, PALETTEENTRY* out) const;
    const PALETTEENTRY& GetEntry(int index) const { return m_entries[static_cast<size_t>(index)]; }

private:
    std::vector<PALETTEENTRY> m_entries;
};

// The stock default palette: the 20 static colours of the system.
const CPalette& GetDefaultPalette();

}  // namespace platform
