/*
 * Turns indexed pictures into compressed 8-bit bitmaps and stores them under names from the string
 * table. WritePicture looks up the name, packs and compresses the picture, hands the bytes to
 * WriteFile and, when a PNG folder is set, saves a viewable copy. WriteFile keeps the file list
 * and the counts. A failure sets m_failed, which is not reset here, and later pictures are still
 * attempted, so a caller can ask once at the end.
 */
#include "tools/datagen/picture_files.h"

#include <QImage>
#include <QRgb>
#include <QString>
#include <QVector>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <utility>

#include "base/dib.h"
#include "base/hf_encoder.h"
#include "platform/codepage.h"
#include "platform/file.h"
#include "platform/string_table.h"
#include "tools/datagen/indexed_image.h"

namespace datagen {

namespace fs = std::filesystem;

Output::Output(std::string root, std::string pngFolder) : m_root(std::move(root)), m_pngFolder(std::move(pngFolder)) {}

// An unknown id gives an empty name, which WritePicture counts as a failure. Only a first folder
// of exactly three characters is replaced: "dat\x.bmh" becomes "res/x.bmh", while "data\x.bmh"
// becomes "data/x.bmh".
std::string Output::FileNameOf(unsigned stringId)
{
    const char* text = platform::FindString(stringId);
    if (!text) return std::string();
    std::string name(text);
    for (char& c : name)
        if (c == '\\') c = '/';
    const size_t slash = name.find('/');
    if (slash != std::string::npos && slash == 3) name.replace(0, 3, "res");
    return name;
}

std::vector<uint8_t> PackedDib(const IndexedImage& image, const Palette& palette)
{
    // Rounds up to a multiple of four: width 61 gives 64, and 64 stays 64.
    const size_t stride = (static_cast<size_t>(image.width) + 3) / 4 * 4;
    BITMAPINFOHEADER h{};
    h.biSize = sizeof(BITMAPINFOHEADER);
    h.biWidth = image.width;
    h.biHeight = image.height;
    h.biPlanes = 1;
    h.biBitCount = 8;
    h.biCompression = BI_RGB;
    h.biSizeImage = static_cast<uint32_t>(stride * image.height);
    h.biClrUsed = 256;
    // Zero-filled, so the row padding and the fourth byte of each colour entry are always 0.
    // Leftover values there would make WriteFile see a change where there is none.
    std::vector<uint8_t> out(sizeof h + 256 * 4 + h.biSizeImage, 0);
    std::memcpy(out.data(), &h, sizeof h);
    uint8_t* colours = out.data() + sizeof h;
    for (int i = 0; i < 256; ++i) {
        // Bitmap colour entries are stored blue first.
        colours[4 * i] = palette[i].b;
        colours[4 * i + 1] = palette[i].g;
        colours[4 * i + 2] = palette[i].r;
    }
    uint8_t* bits = colours + 256 * 4;
    for (int y = 0; y < image.height; ++y)
        std::memcpy(bits + stride * (image.height - 1 - y), &image.pixels[static_cast<size_t>(y) * image.width], image.width);
    return out;
}

void Output::WritePicture(unsigned stringId, const IndexedImage& image, const Palette& palette)
{
    const std::string name = FileNameOf(stringId);
    if (name.empty()) {
        std::fprintf(stderr, "datagen: string %u names no file\n", stringId);
        m_failed = true;
        return;
    }
    const std::vector<uint8_t> dib = PackedDib(image, palette);
    WriteFile(name, PackHf(dib.data(), dib.size()));
    if (m_pngFolder.empty()) return;
    QImage png(image.width, image.height, QImage::Format_Indexed8);
    QVector<QRgb> table;
    for (const Rgb& c : palette) table.push_back(qRgb(c.r, c.g, c.b));
    png.setColorTable(table);
    // Copied row by row because QImage pads its rows itself. Here the rows run top-down, unlike in
    // the packed bitmap.
    for (int y = 0; y < image.height; ++y) std::memcpy(png.scanLine(y), &image.pixels[static_cast<size_t>(y) * image.width], image.width);
    fs::create_directories(m_pngFolder);
    const std::string stem = fs::path(name).stem().string();
    // Small pictures are enlarged, to be looked at closely.
    const int scale = image.width >= 400 ? 1 : image.width >= 200 ? 2 : 3;
    if (scale > 1) png = png.scaled(image.width * scale, image.height * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    png.save(QString::fromStdString((fs::path(m_pngFolder) / (std::to_string(stringId) + "_" + stem + ".png")).string()));
}

bool Output::WriteFile(const std::string& relativeName, const std::vector<uint8_t>& bytes)
{
    const fs::path path = fs::path(m_root) / relativeName;
    {
        // The inner block closes the reader before the file is replaced; Windows can refuse to
        // replace a file that is still open.
        std::ifstream in(path, std::ios::binary);
        if (in) {
            const std::vector<uint8_t> present((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            if (present == bytes) {
                m_files.push_back(relativeName);
                ++m_unchanged;
                return true;
            }
        }
    }
    std::error_code error;
    // With the error code this doesn't throw; a folder that can't be made shows up as a failed
    // write below.
    fs::create_directories(path.parent_path(), error);
    // Written beside, flushed, closed and renamed: an interrupted run or a
    // full disk leaves the old file and nothing else.
    if (!platform::WriteWholeFile(platform::Utf8ToCp950(path.string()).c_str(), bytes.data(), bytes.size())) {
        std::fprintf(stderr, "datagen: can't write %s\n", path.string().c_str());
        m_failed = true;
        return false;
    }
    m_files.push_back(relativeName);
    ++m_written;
    return true;
}

}  // namespace datagen
