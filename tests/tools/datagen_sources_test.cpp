// The data generator leaves no drawing to Qt's raster engine: no source of
// it names Qt's painter (or its path), nor a smooth scaling of a picture,
// whose pixels change with Qt's release, nor QColor's lighter or darker or
// its fractional channels, whose rounding may change with it too. Its own
// painter and colour arithmetic serve.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(DatagenSources, NoneDrawsWithQtsRasterizer)
{
    const std::regex qtDrawing(R"(\bQPainter(Path)?\b|\bSmoothTransformation\b|\bQPainterPathStroker\b|\.(lighter|darker)\(|\b(set|from)?(Rgb|red|green|blue|alpha|Alpha)F\b)");
    int files = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(VG95_DATAGEN_SOURCES)) {
        const std::string ext = entry.path().extension().string();
        if (ext != ".cpp" && ext != ".h") continue;
        ++files;
        std::ifstream in(entry.path());
        std::string line;
        for (int number = 1; std::getline(in, line); ++number)
            EXPECT_FALSE(std::regex_search(line, qtDrawing)) << entry.path().filename().string() << ":" << number << ": " << line;
    }
    EXPECT_GT(files, 0) << "no sources in " << VG95_DATAGEN_SOURCES;
}

}  // namespace
