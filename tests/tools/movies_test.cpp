// Our movie encoder against the game's movie reader: frames that skip what
// is unchanged come back as drawn, and the generated movies in the run
// folder are whole, of the size the movie window expects and small.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/movie_file.h"
#include "tests/support/nested_movie.h"
#include "tests/support/run_data.h"
#include "tools/datagen/avi_writer.h"
#include "tools/datagen/indexed_image.h"
#include "tools/datagen/palettes.h"

namespace {

using datagen::IndexedImage;

TEST(Movies, EncodedFramesDecodeToThePicturesDrawn)
{
    // A gradient, then a few changed pixels (with gaps, a run and a change
    // at both row ends), then the same again.
    IndexedImage first(37, 9);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 37; ++x) first.At(x, y) = static_cast<uint8_t>((x * 7 + y * 3) % 200 + 1);
    IndexedImage second = first;
    second.At(0, 0) = 250, second.At(36, 0) = 250, second.At(5, 4) = 9;
    for (int x = 10; x < 30; ++x) second.At(x, 6) = 77;
    second.At(20, 8) = 1;
    const std::vector<IndexedImage> pictures = {first, second, second};
    std::vector<std::vector<uint8_t>> frames;
    for (size_t i = 0; i < pictures.size(); ++i)
        frames.push_back(datagen::EncodeRle8(pictures[i], i ? &pictures[i - 1] : nullptr));
    EXPECT_EQ(frames[2].size(), 2u);  // nothing changed: the end of the picture alone
    datagen::Palette palette{};
    palette[9] = {10, 20, 30};
    platform::MovieFile movie;
    ASSERT_TRUE(movie.OpenBytes(datagen::WriteAvi(37, 9, palette, 10, frames)));
    ASSERT_TRUE(movie.HasVideo());
    EXPECT_EQ(movie.Width(), 37);
    EXPECT_EQ(movie.FrameCount(), 3);
    EXPECT_EQ(movie.LengthMs(), 300);
    EXPECT_EQ(movie.Colours()[9].rgbRed, 10);
    std::vector<uint8_t> shown;
    for (const IndexedImage& picture : pictures) {
        ASSERT_TRUE(movie.DecodeNext(shown));
        EXPECT_EQ(shown, picture.pixels);
    }
    EXPECT_FALSE(movie.DecodeNext(shown));
}

TEST(Movies, DamagedFilesAreRefusedOrStopCleanly)
{
    platform::MovieFile movie;
    EXPECT_FALSE(movie.OpenBytes({'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'}));
    EXPECT_FALSE(movie.Open("no such movie.avi"));
    // A movie cut short: the frames that are whole are kept; the file
    // without its stream header has no video.
    IndexedImage picture(16, 4, 3);
    const std::vector<uint8_t> whole =
        datagen::WriteAvi(16, 4, datagen::Palette{}, 10, {datagen::EncodeRle8(picture, nullptr)});
    EXPECT_FALSE(movie.OpenBytes(std::vector<uint8_t>(whole.begin(), whole.begin() + 100)) && movie.HasVideo());
    // A frame whose literal run overruns its chunk is refused, not read past.
    std::vector<uint8_t> overrun = {0, 200, 1, 2};
    ASSERT_TRUE(movie.OpenBytes(datagen::WriteAvi(16, 4, datagen::Palette{}, 10, {overrun})));
    std::vector<uint8_t> shown;
    EXPECT_FALSE(movie.DecodeNext(shown));
}

TEST(Movies, ListsNestedDeeperThanAMovieAreRefused)
{
    // 100,000 lists inside lists are refused, not followed down until the
    // stack runs out; the movie read before is gone.
    platform::MovieFile movie;
    ASSERT_TRUE(movie.OpenBytes(datagen::WriteAvi(16, 4, datagen::Palette{}, 10, {{0, 1}})));
    EXPECT_FALSE(movie.OpenBytes(testing_support::NestedMovieLists(100000)));
    EXPECT_FALSE(movie.HasVideo());
    EXPECT_EQ(movie.FrameCount(), 0);
    // A few lists deep is still a file to read.
    EXPECT_TRUE(movie.OpenBytes(testing_support::NestedMovieLists(4)));
}

TEST(Movies, TheGeneratedMoviesPlayWholeAndAreSmall)
{
    for (const char* name : {"OPENING.avi", "sroll.avi"}) {
        const std::string path = testing_support::RunFile(std::string("avi/") + name).string();
        SCOPED_TRACE(name);
        platform::MovieFile movie;
        ASSERT_TRUE(movie.Open(path.c_str()));
        ASSERT_TRUE(movie.HasVideo());
        EXPECT_EQ(movie.Width(), 320);
        EXPECT_EQ(movie.Height(), 240);
        EXPECT_GT(movie.LengthMs(), 15000);
        EXPECT_LT(movie.LengthMs(), 45000);
        EXPECT_LT(std::filesystem::file_size(path), 4u << 20);
        std::vector<uint8_t> shown;
        int frames = 0;
        while (movie.DecodeNext(shown)) ++frames;
        EXPECT_EQ(frames, movie.FrameCount());
    }
}

}  // namespace
