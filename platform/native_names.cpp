#include "platform/native_names.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <utility>

#include "platform/codepage.h"

namespace platform {

namespace {

constexpr unsigned kFirstStandInLead = 0xFA;
constexpr uint16_t kFirstStandIn = 0xFEFE;

bool IsTrailByte(unsigned char c) { return (c >= 0x40 && c <= 0x7E) || (c >= 0xA1 && c <= 0xFE); }
bool IsLeadByte(unsigned char c) { return c >= 0x81 && c <= 0xFE; }
bool InStandInArea(uint16_t pair) { return (pair >> 8) >= kFirstStandInLead && IsTrailByte(pair & 0xFF); }

// The pair before pair in code order, or 0 below the area.
uint16_t PairBefore(uint16_t pair)
{
    unsigned lead = pair >> 8;
    unsigned trail = pair & 0xFF;
    if (trail == 0xA1) {
        trail = 0x7E;
    } else if (trail == 0x40) {
        --lead;
        trail = 0xFE;
    } else {
        --trail;
    }
    return lead < kFirstStandInLead ? 0 : static_cast<uint16_t>(lead << 8 | trail);
}

// The stand-ins given so far in this run, both ways, and the pairs of the
// area that a name held as its own character (a private-use one), which no
// stand-in may take.
struct StandIns {
    std::mutex lock;
    std::map<std::string, uint16_t> byBytes;
    std::map<uint16_t, std::string> byPair;
    std::set<uint16_t> ownPairs;
    uint16_t next = kFirstStandIn;
    std::atomic<bool> any{false};
};

StandIns& Table()
{
    static StandIns table;
    return table;
}

// The stand-in of bytes, given now when they have none; 0 when the area is
// used up.
uint16_t StandInFor(const std::string& bytes)
{
    StandIns& table = Table();
    std::lock_guard<std::mutex> hold(table.lock);
    if (auto found = table.byBytes.find(bytes); found != table.byBytes.end()) return found->second;
    while (table.next != 0 && table.ownPairs.count(table.next)) table.next = PairBefore(table.next);
    if (table.next == 0) return 0;
    const uint16_t pair = table.next;
    table.next = PairBefore(pair);
    table.byBytes[bytes] = pair;
    table.byPair[pair] = bytes;
    table.any = true;
    return pair;
}

// Whether a pair of the area may stand for its own character: not when a
// stand-in has it; once it has been used so, no stand-in takes it.
bool TakeOwnPair(uint16_t pair)
{
    StandIns& table = Table();
    std::lock_guard<std::mutex> hold(table.lock);
    if (table.byPair.count(pair)) return false;
    table.ownPairs.insert(pair);
    return true;
}

// The bytes a pair stands for; false when it is no stand-in.
bool BytesOf(uint16_t pair, std::string& bytes)
{
    StandIns& table = Table();
    if (!table.any) return false;
    std::lock_guard<std::mutex> hold(table.lock);
    const auto found = table.byPair.find(pair);
    if (found == table.byPair.end()) return false;
    bytes = found->second;
    return true;
}

// The length of the well-formed UTF-8 sequence at text[i] and its code
// point; 0 when the byte there starts none (overlong forms and surrogates
// included).
size_t DecodeUtf8At(const std::string& text, size_t i, char32_t& cp)
{
    const auto c = static_cast<unsigned char>(text[i]);
    size_t length = 0;
    char32_t least = 0;
    if (c < 0x80) {
        cp = c;
        return 1;
    }
    if ((c & 0xE0) == 0xC0) {
        length = 2;
        cp = c & 0x1F;
        least = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
        length = 3;
        cp = c & 0x0F;
        least = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
        length = 4;
        cp = c & 0x07;
        least = 0x10000;
    } else {
        return 0;
    }
    if (i + length > text.size()) return 0;
    for (size_t j = 1; j < length; ++j) {
        const auto d = static_cast<unsigned char>(text[i + j]);
        if ((d & 0xC0) != 0x80) return 0;
        cp = cp << 6 | (d & 0x3F);
    }
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000)) return 0;
    return length;
}

// The code page 950 form of one well-formed character, empty when it has
// none of its own (or it is '\\', which in a name is no separator).
std::string OwnForm(char32_t cp)
{
    if (cp == '\\' || cp >= 0x10000) return std::string();
    if (cp < 0x80) return std::string(1, static_cast<char>(cp));
    const std::string form = Utf16ToCp950(std::u16string(1, static_cast<char16_t>(cp)));
    if (form == "?") return std::string();
    if (form.size() == 2) {
        const auto pair = static_cast<uint16_t>(static_cast<unsigned char>(form[0]) << 8 | static_cast<unsigned char>(form[1]));
        if (InStandInArea(pair) && !TakeOwnPair(pair)) return std::string();
    }
    return form;
}

// Walks text character by character as Cp950ToUtf16 reads it, handing each
// run without stand-ins to plain and the bytes of each stand-in to standIn.
template <class Plain, class StandIn>
void WalkStandIns(const std::string& text, Plain&& plain, StandIn&& standIn)
{
    size_t start = 0;
    size_t i = 0;
    std::string bytes;
    while (i < text.size()) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (!IsLeadByte(c) || c == 0xFF || i + 1 >= text.size() || !IsTrailByte(static_cast<unsigned char>(text[i + 1]))) {
            ++i;
            continue;
        }
        const auto pair = static_cast<uint16_t>(c << 8 | static_cast<unsigned char>(text[i + 1]));
        if (InStandInArea(pair) && BytesOf(pair, bytes)) {
            if (i > start) plain(text.data() + start, i - start);
            standIn(bytes);
            start = i + 2;
        }
        i += 2;
    }
    if (i > start) plain(text.data() + start, i - start);
}

}  // namespace

std::string NativeToCp950(const std::string& native)
{
    std::string out;
    out.reserve(native.size());
    for (size_t i = 0; i < native.size();) {
        char32_t cp = 0;
        const size_t length = DecodeUtf8At(native, i, cp);
        const std::string bytes = native.substr(i, length == 0 ? 1 : length);
        i += bytes.size();
        std::string form = length == 0 ? std::string() : OwnForm(cp);
        if (form.empty()) {
            const uint16_t pair = StandInFor(bytes);
            form = pair == 0 ? std::string("?") : std::string{static_cast<char>(pair >> 8), static_cast<char>(pair & 0xFF)};
        }
        out += form;
    }
    return out;
}

std::string Cp950ToNative(const std::string& text)
{
    if (!Table().any) return Cp950ToUtf8(text);
    std::string out;
    WalkStandIns(
        text, [&out](const char* run, size_t length) { out += Cp950ToUtf8(run, length); },
        [&out](const std::string& bytes) { out += bytes; });
    return out;
}

std::u16string Cp950ToShownUtf16(const std::string& text)
{
    if (!Table().any) return Cp950ToUtf16(text);
    std::u16string out;
    WalkStandIns(
        text, [&out](const char* run, size_t length) { out += Cp950ToUtf16(run, length); },
        [&out](const std::string& bytes) { out += Utf8ToUtf16(bytes); });
    return out;
}

}  // namespace platform
