/*
 * Fits a 256-entry palette to one picture and maps the picture onto it. MedianCut reduces the
 * picture to a histogram of coarse colours, splits that into at most as many boxes as there are
 * scene entries and returns the boxes' mean colours, lightest first. WithOwnPalette writes those
 * means over the scene entries of SharedOnlyPalette and only then calls Quantize, which needs the
 * finished table.
 */
#include "tools/datagen/own_palette.h"

#include <QImage>
#include <QRgb>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "tools/datagen/straight_colour.h"

namespace datagen {

namespace {

struct Entry {
    std::array<int, 3> rgb;
    long count;
};

struct Box {
    std::vector<Entry> entries;
    // Returns the channel with the widest spread and stores the spread in range. On a tie the
    // earlier channel wins, so a box holding a single colour gives axis 0 and range 0.
    int Axis(int* range) const
    {
        int best = 0;
        *range = -1;
        for (int c = 0; c < 3; ++c) {
            int lo = 255, hi = 0;
            for (const Entry& e : entries) lo = std::min(lo, e.rgb[c]), hi = std::max(hi, e.rgb[c]);
            if (hi - lo > *range) *range = hi - lo, best = c;
        }
        return best;
    }
    long Population() const
    {
        long n = 0;
        for (const Entry& e : entries) n += e.count;
        return n;
    }
};

std::vector<Rgb> MedianCut(const QImage& image, size_t colours)
{
    // Colours counted at 6 bits a channel.
    std::map<int, long> histogram;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = StraightColour(row[x]);
            // The key packs three 6-bit values, red on top. Red 200 is stored as 50 and comes back
            // below as 50 * 4 + 2 = 202, the middle of its step of four.
            ++histogram[((qRed(c) >> 2) << 12) | ((qGreen(c) >> 2) << 6) | (qBlue(c) >> 2)];
        }
    }
    std::vector<Box> boxes(1);
    for (const auto& [key, count] : histogram)
        boxes[0].entries.push_back({{((key >> 12) & 63) * 4 + 2, ((key >> 6) & 63) * 4 + 2, (key & 63) * 4 + 2}, count});
    while (boxes.size() < colours) {
        // Split the box whose widest channel, weighted by its pixels, is largest.
        size_t chosen = boxes.size();
        double bestScore = 0;
        for (size_t i = 0; i < boxes.size(); ++i) {
            if (boxes[i].entries.size() < 2) continue;
            int range;
            boxes[i].Axis(&range);
            // The square root tempers the pixel count: range 40 over 10000 pixels scores 4000 and
            // beats range 100 over 900 pixels, which scores 3000.
            const double score = static_cast<double>(range) * std::sqrt(static_cast<double>(boxes[i].Population()));
            if (score > bestScore) bestScore = score, chosen = i;
        }
        // No box holds two colours any more, so the picture gets fewer colours than asked for.
        if (chosen == boxes.size()) break;
        Box& box = boxes[chosen];
        int range;
        const int axis = box.Axis(&range);
        // Equal values on the axis fall back to the whole colour. Entries are distinct, so the
        // order is total and the same picture gives the same palette on every run.
        std::sort(box.entries.begin(), box.entries.end(), [axis](const Entry& a, const Entry& b) {
            return a.rgb[axis] != b.rgb[axis] ? a.rgb[axis] < b.rgb[axis] : a.rgb < b.rgb;
        });
        const long half = box.Population() / 2;
        long running = 0;
        // The cut stays between 1 and size - 1, so neither half is empty and the means below never
        // divide by zero. Counts 10, 10, 80 give half 50 and cut 2.
        size_t cut = 1;
        for (; cut < box.entries.size() - 1; ++cut) {
            running += box.entries[cut - 1].count;
            if (running >= half) break;
        }
        Box upper;
        upper.entries.assign(box.entries.begin() + static_cast<long>(cut), box.entries.end());
        box.entries.resize(cut);
        // This may move the boxes in memory and leave the reference box dangling, so box is
        // shortened first.
        boxes.push_back(std::move(upper));
    }
    std::vector<Rgb> out;
    for (const Box& box : boxes) {
        long n = 0, r = 0, g = 0, b = 0;
        for (const Entry& e : box.entries) n += e.count, r += e.rgb[0] * e.count, g += e.rgb[1] * e.count, b += e.rgb[2] * e.count;
        out.push_back({static_cast<uint8_t>(r / n), static_cast<uint8_t>(g / n), static_cast<uint8_t>(b / n)});
    }
    std::sort(out.begin(), out.end(), [](const Rgb& a, const Rgb& b) {
        return a.r + a.g + a.b != b.r + b.g + b.b ? a.r + a.g + a.b > b.r + b.g + b.b : std::tie(a.r, a.g, a.b) < std::tie(b.r, b.g, b.b);
    });
    return out;
}

}  // namespace

OwnPalettePicture WithOwnPalette(const QImage& source)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    OwnPalettePicture result;
    result.palette = SharedOnlyPalette();
    const std::vector<int>& scene = SceneIndexes();
    const std::vector<Rgb> colours = MedianCut(image, scene.size());
    // Colours go in by ascending scene index; entries left over when the picture has too few
    // colours turn black.
    for (size_t i = 0; i < scene.size(); ++i) result.palette[scene[i]] = i < colours.size() ? colours[i] : Rgb{0, 0, 0};
    std::vector<int> all;
    for (int i = 1; i < 256; ++i) all.push_back(i);
    QuantizeOptions options;
    options.indexes = &all;
    options.transparentBelowAlpha = 0;
    options.dither = 6;
    result.image = Quantize(image, result.palette, options);
    return result;
}

}  // namespace datagen
