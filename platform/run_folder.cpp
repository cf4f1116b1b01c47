/*
 * Finds the folder that holds the data folder and makes it the current one. EnterRunFolder gathers
 * the two starting places, the current folder and the program's own, and FindRunFolder tries them
 * in order through HoldsFolder. An empty string stands for an unknown place or for no result.
 */
#include "platform/run_folder.h"

#include <unistd.h>

#include <cctype>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace platform {

namespace {

namespace fs = std::filesystem;

bool SameNameAnyCase(const std::string& name, const char* wanted)
{
    if (name.size() != std::strlen(wanted)) return false;
    for (size_t i = 0; i < name.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(name[i])) != std::tolower(static_cast<unsigned char>(wanted[i])))
            return false;
    }
    return true;
}

bool HoldsFolder(const fs::path& folder, const char* data)
{
    // A folder that is missing or can't be read sets error, which ends the loop without an
    // exception and counts as not holding the data folder.
    std::error_code error;
    for (auto entry = fs::directory_iterator(folder, error); !error && entry != fs::directory_iterator();
         entry.increment(error)) {
        if (SameNameAnyCase(entry->path().filename().string(), data) && entry->is_directory(error)) return true;
    }
    return false;
}

}  // namespace

std::string FindRunFolder(const std::string& current, const std::string& programFolder, const char* data)
{
    if (!current.empty() && HoldsFolder(current, data)) return current;
    if (programFolder.empty()) return std::string();
    const fs::path beside = fs::path(programFolder) / "run";
    if (HoldsFolder(beside, data)) return beside.string();
    if (HoldsFolder(programFolder, data)) return programFolder;
    return std::string();
}

std::string ProgramFolder()
{
    std::error_code error;
    const fs::path program = fs::read_symlink("/proc/self/exe", error);
    return error ? std::string() : program.parent_path().string();
}

bool EnterRunFolder(const char* data)
{
    std::error_code error;
    const fs::path current = fs::current_path(error);
    const std::string found = FindRunFolder(error ? std::string() : current.string(), ProgramFolder(), data);
    if (found.empty()) return false;
    // When current_path has failed, current is empty and can't equal found, so the change of
    // folder is still made.
    if (found == current.string()) return true;
    return ::chdir(found.c_str()) == 0;
}

}  // namespace platform
