// Surface copies and sprite blits on the 624 x 336 picture area, in
// megapixels per second, beside memcpy of the same bytes; the copies' times
// against memcpy's are printed below the table.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "base/dib.h"
#include "base/dib_surface.h"
#include "base/memory_block.h"
#include "platform/geometry.h"
#include "ratio_reporter.h"

namespace {

constexpr int kWidth = 624;
constexpr int kHeight = 336;

void Pattern(CDibSurface& s, int zeroEvery)
{
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x) s.Row(y)[x] = static_cast<uint8_t>((x * 7 + y * 13) % zeroEvery == 0 ? 0 : 1 + (x + y) % 200);
}

void Report(benchmark::State& state, double pixelsPerIteration)
{
    state.counters["Mpixel/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * pixelsPerIteration / 1e6, benchmark::Counter::kIsRate);
}

void BM_Memcpy(benchmark::State& state)
{
    std::vector<uint8_t> from(kWidth * kHeight, 5), to(kWidth * kHeight);
    for (auto _ : state) {
        std::memcpy(to.data(), from.data(), from.size());
        benchmark::ClobberMemory();
    }
    Report(state, kWidth * kHeight);
}

void BM_SurfaceCopy(benchmark::State& state)
{
    CDibSurface from(kWidth, kHeight, nullptr, nullptr), to(kWidth, kHeight, nullptr, nullptr);
    Pattern(from, 3);
    for (auto _ : state) {
        to.CopyFrom(from, nullptr);
        benchmark::ClobberMemory();
    }
    Report(state, kWidth * kHeight);
}

void BM_TransparentCopy(benchmark::State& state)
{
    CDibSurface from(kWidth, kHeight, nullptr, nullptr), to(kWidth, kHeight, nullptr, nullptr);
    Pattern(from, 3);
    for (auto _ : state) {
        to.CopyTransparentFrom(from, platform::POINT{0, 0});
        benchmark::ClobberMemory();
    }
    Report(state, kWidth * kHeight);
}

void BM_CheckeredCopy(benchmark::State& state)
{
    CDibSurface from(kWidth, kHeight, nullptr, nullptr), to(kWidth, kHeight, nullptr, nullptr);
    Pattern(from, 3);
    for (auto _ : state) {
        from.CopyRectCheckeredTo(to, platform::POINT{0, 0}, platform::RECT{0, 0, kWidth, kHeight});
        benchmark::ClobberMemory();
    }
    Report(state, kWidth * kHeight);
}

// A whole-area picture drawn with the key colour 7 left out.
void BM_KeyedPicture(benchmark::State& state)
{
    void* picture = CreateBlankDib(8, kWidth, kHeight);
    uint8_t* bits = GetDibBits(picture);
    for (int i = 0; i < kWidth * kHeight; ++i) bits[i] = static_cast<uint8_t>(i % 3 == 0 ? 7 : 1 + i % 200);
    CDibSurface to(kWidth, kHeight, nullptr, nullptr);
    for (auto _ : state) {
        to.DrawDib(0, 0, picture, 7);
        benchmark::ClobberMemory();
    }
    Report(state, kWidth * kHeight);
    FreeBlock(picture);
}

// A 48 x 96 frame of rows of three runs, the dungeon's sprite size.
std::vector<uint8_t> SpriteSet()
{
    std::vector<uint8_t> data = {4, 0, 0, 0, 0, 96};
    for (int row = 0; row < 96; ++row) {
        data.insert(data.end(), {4, 40, static_cast<uint8_t>(row % 2)});
        for (int i = 0; i < 40; ++i) data.push_back(static_cast<uint8_t>(i % 5 == 0 ? 0 : 30 + i));
    }
    return data;
}

void BM_RunLengthSprite(benchmark::State& state)
{
    const std::vector<uint8_t> set = SpriteSet();
    CDibSurface to(kWidth, kHeight, nullptr, nullptr);
    to.SetRunLengthSet(set.data(), set.size(), 48, 96);
    to.m_rcClip = platform::RECT{8, 8, 615, 327};
    for (auto _ : state) {
        for (int i = 0; i < 12; ++i) to.DrawRunLengthSprite(0, 4 + 50 * i, 100 + (i % 3) * 40);
        benchmark::ClobberMemory();
    }
    Report(state, 12 * 48 * 96);
}

void BM_SheetFrameShading(benchmark::State& state)
{
    void* sheet = CreateBlankDib(8, 96 * 6, 144 * 2);
    uint8_t* bits = GetDibBits(sheet);
    for (int i = 0; i < 96 * 6 * 144 * 2; ++i) bits[i] = static_cast<uint8_t>(i % 7 == 0 ? 0 : i % 5 == 0 ? 20 : 40 + i % 100);
    CDibSurface to(kWidth, kHeight, nullptr, nullptr);
    to.m_rcClip = platform::RECT{8, 8, 616, 328};
    for (auto _ : state) {
        for (int i = 0; i < 6; ++i) to.DrawSheetFrameEffect(i + 6, 10 + 100 * i, 90, sheet, 96, 144, 6, 9, 0, 0, 0, 0);
        benchmark::ClobberMemory();
    }
    Report(state, 6 * 96 * 144);
    FreeBlock(sheet);
}

}  // namespace

BENCHMARK(BM_Memcpy);
BENCHMARK(BM_SurfaceCopy);
BENCHMARK(BM_TransparentCopy);
BENCHMARK(BM_CheckeredCopy);
BENCHMARK(BM_KeyedPicture);
BENCHMARK(BM_RunLengthSprite);
BENCHMARK(BM_SheetFrameShading);

int main(int argc, char** argv)
{
    return RunBenchmarksWithRatios(argc, argv,
                                   {{"BM_SurfaceCopy", "BM_Memcpy"},
                                    {"BM_TransparentCopy", "BM_Memcpy"},
                                    {"BM_CheckeredCopy", "BM_Memcpy"},
                                    {"BM_KeyedPicture", "BM_Memcpy"}});
}
