// Row loops shared by the surface copies and the sprite blitters. Each has a
// portable form (eight pixels in a 64-bit word) and, on x86-64, a wide form
// in SSE2 registers (64 pixels a round; the keyed copy takes byte-masked
// stores instead where the processor offers them, chosen at run time); the
// plain names pick the wide one where the machine has it. Both give the same
// pixels.
#pragma once

#include <cstdint>

// Copies the bytes of a row that aren't key; the target keeps its bytes where
// the source has key.
void CopyRowKeyedPortable(uint8_t* out, const uint8_t* in, int width, uint8_t key);
// Copies the bytes of a row at the even positions (phase 0) or the odd ones
// (phase 1), counted from the row's start.
void CopyRowCheckeredPortable(uint8_t* out, const uint8_t* in, int width, int phase);

#if defined(__SSE2__)
constexpr bool kHaveWidePixelRows = true;
void CopyRowKeyedWide(uint8_t* out, const uint8_t* in, int width, uint8_t key);
void CopyRowCheckeredWide(uint8_t* out, const uint8_t* in, int width, int phase);
#else
constexpr bool kHaveWidePixelRows = false;
#endif

inline void CopyRowKeyed(uint8_t* out, const uint8_t* in, int width, uint8_t key)
{
#if defined(__SSE2__)
    CopyRowKeyedWide(out, in, width, key);
#else
    CopyRowKeyedPortable(out, in, width, key);
#endif
}

inline void CopyRowCheckered(uint8_t* out, const uint8_t* in, int width, int phase)
{
#if defined(__SSE2__)
    CopyRowCheckeredWide(out, in, width, phase);
#else
    CopyRowCheckeredPortable(out, in, width, phase);
#endif
}

// The source's 0 bytes are transparent.
inline void CopyRowTransparent(uint8_t* out, const uint8_t* in, int width) { CopyRowKeyed(out, in, width, 0); }
