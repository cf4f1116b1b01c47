#include "platform/movie_file.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <utility>

#include "platform/file.h"

namespace platform {

namespace {

constexpr size_t kMaxMovieBytes = size_t{256} << 20;
constexpr int kMaxSide = 4096;
// A movie nests its lists two deep (the stream lists in the header list, the
// record lists in the frames' list). Each level is a call of its own: a file
// nested deeper than this is refused, not followed down to the stack's end.
constexpr int kMaxListDepth = 8;

uint32_t Le32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | static_cast<uint32_t>(p[3]) << 24; }

bool Is(const uint8_t* p, const char* fourcc) { return std::memcmp(p, fourcc, 4) == 0; }

// A video frame's chunk: "NNdc" (compressed) or "NNdb" (uncompressed).
bool IsFrameChunk(const uint8_t* id) { return id[2] == 'd' && (id[3] == 'c' || id[3] == 'b'); }

}  // namespace

bool MovieFile::Open(const char* path)
{
    CFile file;
    if (!path || !file.Open(path, CFile::modeRead)) return false;
    const int64_t length = file.GetLength();
    if (length < 12 || static_cast<uint64_t>(length) > kMaxMovieBytes) return false;
    std::vector<uint8_t> bytes(static_cast<size_t>(length));
    if (file.Read(bytes.data(), bytes.size()) != static_cast<long>(bytes.size())) return false;
    return OpenBytes(std::move(bytes));
}

bool MovieFile::OpenBytes(std::vector<uint8_t> bytes)
{
    *this = MovieFile();
    m_bytes = std::move(bytes);
    if (Parse()) return true;
    *this = MovieFile();
    return false;
}

bool MovieFile::Parse()
{
    if (m_bytes.size() < 12 || !Is(m_bytes.data(), "RIFF") || !Is(m_bytes.data() + 8, "AVI ")) return false;
    const size_t end = std::min(m_bytes.size(), size_t{8} + Le32(m_bytes.data() + 4));
    if (!ParseList(12, end, 1)) return false;
    if (!HasVideo()) m_frames.clear();
    return true;
}

bool MovieFile::ParseList(size_t begin, size_t end, int depth)
{
    size_t at = begin;
    while (at + 8 <= end) {
        const uint8_t* chunk = m_bytes.data() + at;
        const size_t size = Le32(chunk + 4);
        if (size > end - at - 8) return false;
        const uint8_t* data = chunk + 8;
        if (Is(chunk, "LIST")) {
            if (size < 4 || depth >= kMaxListDepth) return false;
            if (Is(data, "strl")) {
                m_videoStream = false;
                if (!ParseList(at + 12, at + 8 + size, depth + 1)) return false;
                ++m_streamNumber;
            } else if (!ParseList(at + 12, at + 8 + size, depth + 1)) {
                return false;
            }
        } else if (Is(chunk, "avih") && size >= 4) {
            const uint32_t period = Le32(data);
            if (period) m_frameMicroseconds = std::clamp<uint32_t>(period, 1000, 1000000);
        } else if (Is(chunk, "strh") && size >= 32) {
            m_videoStream = Is(data, "vids") && m_videoNumber < 0;
            const uint32_t scale = Le32(data + 20), rate = Le32(data + 24);
            if (m_videoStream && scale && rate) {
                const uint64_t period = uint64_t{scale} * 1000000 / rate;
                m_frameMicroseconds = static_cast<uint32_t>(std::clamp<uint64_t>(period, 1000, 1000000));
            }
        } else if (Is(chunk, "strf") && m_videoStream && size >= 40) {
            const uint32_t headerSize = Le32(data);
            const int width = static_cast<int32_t>(Le32(data + 4));
            const int height = static_cast<int32_t>(Le32(data + 8));
            const int bits = data[14] | data[15] << 8;
            const uint32_t compression = Le32(data + 16);
            uint32_t colours = Le32(data + 32);
            if (colours == 0 || colours > 256) colours = 256;
            const bool known = bits == 8 && (compression == 0 || compression == 1);
            if (known && width > 0 && width <= kMaxSide && height > 0 && height <= kMaxSide && headerSize >= 40 &&
                headerSize <= size && size - headerSize >= 4 * colours) {
                m_width = width;
                m_height = height;
                m_rle = compression == 1;
                std::memcpy(m_colours, data + headerSize, 4 * colours);
                m_videoNumber = m_streamNumber;
            }
        } else if (m_videoNumber >= 0 && chunk[0] == '0' + m_videoNumber / 10 &&
                   chunk[1] == '0' + m_videoNumber % 10 && IsFrameChunk(chunk)) {
            m_frames.push_back(Chunk{at + 8, size});  // an empty one leaves the picture as it is
        }
        at += 8 + size + (size & 1);
    }
    return true;
}

int MovieFile::LengthMs() const
{
    return static_cast<int>(std::min<uint64_t>(uint64_t{m_frameMicroseconds} * m_frames.size() / 1000, INT_MAX));
}

bool MovieFile::DecodeNext(std::vector<uint8_t>& picture)
{
    if (m_next >= m_frames.size() || !HasVideo()) return false;
    const size_t pixels = static_cast<size_t>(m_width) * m_height;
    if (picture.size() != pixels) picture.assign(pixels, 0);
    const Chunk chunk = m_frames[m_next++];
    if (chunk.size == 0) return true;
    const uint8_t* data = m_bytes.data() + chunk.offset;
    if (m_rle) return DecodeRle(data, chunk.size, picture);
    const size_t stride = (static_cast<size_t>(m_width) + 3) & ~size_t{3};
    if (chunk.size < stride * m_height) return false;
    for (int y = 0; y < m_height; ++y)
        std::memcpy(&picture[static_cast<size_t>(m_height - 1 - y) * m_width], data + stride * y, m_width);
    return true;
}

// Rows bottom-up: a pair (n > 0, c) is n pixels of c; (0, 0) ends the row,
// (0, 1) the picture, (0, 2, dx, dy) skips; (0, n >= 3) is n pixels as they
// stand, padded to an even count. Nothing is written outside the picture.
bool MovieFile::DecodeRle(const uint8_t* data, size_t size, std::vector<uint8_t>& picture) const
{
    int x = 0, y = 0;
    size_t at = 0;
    // n pixels from x on, the literal bytes or n times the value. Those past
    // the row's end are dropped and x stops there: it only grows until the
    // row ends, so nothing further on the row is drawn either way.
    auto put = [&](int n, const uint8_t* literal, uint8_t value) {
        const int end = std::min(x + n, m_width);
        if (y < m_height && x < end) {
            uint8_t* row = &picture[static_cast<size_t>(m_height - 1 - y) * m_width];
            if (literal)
                std::memcpy(row + x, literal, static_cast<size_t>(end - x));
            else
                std::memset(row + x, value, static_cast<size_t>(end - x));
        }
        x = end;
    };
    while (at + 1 < size) {
        const uint8_t count = data[at], value = data[at + 1];
        at += 2;
        if (count > 0) {
            put(count, nullptr, value);
        } else if (value == 0) {
            x = 0;
            ++y;
        } else if (value == 1) {
            return true;
        } else if (value == 2) {
            if (at + 1 >= size) return false;
            x = std::min(x + data[at], m_width);
            y += data[at + 1];
            at += 2;
        } else {
            if (at + value > size) return false;
            put(value, data + at, 0);
            at += value + (value & 1);
        }
        if (y > m_height) return false;
    }
    return true;
}

}  // namespace platform
