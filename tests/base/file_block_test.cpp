/*
 * Loads files written into a temporary folder and compares the resulting blocks byte by byte with
 * the data that went in. PackHf makes the compressed inputs, so their expected result is the data
 * before packing, and damaged inputs are made by altering a packed image. Loading is tried by
 * name, into a caller's buffer, from a position in an open file and by string table id. Blocks
 * handed back are freed by the test.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/file_block.h"
#include "base/hf_encoder.h"
#include "base/hf_format.h"
#include "base/memory_block.h"
#include "platform/file.h"
#include "platform/string_table.h"
#include "resources/vg95_strings.h"

namespace {

using Bytes = std::vector<uint8_t>;
namespace fs = std::filesystem;

// A fresh folder for the test's files, removed afterwards.
class FileBlockTest : public testing::Test {
protected:
    void SetUp() override
    {
        // mkdtemp replaces the six X's in place, so the pattern has to be a writable string and
        // holds the real folder name afterwards.
        std::string pattern = (fs::temp_directory_path() / "vg95_file_block_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        m_folder = pattern;
    }
    void TearDown() override { fs::remove_all(m_folder); }

    std::string Write(const std::string& name, const Bytes& bytes)
    {
        const fs::path path = m_folder / name;
        fs::create_directories(path.parent_path());
        // The stream is a temporary that closes at the end of this statement, so the bytes are on
        // file before a test opens the returned path.
        std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }

    fs::path m_folder;
};

Bytes Contents(void* block)
{
    const auto* bytes = static_cast<const uint8_t*>(block);
    return Bytes(bytes, bytes + BlockSize(block));
}

// Mostly the values 0 to 2, with the low byte of the index at every seventh place: uneven enough
// for short codes, yet varied enough to show misplaced bytes.
Bytes Sample(size_t size)
{
    Bytes data(size);
    for (size_t i = 0; i < size; ++i) data[i] = static_cast<uint8_t>(i % 7 == 0 ? i : i % 3);
    return data;
}

}  // namespace

TEST_F(FileBlockTest, ReadsPlainAndCompressedFiles)
{
    const Bytes data = Sample(5000);
    Bytes packed = PackHf(data.data(), data.size());
    Bytes longer = packed;  // bytes behind the total size are not read
    longer.insert(longer.end(), {1, 2, 3});
    // Fewer than 24 bytes are read plainly, even with "HF" at bytes 8-9.
    Bytes shortHf(20, 0);
    shortHf[8] = 'H';
    shortHf[9] = 'F';
    struct Case {
        const char* name;
        Bytes file;
        Bytes expected;
    };
    const Case cases[] = {
        {"plain", data, data},
        {"compressed", packed, data},
        {"compressed with bytes behind it", longer, data},
        {"short file with HF", shortHf, shortHf},
        {"empty file", {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        void* block = LoadFileBlockByName(Write("file.dat", c.file).c_str());
        ASSERT_NE(block, nullptr);
        EXPECT_EQ(Contents(block), c.expected);
        FreeBlock(block);
    }
}

TEST_F(FileBlockTest, UnreadableFilesGiveNull)
{
    const Bytes data = Sample(3000);
    const Bytes packed = PackHf(data.data(), data.size());
    // The header's total size still counts the byte that was cut off.
    Bytes truncated(packed.begin(), packed.end() - 1);
    Bytes malformed = packed;
    // Byte 4 is the low byte of the unpacked size: 3000 is 0x0BB8, so the header now claims
    // 0x0BB9, or 3001 bytes, while the blocks give 3000.
    malformed[4] ^= 1;  // an unpacked size the blocks don't produce
    Bytes hugeTotal = packed;
    // Byte 3 is the top byte of the little-endian total size.
    hugeTotal[3] = 0xFF;  // gigabytes the file doesn't hold
    const Bytes files[] = {truncated, malformed, hugeTotal};
    for (const Bytes& file : files) EXPECT_EQ(LoadFileBlockByName(Write("bad.dat", file).c_str()), nullptr);
    EXPECT_EQ(LoadFileBlockByName((m_folder / "missing.dat").c_str()), nullptr);
    EXPECT_EQ(LoadFileBlockByName(m_folder.c_str()), nullptr);  // a folder
}

TEST_F(FileBlockTest, CallersBuffer)
{
    const Bytes data = Sample(1000);
    const std::string packedPath = Write("packed.dat", PackHf(data.data(), data.size()));
    Bytes buffer(1000, 0xEE);
    // The capacity equals the unpacked size exactly, and the returned pointer is the buffer
    // itself, so there is no second block to free.
    EXPECT_EQ(LoadFileBlock(packedPath.c_str(), buffer.data(), buffer.size()), buffer.data());
    EXPECT_EQ(buffer, data);

    // Too small a buffer or a failure: null, and the buffer stays the caller's.
    void* own = AllocBlock(999);
    EXPECT_EQ(LoadFileBlock(packedPath.c_str(), own, BlockSize(own)), nullptr);
    Bytes bad = PackHf(data.data(), data.size());
    bad.pop_back();
    EXPECT_EQ(LoadFileBlock(Write("bad.dat", bad).c_str(), own, BlockSize(own)), nullptr);
    // Writing the whole block and then freeing it would go wrong if one of the failed loads had
    // already freed it.
    std::memset(own, 1, BlockSize(own));
    FreeBlock(own);

    // A plain file goes to a new block.
    void* block = LoadFileBlock(Write("plain.dat", data).c_str(), buffer.data(), buffer.size());
    ASSERT_NE(block, nullptr);
    EXPECT_NE(block, buffer.data());
    EXPECT_EQ(Contents(block), data);
    FreeBlock(block);
}

TEST_F(FileBlockTest, UnpackOpenFileAtThePosition)
{
    const Bytes data = Sample(400);
    Bytes file = {'x', 'y', 'z'};
    const Bytes packed = PackHf(data.data(), data.size());
    file.insert(file.end(), packed.begin(), packed.end());
    platform::CFile open;
    ASSERT_TRUE(open.Open(Write("at.dat", file).c_str(), platform::CFile::modeRead));
    // Counted from position 0, bytes 8 and 9 fall inside the packed header's unpacked size because
    // of the three letters in front, so no "HF" is found, and the probe puts the position back.
    EXPECT_FALSE(ProbeHfFile(open));
    EXPECT_EQ(open.GetPosition(), 0);

    ASSERT_EQ(open.Seek(1, platform::CFile::begin), 1);
    EXPECT_EQ(UnpackOpenFile(open, nullptr), nullptr);  // no "HF" there: back to 1
    EXPECT_EQ(open.GetPosition(), 1);
    ASSERT_EQ(open.Seek(3, platform::CFile::begin), 3);
    void* block = UnpackOpenFile(open, nullptr);
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(Contents(block), data);
    FreeBlock(block);
}

TEST_F(FileBlockTest, ById)
{
    const Bytes data = Sample(100);
    Write("res/Packed.dat", PackHf(data.data(), data.size()));
    // The table's path has a backslash and capitals, while the file on disk is res/Packed.dat, so
    // the lookup must bridge both. 2001 has an entry but no file, and 2002 has no entry.
    static const platform::StringTableEntry table[] = {{2000, "RES\\PACKED.DAT"}, {2001, "RES\\MISSING.DAT"}};
    platform::InstallStringTable(table, 2);
    const fs::path previous = fs::current_path();
    // The table's paths are relative, so they are looked up from the current folder.
    fs::current_path(m_folder);
    void* block = LoadFileBlockById(2000);
    void* missing = LoadFileBlockById(2001);
    void* unknown = LoadFileBlockById(2002);
    // The folder and the program's string table are put back before the first assertion, because a
    // failing ASSERT leaves the test at once and later tests would run with the wrong ones.
    fs::current_path(previous);
    resources::InstallVg95StringTable();
    ASSERT_NE(block, nullptr);
    EXPECT_EQ(Contents(block), data);
    FreeBlock(block);
    EXPECT_EQ(missing, nullptr);
    EXPECT_EQ(unknown, nullptr);
}
