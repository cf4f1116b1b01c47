// Movie files: a RIFF AVI file with one video stream of 8-bit pictures,
// uncompressed or run-length encoded (BI_RLE8, with skips over unchanged
// pixels), under one colour table. Other streams (sound) are passed over.
// The whole file is read at opening; frames are decoded in order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/gdi_types.h"

namespace platform {

class MovieFile {
public:
    // False when the file can't be read or is not a RIFF AVI file, or when
    // its chunks overrun their list or nest deeper than a movie's.
    bool Open(const char* path);
    // Also from bytes in memory.
    bool OpenBytes(std::vector<uint8_t> bytes);

    // A video stream of 8-bit pictures that this player decodes.
    bool HasVideo() const { return m_width > 0; }
    int Width() const { return m_width; }
    int Height() const { return m_height; }
    int FrameCount() const { return static_cast<int>(m_frames.size()); }
    // The time of one frame, in microseconds (at least 1 ms, at most 1 s).
    uint32_t FrameMicroseconds() const { return m_frameMicroseconds; }
    // The length in milliseconds.
    int LengthMs() const;
    const RGBQUAD* Colours() const { return m_colours; }

    // Decodes the next frame over the picture (width x height indexes,
    // top-down), which keeps the pixels the frame leaves unchanged. False
    // when there is no further frame or the frame is damaged.
    bool DecodeNext(std::vector<uint8_t>& picture);
    void Rewind() { m_next = 0; }

private:
    bool Parse();
    // The chunks of a list at the given depth (the file's own list is 1).
    bool ParseList(size_t begin, size_t end, int depth);
    bool DecodeRle(const uint8_t* data, size_t size, std::vector<uint8_t>& picture) const;

    std::vector<uint8_t> m_bytes;
    struct Chunk {
        size_t offset;
        size_t size;
    };
    std::vector<Chunk> m_frames;
    size_t m_next = 0;
    int m_width = 0;
    int m_height = 0;
    bool m_rle = false;
    bool m_videoStream = false;  // the stream list being read is video
    int m_videoNumber = -1;      // the video stream's number, as its chunks name it
    int m_streamNumber = 0;
    uint32_t m_frameMicroseconds = 100000;
    RGBQUAD m_colours[256] = {};
};

}  // namespace platform
