/*
 * Keeps palette slots and a list of surfaces with the windows that own them. Loading a palette
 * only fills its slot; the game palette changes when the slot is made current, which rebuilds it
 * and repaints the owners. A slot must therefore be loaded before it is selected, and reloading
 * the current slot needs a new SetCurrentPalette call to show.
 */
#include "base/graphics_manager.h"

#include <algorithm>
#include <cstring>

#include "base/dib.h"
#include "base/dib_surface.h"
#include "base/memory_block.h"
#include "base/repaint_target.h"
#include "platform/gdi_constants.h"
#include "platform/gdi_types.h"
#include "platform/system_version.h"

namespace {
CGraphicsManager* g_instance = nullptr;
}

bool CreatePaletteFromColors(platform::CPalette& palette, const platform::RGBQUAD* colours, int count)
{
    // The entries array below holds 256, so further colours are ignored.
    count = std::min(count, 256);
    if (count <= 0) return false;
    platform::PALETTEENTRY entries[256];
    for (int i = 0; i < count; ++i)
        entries[i] = platform::PALETTEENTRY{colours[i].rgbRed, colours[i].rgbGreen, colours[i].rgbBlue, platform::PC_NOCOLLAPSE};
    return palette.CreatePalette(entries, count);
}

CGraphicsManager::CGraphicsManager()
    : m_bitsPerPixel(platform::kDisplayBitsPerPixel), m_version(platform::GetVersion())
{
    g_instance = this;
    // Slot 0 has to be filled first, because SetCurrentPalette ignores an empty slot.
    LoadPalette(0, 0, true);
    SetCurrentPalette(0);
}

CGraphicsManager::~CGraphicsManager()
{
    // Surfaces were handed a pointer to this manager, so they go while its palettes still exist.
    DeleteAllSurfaces();
    for (PaletteBlock*& block : m_palettes) {
        FreeBlock(block);
        block = nullptr;
    }
    // A manager made later has replaced the pointer and stays registered.
    if (g_instance == this) g_instance = nullptr;
}

CGraphicsManager* CGraphicsManager::Instance() { return g_instance; }

CDibSurface* CGraphicsManager::CreateSurface(int width, int height, RepaintTarget* owner)
{
    for (int i = 0; i < kSurfaceSlots; ++i) {
        if (m_surfaces[i]) continue;
        m_surfaces[i] = new CDibSurface(width, height, this, owner);
        m_owners[i] = owner;
        return m_surfaces[i];
    }
    return nullptr;
}

int CGraphicsManager::DeleteSurface(CDibSurface* surface)
{
    int listed = 0;
    for (int i = 0; i < kSurfaceSlots; ++i) {
        if (surface && m_surfaces[i] == surface) {
            m_surfaces[i] = nullptr;
            m_owners[i] = nullptr;
            listed = 1;
        }
    }
    // Outside the loop, so an unlisted surface is deleted too; null is harmless and returns 0.
    delete surface;
    return listed;
}

void CGraphicsManager::DeleteAllSurfaces()
{
    for (int i = 0; i < kSurfaceSlots; ++i) {
        delete m_surfaces[i];
        m_surfaces[i] = nullptr;
        m_owners[i] = nullptr;
    }
}

// Forgets the surfaces without deleting them, so whoever holds the pointers must still free them;
// DeleteSurface then returns 0 for them.
void CGraphicsManager::ResetSurfaceSlots()
{
    for (int i = 0; i < kSurfaceSlots; ++i) {
        m_surfaces[i] = nullptr;
        m_owners[i] = nullptr;
    }
}

void CGraphicsManager::FillSlot(int slot, const platform::RGBQUAD* colours, int count)
{
    // The old block goes before the copy, so colours must not point into this slot, and pointers
    // from GetCurrentPalette to it become stale.
    FreeBlock(m_palettes[slot]);
    // The header and 256 colours take 8 + 256 * 4 = 1032 bytes.
    auto* block = static_cast<PaletteBlock*>(AllocBlock(sizeof(PaletteBlock) + static_cast<size_t>(count) * 4));
    block->firstIndex = 0;
    block->count = count;
    std::memcpy(block + 1, colours, static_cast<size_t>(count) * 4);
    m_palettes[slot] = block;
}

int CGraphicsManager::LoadPalette(unsigned source, int slot, bool sourceIsStringId)
{
    if (slot < 0 || slot >= kPaletteSlots) return 0;
    void* dib = source != 0 ? LoadDibFromSource(source, sourceIsStringId) : nullptr;
    if (dib) {
        const auto& header = *static_cast<const BITMAPINFOHEADER*>(dib);
        int count = DibColorCount(header);
        if (count == 0) count = 256;
        // Entries the picture doesn't carry stay black.
        platform::RGBQUAD colours[256] = {};
        const int carried = std::min(static_cast<int>(header.biClrUsed), 256);
        std::memcpy(colours, static_cast<const uint8_t*>(dib) + sizeof header, static_cast<size_t>(carried) * 4);
        FillSlot(slot, colours, std::min(count, 256));
        FreeBlock(dib);
        return 1;
    }
    // Reached for source 0 and for a failed load alike, so a valid slot always ends up filled.
    platform::RGBQUAD grey[256];
    for (int i = 0; i < 256; ++i) grey[i] = platform::RGBQUAD{uint8_t(i), uint8_t(i), uint8_t(i), 0};
    FillSlot(slot, grey, 256);
    return 1;
}

void CGraphicsManager::SetCurrentPalette(int slot)
{
    // A refused slot leaves the current one in place, so the current slot is never an empty one.
    if (slot < 0 || slot >= kPaletteSlots || !m_palettes[slot]) return;
    m_currentSlot = slot;
    m_gamePalette.DeleteObject();
    CreatePaletteFromColors(m_gamePalette, m_palettes[slot]->Colours(), m_palettes[slot]->count);
    RepaintAllSurfaces();
}

void CGraphicsManager::RepaintAllSurfaces()
{
    for (int i = 0; i < kSurfaceSlots; ++i) {
        // A surface created without an owner has no window to repaint.
        if (!m_surfaces[i] || !m_owners[i]) continue;
        m_owners[i]->Invalidate(false);
        m_owners[i]->UpdateWindow();
    }
}
