/*
 * Converts between code page 950, UTF-16 and UTF-8, with UTF-16 as the form in the middle.
 * Decoding reads the pair table directly; encoding looks units up in a reversed table that is
 * built at its first use. Input that cannot be converted gives U+FFFD on the way to Unicode and
 * '?' on the way to code page 950, and the conversion goes on behind it.
 */
#include "platform/codepage.h"

#include <algorithm>
#include <cstdint>
#include <vector>

#include "platform/internal/cp950_table.h"

namespace platform {

namespace {

const char16_t kReplacement = 0xFFFD;
// Windows gives the two single bytes without a character code points of
// their own, so that they survive a round trip.
const char16_t kByte80 = 0x0080;
const char16_t kByteFF = 0xF8F8;

bool IsTrailByte(unsigned char c) { return (c >= 0x40 && c <= 0x7E) || (c >= 0xA1 && c <= 0xFE); }

char16_t PairToUnicode(unsigned char lead, unsigned char trail)
{
    // One row per lead byte and one column per trail byte. The caller has to check the trail with
    // IsTrailByte and handle 0x80 and 0xFF beforehand, as the index is not checked here.
    return kCp950PairTable[(lead - kCp950FirstLead) * kCp950TrailCount + (trail - kCp950FirstTrail)];
}

// The pair of each UTF-16 unit, 0 where code page 950 has none: one flat
// table, quick to fill at the first conversion and to look up.
const std::vector<uint16_t>& UnicodeToPair()
{
    // Built once, on the first call; the 65536 entries let any UTF-16 unit index the table without
    // a range check.
    static const std::vector<uint16_t> map = [] {
        std::vector<uint16_t> m(0x10000, 0);
        const uint16_t* secondaryEnd = kCp950SecondaryPairs + kCp950SecondaryCount;
        for (int lead = 0; lead < kCp950LeadCount; ++lead) {
            for (int trail = 0; trail < kCp950TrailCount; ++trail) {
                const char16_t cp = kCp950PairTable[lead * kCp950TrailCount + trail];
                const auto pair = static_cast<uint16_t>((lead + kCp950FirstLead) << 8 | (trail + kCp950FirstTrail));
                // Several pairs may stand for one character. Those in the secondary list are
                // passed over, as they would otherwise overwrite the pair that encoding is to
                // give. A 0 in the table is a cell without a character.
                if (cp != 0 && std::find(kCp950SecondaryPairs, secondaryEnd, pair) == secondaryEnd) m[cp] = pair;
            }
        }
        return m;
    }();
    return map;
}

void AppendUtf8(std::string& out, char32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        // U+4E2D comes here: 0xE0 | 4, 0x80 | 0x38 and 0x80 | 0x2D give E4 B8 AD.
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

std::u16string Utf8ToUtf16(const std::string& text)
{
    std::u16string out;
    size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        int extra = 0;
        char32_t cp = 0;
        if (c < 0x80) {
            cp = c;
        } else if ((c & 0xE0) == 0xC0) {
            extra = 1;
            cp = c & 0x1F;
        } else if ((c & 0xF0) == 0xE0) {
            extra = 2;
            cp = c & 0x0F;
        } else if ((c & 0xF8) == 0xF0) {
            extra = 3;
            cp = c & 0x07;
        } else {
            // A continuation byte without a lead, or a byte from 0xF8 up, is replaced on its own.
            out += kReplacement;
            ++i;
            continue;
        }
        size_t j = i + 1;
        // Stops at the end of the text, after the bytes the lead announced or at a byte that is no
        // continuation; j then tells whether the sequence was complete.
        for (; j < text.size() && j <= i + static_cast<size_t>(extra); ++j) {
            const auto d = static_cast<unsigned char>(text[j]);
            if ((d & 0xC0) != 0x80) break;
            cp = cp << 6 | (d & 0x3F);
        }
        if (j != i + 1 + static_cast<size_t>(extra)) {
            out += kReplacement;
            // Goes on at the byte that broke the sequence, so it is not lost: E4 41 gives U+FFFD
            // and then 'A'.
            i = j;
            continue;
        }
        i = j;
        if (cp >= 0x10000) {
            // U+1F600 becomes 0xF600 here and is written as D83D DE00.
            cp -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (cp >> 10));
            out += static_cast<char16_t>(0xDC00 + (cp & 0x3FF));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}


std::u16string Cp950ToUtf16(const char* text, size_t length)
{
    std::u16string out;
    // A byte gives at most one unit, so this is enough.
    out.reserve(length);
    size_t i = 0;
    while (i < length) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c < 0x80) {
            out += static_cast<char16_t>(c);
            ++i;
        } else if (c == 0x80) {
            out += kByte80;
            ++i;
        } else if (c == 0xFF) {
            out += kByteFF;
            ++i;
        } else if (i + 1 < length && IsTrailByte(static_cast<unsigned char>(text[i + 1]))) {
            const char16_t cp = PairToUnicode(c, static_cast<unsigned char>(text[i + 1]));
            // An empty cell uses up both bytes and gives a single replacement.
            out += cp ? cp : kReplacement;
            i += 2;
        } else {
            // A lead byte without a trail byte: the next byte stands on its own.
            out += kReplacement;
            ++i;
        }
    }
    return out;
}

std::u16string Cp950ToUtf16(const std::string& text) { return Cp950ToUtf16(text.data(), text.size()); }

std::string Utf16ToCp950(const std::u16string& text)
{
    std::string out;
    out.reserve(text.size() * 2);
    const auto& map = UnicodeToPair();
    for (size_t i = 0; i < text.size(); ++i) {
        const char16_t cp = text[i];
        // The two single-byte code points are tested ahead of the table, so that they become one
        // byte again.
        if (cp < 0x80 || cp == kByte80) {
            out += static_cast<char>(cp);
        } else if (cp == kByteFF) {
            out += static_cast<char>(0xFF);
        } else if (const uint16_t pair = map[cp]; pair != 0) {
            out += static_cast<char>(pair >> 8);
            out += static_cast<char>(pair & 0xFF);
        } else {
            // No character in code page 950; a surrogate pair counts as one.
            if (cp >= 0xD800 && cp < 0xDC00 && i + 1 < text.size()) ++i;
            out += '?';
        }
    }
    return out;
}

std::string Cp950ToUtf8(const char* text, size_t length)
{
    const std::u16string wide = Cp950ToUtf16(text, length);
    std::string out;
    // A UTF-16 unit takes at most three bytes in UTF-8.
    out.reserve(wide.size() * 3);
    for (size_t i = 0; i < wide.size(); ++i) {
        // The pair table holds one 16-bit unit per pair, so units are encoded one by one without
        // joining surrogates.
        AppendUtf8(out, wide[i]);
    }
    return out;
}

std::string Cp950ToUtf8(const std::string& text) { return Cp950ToUtf8(text.data(), text.size()); }

std::string Utf8ToCp950(const std::string& text) { return Utf16ToCp950(Utf8ToUtf16(text)); }

}  // namespace platform
