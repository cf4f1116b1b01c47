#include "base/pixel_rows.h"

#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#include <immintrin.h>
#endif

namespace {

constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Full;
constexpr uint64_t kHigh = 0x8080808080808080ull;
constexpr uint64_t kOnes = 0x0101010101010101ull;

// 0xFF in each byte of word that isn't 0, 0 elsewhere.
uint64_t NonZeroBytes(uint64_t word)
{
    const uint64_t high = (((word & kLow7) + kLow7) | word) & kHigh;
    return (high >> 7) * 0xFF;
}

// The target's bytes where mask is 0, the source's where it is 0xFF.
void Blend8(uint8_t* out, const uint8_t* in, uint64_t mask)
{
    uint64_t s;
    uint64_t d;
    std::memcpy(&s, in, 8);
    std::memcpy(&d, out, 8);
    d = (d & ~mask) | (s & mask);
    std::memcpy(out, &d, 8);
}

// 16 bytes of 0xFF at the copied positions of a checkered row, whatever
// the byte order of the machine's words.
struct CheckerMask {
    explicit CheckerMask(int phase)
    {
        for (int i = 0; i < 16; ++i) bytes[i] = (i & 1) == (phase & 1) ? 0xFF : 0;
    }
    uint8_t bytes[16];
};

}  // namespace

void CopyRowKeyedPortable(uint8_t* out, const uint8_t* in, int width, uint8_t key)
{
    const uint64_t keys = kOnes * key;
    int x = 0;
    for (; x + 8 <= width; x += 8) {
        uint64_t s;
        std::memcpy(&s, in + x, 8);
        Blend8(out + x, in + x, NonZeroBytes(s ^ keys));
    }
    for (; x < width; ++x)
        if (in[x] != key) out[x] = in[x];
}

void CopyRowCheckeredPortable(uint8_t* out, const uint8_t* in, int width, int phase)
{
    const CheckerMask pattern(phase);
    uint64_t mask;
    std::memcpy(&mask, pattern.bytes, 8);
    int x = 0;
    for (; x + 8 <= width; x += 8) Blend8(out + x, in + x, mask);
    for (; x < width; ++x)
        if ((x & 1) == (phase & 1)) out[x] = in[x];
}

#if defined(__SSE2__)

namespace {

__m128i Load(const uint8_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
void Store(uint8_t* p, __m128i v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }

// The target's bytes where keep is 0xFF, the source's elsewhere.
__m128i Keep(__m128i keep, __m128i target, __m128i source)
{
    return _mm_or_si128(_mm_and_si128(keep, target), _mm_andnot_si128(keep, source));
}

// Key 0: the source is 0 wherever the target stays, so an or suffices.
int CopyTransparentWide(uint8_t* out, const uint8_t* in, int width)
{
    const __m128i zero = _mm_setzero_si128();
    int x = 0;
    for (; x + 64 <= width; x += 64) {
        const __m128i s0 = Load(in + x), s1 = Load(in + x + 16), s2 = Load(in + x + 32), s3 = Load(in + x + 48);
        const __m128i d0 = Load(out + x), d1 = Load(out + x + 16), d2 = Load(out + x + 32), d3 = Load(out + x + 48);
        Store(out + x, _mm_or_si128(_mm_and_si128(_mm_cmpeq_epi8(s0, zero), d0), s0));
        Store(out + x + 16, _mm_or_si128(_mm_and_si128(_mm_cmpeq_epi8(s1, zero), d1), s1));
        Store(out + x + 32, _mm_or_si128(_mm_and_si128(_mm_cmpeq_epi8(s2, zero), d2), s2));
        Store(out + x + 48, _mm_or_si128(_mm_and_si128(_mm_cmpeq_epi8(s3, zero), d3), s3));
    }
    return x;
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define VG95_MASKED_ROWS 1
// With byte-masked stores the target is never read: only the source's bytes
// that aren't key are written, 64 a round, the row's end under a shorter mask.
__attribute__((target("avx512f,avx512bw"))) void CopyRowKeyedMasked(uint8_t* out, const uint8_t* in, int width,
                                                                     uint8_t key)
{
    const __m512i keys = _mm512_set1_epi8(static_cast<char>(key));
    int x = 0;
    for (; x + 64 <= width; x += 64) {
        const __m512i s = _mm512_loadu_si512(in + x);
        _mm512_mask_storeu_epi8(out + x, _mm512_cmpneq_epi8_mask(s, keys), s);
    }
    if (x < width) {
        const __mmask64 rest = (~0ull) >> (64 - (width - x));
        const __m512i s = _mm512_maskz_loadu_epi8(rest, in + x);
        _mm512_mask_storeu_epi8(out + x, _mm512_mask_cmpneq_epi8_mask(rest, s, keys), s);
    }
}

bool HaveMaskedRows()
{
    static const bool have = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512bw");
    return have;
}
#endif

}  // namespace

void CopyRowKeyedWide(uint8_t* out, const uint8_t* in, int width, uint8_t key)
{
#if defined(VG95_MASKED_ROWS)
    if (width > 0 && HaveMaskedRows()) {
        CopyRowKeyedMasked(out, in, width, key);
        return;
    }
#endif
    const __m128i keys = _mm_set1_epi8(static_cast<char>(key));
    int x = key == 0 ? CopyTransparentWide(out, in, width) : 0;
    for (; x + 64 <= width; x += 64) {
        const __m128i s0 = Load(in + x), s1 = Load(in + x + 16), s2 = Load(in + x + 32), s3 = Load(in + x + 48);
        const __m128i d0 = Load(out + x), d1 = Load(out + x + 16), d2 = Load(out + x + 32), d3 = Load(out + x + 48);
        Store(out + x, Keep(_mm_cmpeq_epi8(s0, keys), d0, s0));
        Store(out + x + 16, Keep(_mm_cmpeq_epi8(s1, keys), d1, s1));
        Store(out + x + 32, Keep(_mm_cmpeq_epi8(s2, keys), d2, s2));
        Store(out + x + 48, Keep(_mm_cmpeq_epi8(s3, keys), d3, s3));
    }
    for (; x + 16 <= width; x += 16) {
        const __m128i s = Load(in + x);
        Store(out + x, Keep(_mm_cmpeq_epi8(s, keys), Load(out + x), s));
    }
    CopyRowKeyedPortable(out + x, in + x, width - x, key);
}

void CopyRowCheckeredWide(uint8_t* out, const uint8_t* in, int width, int phase)
{
    const CheckerMask pattern(phase);
    // keep is 0xFF where the target stays.
    const __m128i keep = _mm_xor_si128(Load(pattern.bytes), _mm_set1_epi8(-1));
    int x = 0;
    for (; x + 64 <= width; x += 64) {
        const __m128i s0 = Load(in + x), s1 = Load(in + x + 16), s2 = Load(in + x + 32), s3 = Load(in + x + 48);
        const __m128i d0 = Load(out + x), d1 = Load(out + x + 16), d2 = Load(out + x + 32), d3 = Load(out + x + 48);
        Store(out + x, Keep(keep, d0, s0));
        Store(out + x + 16, Keep(keep, d1, s1));
        Store(out + x + 32, Keep(keep, d2, s2));
        Store(out + x + 48, Keep(keep, d3, s3));
    }
    for (; x + 16 <= width; x += 16) Store(out + x, Keep(keep, Load(out + x), Load(in + x)));
    // x is even here, so the phase holds for the rest of the row.
    CopyRowCheckeredPortable(out + x, in + x, width - x, phase);
}

#endif
