// CGraphicsManager: the palettes the game switches between and the registry
// of the surfaces that windows show, so that a palette switch repaints them.
// The program has one, made by the application object at start-up.
#pragma once

#include <cstdint>

#include "base/repaint_target.h"
#include "platform/gdi_types.h"
#include "platform/palette.h"

class CDibSurface;

// One palette slot's colours, in one memory block: the header, then count
// entries of blue, green, red, 0.
struct PaletteBlock {
    int32_t firstIndex;  // always 0
    int32_t count;
    const platform::RGBQUAD* Colours() const { return reinterpret_cast<const platform::RGBQUAD*>(this + 1); }
};
static_assert(sizeof(PaletteBlock) == 8, "a palette block's header is two ints");

// A palette from a colour table (blue, green, red, reserved per entry) of
// count entries, each PC_NOCOLLAPSE. On our display, deeper than 8 bits,
// every entry comes from the table.
bool CreatePaletteFromColors(platform::CPalette& palette, const platform::RGBQUAD* colours, int count);

class CGraphicsManager {
public:
    static constexpr int kSurfaceSlots = 20;
    static constexpr int kPaletteSlots = 8;

    // Empty lists; slot 0 holds the grey ramp and is current.
    CGraphicsManager();
    ~CGraphicsManager();
    CGraphicsManager(const CGraphicsManager&) = delete;
    CGraphicsManager& operator=(const CGraphicsManager&) = delete;

    // The program's manager, or null before it is made.
    static CGraphicsManager* Instance();

    // A blank surface registered in the first free slot; null when all 20 are used.
    CDibSurface* CreateSurface(int width, int height, RepaintTarget* owner);
    // Deletes the surface (listed or not) and frees its slot; 1 when it was listed.
    int DeleteSurface(CDibSurface* surface);
    void DeleteAllSurfaces();
    void ResetSurfaceSlots();

    // Fills a palette slot: source 0 the grey ramp, otherwise the colour table
    // of the picture named by string source (or resource source). A picture
    // that can't be loaded leaves the grey ramp in the slot. Returns 1.
    int LoadPalette(unsigned source, int slot, bool sourceIsStringId);
    // Makes the slot current, rebuilds the game palette and repaints every
    // registered surface's window.
    void SetCurrentPalette(int slot);
    const PaletteBlock* GetCurrentPalette() const { return m_palettes[m_currentSlot]; }
    int GetCurrentSlot() const { return m_currentSlot; }
    // The game palette built from the current slot.
    const platform::CPalette* GetGamePalette() const { return &m_gamePalette; }
    void RepaintAllSurfaces();

    // The main frame's palette state: 1 while the application is in the
    // foreground; surfaces then select the game palette as a foreground palette.
    int GetPaletteState() const { return m_paletteState; }
    void SetPaletteState(int state) { m_paletteState = state; }

    int GetDisplayBitsPerPixel() const { return m_bitsPerPixel; }
    // Version facts noted at construction: the version word, whether the
    // major version is 4 or more (windows then have 3-D edges), and whether
    // the program is Win32 running on 16-bit Windows.
    uint32_t GetWindowsVersion() const { return m_version; }
    bool IsWindows4OrLater() const { return (m_version & 0xFF) >= 4; }
    bool IsWin32sOn16Bit() const { return (m_version & 0x80000000u) && (m_version & 0xFF) < 4; }

private:
    void FillSlot(int slot, const platform::RGBQUAD* colours, int count);

    CDibSurface* m_surfaces[kSurfaceSlots] = {};
    RepaintTarget* m_owners[kSurfaceSlots] = {};
    PaletteBlock* m_palettes[kPaletteSlots] = {};
    int m_currentSlot = 0;
    platform::CPalette m_gamePalette;
    int m_bitsPerPixel;
    uint32_t m_version;
    int m_paletteState = 1;
};
