// Row loops shared by the surface copies and the sprite blitters.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

// Copies the non-zero bytes of a row: a byte mask of the source's zero bytes
// keeps the target's bytes there, 16 (or 8) bytes at a time.
inline void CopyRowTransparent(uint8_t* out, const uint8_t* in, int width)
{
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    for (; x + 16 <= width; x += 16) {
        const __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
        const __m128i keep = _mm_cmpeq_epi8(s, zero);
        const __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(out + x));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(out + x), _mm_or_si128(_mm_and_si128(keep, d), s));
    }
#endif
    constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
    constexpr uint64_t kHigh = 0x8080808080808080ull;
    for (; x + 8 <= width; x += 8) {
        uint64_t s;
        uint64_t d;
        std::memcpy(&s, in + x, 8);
        std::memcpy(&d, out + x, 8);
        // High bit of each byte set where the source byte isn't 0.
        const uint64_t nonZero = (((s & kLow7) + kLow7) | s) & kHigh;
        const uint64_t mask = (nonZero >> 7) * 0xFF;
        d = (d & ~mask) | (s & mask);
        std::memcpy(out + x, &d, 8);
    }
    for (; x < width; ++x)
        if (in[x]) out[x] = in[x];
}
