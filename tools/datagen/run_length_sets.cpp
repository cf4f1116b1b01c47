/*
 * Turns frames of palette indexes into one block of bytes and writes it compressed. RunLengthSet
 * reserves a table of four bytes a frame, notes where each frame begins and lets AppendFrame add
 * its rows; WriteRunLengthSet packs the result and names the file. Rows, columns and lengths take
 * one byte each, so a frame may be at most 255 pixels wide and high.
 */
#include "tools/datagen/run_length_sets.h"

#include <cstdio>

#include "base/hf_encoder.h"
#include "tools/datagen/indexed_image.h"
#include "tools/datagen/picture_files.h"

namespace datagen {

namespace {

void AppendFrame(std::vector<uint8_t>& out, const IndexedImage& frame)
{
    int top = -1, bottom = -1;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            if (frame.At(x, y) == 0) continue;
            if (top < 0) top = y;
            bottom = y;
            break;
        }
    }
    if (top < 0) {
        // A lone 255 where the top row would stand marks a frame with no visible pixel.
        out.push_back(255);
        return;
    }
    out.push_back(static_cast<uint8_t>(top));
    out.push_back(static_cast<uint8_t>(bottom - top + 1));
    for (int y = top; y <= bottom; ++y) {
        int first = -1, last = -1;
        for (int x = 0; x < frame.width; ++x) {
            if (frame.At(x, y) == 0) continue;
            if (first < 0) first = x;
            last = x;
        }
        if (first < 0) {
            out.insert(out.end(), {255, 0, 0});
            continue;
        }
        bool holes = false;
        for (int x = first; x <= last; ++x) holes = holes || frame.At(x, y) == 0;
        out.push_back(static_cast<uint8_t>(first));
        out.push_back(static_cast<uint8_t>(last - first + 1));
        out.push_back(holes ? 1 : 0);
        // Indexes are stored as they are, gaps included: the row 0 0 5 0 7 0 gives 2, 3, 1, 5, 0,
        // 7.
        for (int x = first; x <= last; ++x) out.push_back(frame.At(x, y));
    }
}

}  // namespace

std::vector<uint8_t> RunLengthSet(const std::vector<IndexedImage>& frames)
{
    std::vector<uint8_t> out(frames.size() * 4, 0);
    for (size_t n = 0; n < frames.size(); ++n) {
        const uint32_t offset = static_cast<uint32_t>(out.size());
        // Low byte first, counted from the start of the set: with three frames the first offset is
        // 12.
        for (int b = 0; b < 4; ++b) out[n * 4 + b] = static_cast<uint8_t>(offset >> (8 * b));
        AppendFrame(out, frames[n]);
    }
    return out;
}

void WriteRunLengthSet(Output& out, unsigned stringId, const std::vector<IndexedImage>& frames)
{
    const std::vector<uint8_t> set = RunLengthSet(frames);
    out.WriteFile(Output::FileNameOf(stringId), PackHf(set.data(), set.size()));
}

}  // namespace datagen
