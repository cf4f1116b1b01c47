// The game's single-instance claim seen from its runtime folder: its lock
// and its socket, each named "vg95-..." (the sound server's client may keep
// a folder of its own beside them).
#pragma once

#include <filesystem>
#include <string>

// Whether a file in the folder has the extension (".lock").
inline bool HasFileEndingIn(const std::filesystem::path& folder, const std::string& extension)
{
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().extension() == extension) return true;
    return false;
}

// Whether the game holds its claim in the folder and listens beside it.
inline bool HoldsGameClaim(const std::filesystem::path& runtime)
{
    return HasFileEndingIn(runtime, ".lock") && HasFileEndingIn(runtime, ".sock");
}

// The names of the game's claim's lock and socket left in the folder.
inline std::string GameFilesIn(const std::filesystem::path& folder)
{
    std::string names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().rfind("vg95-", 0) == 0) names += entry.path().filename().string() + " ";
    return names;
}
