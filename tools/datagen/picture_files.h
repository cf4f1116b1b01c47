// Writing the game's data files: pictures as compressed packed bitmaps under
// the names the string table gives, each written only when its bytes change.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/datagen/indexed_image.h"
#include "tools/datagen/palettes.h"

namespace datagen {

class Output {
public:
    // root: the run folder; pngFolder: where a viewable copy of every picture
    // goes as well (empty: none).
    Output(std::string root, std::string pngFolder);

    // The file named by string id, relative to the run folder ("res\x.bmh"
    // becomes "res/x.bmh"; the first folder is always spelt "res").
    static std::string FileNameOf(unsigned stringId);

    // An 8-bit packed bitmap with the palette as its colour table, compressed.
    void WritePicture(unsigned stringId, const IndexedImage& image, const Palette& palette);
    // Bytes under a file name relative to the run folder, when they differ
    // from the file's present contents. False when the file can't be written.
    bool WriteFile(const std::string& relativeName, const std::vector<uint8_t>& bytes);

    int Written() const { return m_written; }
    // Every file written or found unchanged, relative to the run folder.
    const std::vector<std::string>& Files() const { return m_files; }
    int Unchanged() const { return m_unchanged; }
    bool Failed() const { return m_failed; }

private:
    std::string m_root;
    std::string m_pngFolder;
    std::vector<std::string> m_files;
    int m_written = 0;
    int m_unchanged = 0;
    bool m_failed = false;
};

// The packed bitmap itself: the 40-byte header, 256 colour entries and the
// rows bottom-up, each padded to 4 bytes.
std::vector<uint8_t> PackedDib(const IndexedImage& image, const Palette& palette);

}  // namespace datagen
