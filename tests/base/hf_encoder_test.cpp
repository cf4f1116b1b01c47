/*
 * Packs generated data with PackHf and unpacks it again, checking that the bytes come back
 * unchanged and that the packed size stays within bounds. Two of the kinds of data draw on
 * NextRandom, so the tests seed it first and work on the same bytes in every run.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include "base/hf_encoder.h"
#include "base/hf_format.h"
#include "base/memory_block.h"
#include "base/random.h"

namespace {

using Bytes = std::vector<uint8_t>;

enum class Kind { Random, OneValue, AllValues, Skewed };

Bytes MakeData(Kind kind, size_t size)
{
    Bytes data(size);
    for (size_t i = 0; i < size; ++i) {
        switch (kind) {
        case Kind::Random: data[i] = static_cast<uint8_t>(NextRandom() >> 4); break;
        case Kind::OneValue: data[i] = 0x5C; break;
        // 7 shares no factor with 256, so any 256 bytes in a row hold each value once and no value
        // deserves a shorter code.
        case Kind::AllValues: data[i] = static_cast<uint8_t>(i * 7); break;
        // Mostly a few values, now and then any: codes of very uneven length.
        case Kind::Skewed: data[i] = static_cast<uint8_t>(NextRandom() % 16 ? NextRandom() % 4 : NextRandom()); break;
        }
    }
    return data;
}

}  // namespace

TEST(HfEncoder, RoundTripsDataOfManySizes)
{
    SeedRandom(95);
    // The sizes around 256 and 65536 sit on both sides of the value count and of the 64 KB block
    // limit; 200000 takes several blocks.
    const size_t sizes[] = {0, 1, 2, 3, 17, 255, 256, 300, 4096, 65535, 65536, 65537, 200000};
    for (Kind kind : {Kind::Random, Kind::OneValue, Kind::AllValues, Kind::Skewed}) {
        for (size_t size : sizes) {
            SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(kind) << ", size " << size);
            const Bytes data = MakeData(kind, size);
            const Bytes packed = PackHf(data.data(), data.size());
            ASSERT_TRUE(IsHfHeader(packed.data()));
            EXPECT_EQ(ReadHfFileHeader(packed.data()).totalSize, packed.size());
            // Never more than a stored block's 8 bytes per 64 KB beyond the data.
            EXPECT_LE(packed.size(), 24 + size + 8 * (size / 65536 + 1));

            void* block = UnpackHf(packed.data(), packed.size());
            ASSERT_NE(block, nullptr);
            ASSERT_EQ(BlockSize(block), size);
            EXPECT_TRUE(size == 0 || std::memcmp(block, data.data(), size) == 0);
            FreeBlock(block);
        }
    }
}

TEST(HfEncoder, CodesWhatPaysAndStoresTheRest)
{
    SeedRandom(7);
    // One value is one bit a byte; random bytes are stored as they stand.
    const Bytes same = MakeData(Kind::OneValue, 100000);
    // At one bit a byte, 100000 bytes need 12500; the other 1000 leave room for the headers and
    // code lengths.
    EXPECT_LT(PackHf(same.data(), same.size()).size(), same.size() / 8 + 1000);
    Bytes mixed = MakeData(Kind::Random, 65536);
    const Bytes skewed = MakeData(Kind::Skewed, 65536);
    mixed.insert(mixed.end(), skewed.begin(), skewed.end());
    const Bytes packed = PackHf(mixed.data(), mixed.size());
    // The random half may take a block header and its full 65536 bytes, which leaves the skewed
    // half fewer than four bits a byte, its code lengths included.
    EXPECT_LT(packed.size(), 24 + 8 + 65536 + 65536 / 2);
    Bytes out(mixed.size());
    ASSERT_EQ(UnpackHfInto(packed.data(), packed.size(), out.data(), out.size()), out.data());
    EXPECT_EQ(out, mixed);
}

TEST(HfEncoder, SameDataSameImage)
{
    SeedRandom(3);
    const Bytes data = MakeData(Kind::Skewed, 70000);
    EXPECT_EQ(PackHf(data.data(), data.size()), PackHf(data.data(), data.size()));
}
