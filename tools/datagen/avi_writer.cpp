/*
 * Codes 8-bit pictures as run-length bytes and packs such frames into one growing byte vector laid
 * out as a RIFF AVI. EncodeRle8 walks a picture from its bottom row, finds the stretches that
 * differ from the previous frame, and has MoveTo write the jump and EncodeSpan the pixels; a
 * Cursor tracks where a decoder would stand. WriteAvi takes frames already coded and nests its
 * chunks with Begin and End, which must be paired innermost first because End measures up to the
 * current end of the vector.
 */
#include "tools/datagen/avi_writer.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

#include "tools/datagen/indexed_image.h"

namespace datagen {

namespace {

void Put32(std::vector<uint8_t>& out, uint32_t v)
{
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}
void Put16(std::vector<uint8_t>& out, uint16_t v)
{
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void PutId(std::vector<uint8_t>& out, const char* id) { out.insert(out.end(), id, id + 4); }

// Starts a chunk (or a list) and returns where its size goes.
size_t Begin(std::vector<uint8_t>& out, const char* id, const char* listType = nullptr)
{
    PutId(out, id);
    const size_t at = out.size();
    Put32(out, 0);
    if (listType) PutId(out, listType);
    return at;
}
// The size leaves out its own four bytes but counts a list's type, so an empty list records 4. An
// odd chunk gets a zero byte that its own size does not count: 5 bytes of data record 5 and take
// up 6.
void End(std::vector<uint8_t>& out, size_t at)
{
    const uint32_t size = static_cast<uint32_t>(out.size() - at - 4);
    std::memcpy(&out[at], &size, 4);
    if (size & 1) out.push_back(0);
}

// The decoder's position: x and row counted from the bottom.
struct Cursor {
    int x = 0, y = 0;
};

// The jump code only goes right and up, so a target to the left on a higher row first needs an end
// of row: from (600, 3) to (10, 5), 0 0 leads to (0, 4) and 0 2 10 1 does the rest. Within one row
// the target must not lie left of the cursor.
void MoveTo(std::vector<uint8_t>& out, Cursor& c, int x, int y)
{
    if (y > c.y && x < c.x) {
        out.push_back(0), out.push_back(0);  // end of row
        c.x = 0;
        ++c.y;
    }
    while (c.x != x || c.y != y) {
        const int dx = std::min(x - c.x, 255), dy = std::min(y - c.y, 255);
        out.push_back(0), out.push_back(2), out.push_back(static_cast<uint8_t>(dx)), out.push_back(static_cast<uint8_t>(dy));
        c.x += dx;
        c.y += dy;
    }
}

// Pixels as runs of one value (three or more) and literal stretches.
void EncodeSpan(std::vector<uint8_t>& out, const uint8_t* p, int n)
{
    int i = 0;
    while (i < n) {
        int run = 1;
        while (i + run < n && run < 255 && p[i + run] == p[i]) ++run;
        if (run >= 3) {
            out.push_back(static_cast<uint8_t>(run)), out.push_back(p[i]);
            i += run;
            continue;
        }
        // Stops before three equal values so that the next pass codes them as a run: 7 7 7 7 1 2 3
        // becomes 4 7, then 0 3 1 2 3 and a padding 0.
        int literal = 0;
        while (i + literal < n && literal < 255) {
            const int at = i + literal;
            if (at + 2 < n && p[at] == p[at + 1] && p[at] == p[at + 2]) break;
            ++literal;
        }
        // After a zero, the bytes 0, 1 and 2 mean end of row, end of picture and jump, so one or
        // two pixels have to go out as runs of one.
        if (literal >= 3) {
            out.push_back(0), out.push_back(static_cast<uint8_t>(literal));
            out.insert(out.end(), p + i, p + i + literal);
            if (literal & 1) out.push_back(0);
        } else {
            for (int k = 0; k < literal; ++k) out.push_back(1), out.push_back(p[i + k]);
        }
        i += literal;
    }
}

}  // namespace

std::vector<uint8_t> EncodeRle8(const IndexedImage& frame, const IndexedImage* previous)
{
    std::vector<uint8_t> out;
    Cursor cursor;
    const int w = frame.width;
    for (int y = 0; y < frame.height; ++y) {
        // Rows are coded from the bottom but stored from the top: in a picture 240 high, y 0 reads
        // row 239.
        const int row = frame.height - 1 - y;
        const uint8_t* p = &frame.pixels[static_cast<size_t>(row) * w];
        const uint8_t* q = previous ? &previous->pixels[static_cast<size_t>(row) * w] : nullptr;
        int x = 0;
        while (x < w) {
            if (q && p[x] == q[x]) {
                ++x;
                continue;
            }
            // A changed stretch, taking in gaps of up to eight unchanged
            // pixels.
            int end = x + 1, lastChanged = x;
            while (end < w && end - lastChanged <= 8) {
                if (!q || p[end] != q[end]) lastChanged = end;
                ++end;
            }
            // Drops the unchanged pixels looked at after the last change.
            end = lastChanged + 1;
            MoveTo(out, cursor, x, y);
            EncodeSpan(out, p + x, end - x);
            cursor.x = end;
            x = end;
        }
    }
    // Ends the picture; a frame equal to the previous one consists of these two bytes alone.
    out.push_back(0), out.push_back(1);
    return out;
}

std::vector<uint8_t> WriteAvi(int width, int height, const Palette& palette, int framesPerSecond,
                              const std::vector<std::vector<uint8_t>>& frames)
{
    size_t largest = 0;
    for (const auto& f : frames) largest = std::max(largest, f.size());
    std::vector<uint8_t> out;
    const size_t riff = Begin(out, "RIFF", "AVI ");
    const size_t hdrl = Begin(out, "LIST", "hdrl");
    const size_t avih = Begin(out, "avih");
    // Microseconds per frame, 40000 at 25 frames a second; the rate must not be zero.
    Put32(out, static_cast<uint32_t>(1000000 / framesPerSecond));
    Put32(out, static_cast<uint32_t>(largest * framesPerSecond));
    Put32(out, 0);
    Put32(out, 0x10);  // has an index
    Put32(out, static_cast<uint32_t>(frames.size()));
    Put32(out, 0);
    Put32(out, 1);
    Put32(out, static_cast<uint32_t>(largest));
    Put32(out, static_cast<uint32_t>(width));
    Put32(out, static_cast<uint32_t>(height));
    for (int i = 0; i < 4; ++i) Put32(out, 0);
    End(out, avih);
    const size_t strl = Begin(out, "LIST", "strl");
    const size_t strh = Begin(out, "strh");
    PutId(out, "vids");
    PutId(out, "mrle");
    Put32(out, 0);
    Put16(out, 0), Put16(out, 0);
    Put32(out, 0);
    Put32(out, 1);
    Put32(out, static_cast<uint32_t>(framesPerSecond));
    Put32(out, 0);
    Put32(out, static_cast<uint32_t>(frames.size()));
    Put32(out, static_cast<uint32_t>(largest));
    Put32(out, 0xFFFFFFFF);
    Put32(out, 0);
    Put16(out, 0), Put16(out, 0), Put16(out, static_cast<uint16_t>(width)), Put16(out, static_cast<uint16_t>(height));
    End(out, strh);
    const size_t strf = Begin(out, "strf");
    Put32(out, 40);
    Put32(out, static_cast<uint32_t>(width));
    Put32(out, static_cast<uint32_t>(height));
    Put16(out, 1), Put16(out, 8);
    Put32(out, 1);  // BI_RLE8
    Put32(out, static_cast<uint32_t>(width * height));
    Put32(out, 0), Put32(out, 0);
    Put32(out, 256), Put32(out, 0);
    for (const Rgb& c : palette) out.push_back(c.b), out.push_back(c.g), out.push_back(c.r), out.push_back(0);
    End(out, strf);
    End(out, strl);
    End(out, hdrl);
    const size_t movi = Begin(out, "LIST", "movi");
    std::vector<std::pair<uint32_t, uint32_t>> index;
    for (const auto& f : frames) {
        // Offsets count from the list's type, four bytes past its size field, so the first frame
        // is at 4.
        index.emplace_back(static_cast<uint32_t>(out.size() - (movi + 4)), static_cast<uint32_t>(f.size()));
        const size_t chunk = Begin(out, "00dc");
        out.insert(out.end(), f.begin(), f.end());
        End(out, chunk);
    }
    End(out, movi);
    const size_t idx1 = Begin(out, "idx1");
    for (size_t i = 0; i < index.size(); ++i) {
        PutId(out, "00dc");
        // Only the first frame is marked as a key frame, so it must be coded without a previous
        // one.
        Put32(out, i == 0 ? 0x10 : 0);
        Put32(out, index[i].first);
        Put32(out, index[i].second);
    }
    End(out, idx1);
    End(out, riff);
    return out;
}

}  // namespace datagen
