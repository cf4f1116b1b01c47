// A font configuration without the game's font: a program started with
// FONTCONFIG_FILE naming it sees one face alone, another than the game's.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "tests/support/temp_folder.h"

namespace testing_support {

// An installed font file of another face than the game's: the first of the
// system's fonts in name order, "" when there is none.
inline std::filesystem::path AnotherFontFile()
{
    namespace fs = std::filesystem;
    std::vector<fs::path> fonts;
    std::error_code error;
    for (auto entry = fs::recursive_directory_iterator("/usr/share/fonts", error);
         !error && entry != fs::recursive_directory_iterator(); entry.increment(error)) {
        const std::string name = entry->path().string();
        const std::string extension = entry->path().extension().string();
        if ((extension == ".ttf" || extension == ".otf") && name.find("arphic") == std::string::npos)
            fonts.push_back(entry->path());
    }
    return fonts.empty() ? fs::path() : *std::min_element(fonts.begin(), fonts.end());
}

// A font configuration in the folder (fonts.conf, with a folder "faces" that
// holds a link to the font file and fontconfig's cache beside it) that holds
// the font file's face alone: its path.
inline std::filesystem::path WriteFontConfigOf(const std::filesystem::path& font, const TempFolder& folder)
{
    const std::filesystem::path faces = folder.Path() / "faces";
    std::filesystem::create_directory(faces);
    std::filesystem::create_symlink(font, faces / font.filename());
    folder.WriteFile("fonts.conf", "<?xml version=\"1.0\"?>\n<fontconfig>\n  <dir>" + faces.string() +
                                       "</dir>\n  <cachedir>" + (folder.Path() / "cache").string() +
                                       "</cachedir>\n</fontconfig>\n");
    return folder.Path() / "fonts.conf";
}

}  // namespace testing_support
