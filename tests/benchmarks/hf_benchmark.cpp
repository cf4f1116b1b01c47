// Unpacking speed of the "HF" format beside zlib's inflate of the same bytes
// deflated with Huffman codes only (raw deflate, no checksum) and memcpy, on
// a picture-sized input (210 KB) and on 4 MB.
#include <benchmark/benchmark.h>
#include <zlib.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/hf_encoder.h"
#include "base/hf_format.h"
#include "base/random.h"
#include "ratio_reporter.h"

namespace {

constexpr size_t kPictureSize = 640 * 336;  // 210 KB of 8-bit pixels
constexpr size_t kLargeSize = 4 << 20;

// 8-bit pixels as a picture has them: bands of neighbouring palette entries,
// flat shapes and some noise.
std::vector<uint8_t> PictureLike(size_t size)
{
    constexpr size_t kWidth = 640;
    // The fixed seed makes calls with the same size return the same bytes, so benchmarks that each
    // build their own input still compare like with like.
    SeedRandom(1995);
    std::vector<uint8_t> pixels(size);
    for (size_t i = 0; i < size; ++i) {
        const size_t x = i % kWidth;
        const size_t y = i / kWidth;
        // Bands are 8 rows high with values 16 to 47: row 20 gives 16 + 2 = 18, and the pattern
        // starts again after 256 rows.
        uint8_t pixel = static_cast<uint8_t>(16 + (y / 8) % 32);
        // Blocks are 40 x 30 pixels, and those whose column and row numbers add up to a multiple
        // of five become flat shapes. At x = 200, y = 0 the sum is 5 + 0, so the pixel is 100 + 5
        // = 105.
        if ((x / 40 + y / 30) % 5 == 0) pixel = static_cast<uint8_t>(100 + (x / 40) % 8);
        if (NextRandom() % 8 == 0) pixel = static_cast<uint8_t>(pixel + NextRandom() % 3);
        pixels[i] = pixel;
    }
    return pixels;
}

// Shown as MB=<millions of bytes>/s.
void ReportRate(benchmark::State& state, size_t bytes)
{
    // kIsRate divides the total by the elapsed time: 1000 iterations of 215040 bytes are 215.04
    // MB, which over half a second shows as 430.08.
    state.counters["MB"] = benchmark::Counter(static_cast<double>(bytes) * static_cast<double>(state.iterations()) / 1e6,
                                                benchmark::Counter::kIsRate);
}

void BM_UnpackHf(benchmark::State& state)
{
    const std::vector<uint8_t> data = PictureLike(static_cast<size_t>(state.range(0)));
    const std::vector<uint8_t> packed = PackHf(data.data(), data.size());
    std::vector<uint8_t> out(data.size());
    for (auto _ : state) {
        void* result = UnpackHfInto(packed.data(), packed.size(), out.data(), out.size());
        benchmark::DoNotOptimize(result);
        benchmark::ClobberMemory();
    }
    // The comparison stays outside the timed loop and sees the output of the last iteration.
    if (out != data) state.SkipWithError("unpacked bytes differ");
    state.counters["packed %"] = 100.0 * static_cast<double>(packed.size()) / static_cast<double>(data.size());
    ReportRate(state, data.size());
}

std::vector<uint8_t> DeflateHuffmanOnly(const std::vector<uint8_t>& data)
{
    z_stream stream{};
    // Negative window bits select raw deflate, and Z_HUFFMAN_ONLY turns off string matching, so
    // the stream gains from Huffman coding alone.
    deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 9, Z_HUFFMAN_ONLY);
    // The bound covers the worst case for these settings, so one call with Z_FINISH has room for
    // the whole stream; the buffer is cut to the real length afterwards.
    std::vector<uint8_t> out(deflateBound(&stream, data.size()));
    stream.next_in = const_cast<Bytef*>(data.data());
    stream.avail_in = static_cast<uInt>(data.size());
    stream.next_out = out.data();
    stream.avail_out = static_cast<uInt>(out.size());
    deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

void BM_InflateHuffmanOnly(benchmark::State& state)
{
    const std::vector<uint8_t> data = PictureLike(static_cast<size_t>(state.range(0)));
    std::vector<uint8_t> packed = DeflateHuffmanOnly(data);
    std::vector<uint8_t> out(data.size());
    z_stream stream{};
    inflateInit2(&stream, -15);
    int result = Z_OK;
    for (auto _ : state) {
        // Resetting reuses the state allocated before the loop, which keeps allocation out of the
        // timing. The pointers and counts below must be set again too, since inflate advances them
        // as it works.
        inflateReset(&stream);
        stream.next_in = packed.data();
        stream.avail_in = static_cast<uInt>(packed.size());
        stream.next_out = out.data();
        stream.avail_out = static_cast<uInt>(out.size());
        result = inflate(&stream, Z_FINISH);
        benchmark::DoNotOptimize(result);
        benchmark::ClobberMemory();
    }
    inflateEnd(&stream);
    if (result != Z_STREAM_END || out != data) state.SkipWithError("inflated bytes differ");
    state.counters["packed %"] = 100.0 * static_cast<double>(packed.size()) / static_cast<double>(data.size());
    ReportRate(state, data.size());
}

void BM_Memcpy(benchmark::State& state)
{
    const std::vector<uint8_t> data = PictureLike(static_cast<size_t>(state.range(0)));
    std::vector<uint8_t> out(data.size());
    for (auto _ : state) {
        std::memcpy(out.data(), data.data(), data.size());
        benchmark::DoNotOptimize(out.data());
        benchmark::ClobberMemory();
    }
    ReportRate(state, data.size());
}

}  // namespace

BENCHMARK(BM_UnpackHf)->Arg(kPictureSize)->Arg(kLargeSize);
BENCHMARK(BM_InflateHuffmanOnly)->Arg(kPictureSize)->Arg(kLargeSize);
BENCHMARK(BM_Memcpy)->Arg(kPictureSize)->Arg(kLargeSize);

int main(int argc, char** argv)
{
    std::vector<BenchmarkRatio> ratios;
    for (size_t size : {kPictureSize, kLargeSize}) {
        // The names must match those the library builds from the function and its Arg, for example
        // BM_UnpackHf/215040 for the picture size.
        const std::string arg = "/" + std::to_string(size);
        ratios.push_back({"BM_UnpackHf" + arg, "BM_InflateHuffmanOnly" + arg});
    }
    return RunBenchmarksWithRatios(argc, argv, ratios);
}
