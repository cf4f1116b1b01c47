/*
 * Checks the run folder against the generator's manifest before a test uses its files, and throws
 * MissingRunData at the first file that doesn't fit. The public functions funnel into
 * GeneratedSizes, which reads the manifest, and Require, which checks one file against it. The
 * manifest is read again on each request, so nothing is cached between calls.
 */
#include "tests/support/run_data.h"

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <initializer_list>
#include <map>
#include <system_error>

#include "platform/ming_face.h"

namespace testing_support {

namespace fs = std::filesystem;

namespace {

// Serves both as the name in the run folder and as the path inside a world folder, so the copy
// lands where the original lay.
constexpr char kTownPlans[] = "res/C_P.DAT";

[[noreturn]] void Stop(const std::string& what)
{
    throw MissingRunData(what + " (build the target game_data to write the run folder again)");
}

// The size of every file the generator wrote, by its name relative to the
// run folder, from the manifest of its last run ("size time name" lines after
// the generator's own).
std::map<std::string, uintmax_t> GeneratedSizes(const fs::path& folder)
{
    const fs::path manifest = folder / "datagen.manifest";
    std::ifstream in(manifest);
    std::string line;
    // The first line is the generator's own and is read only to be skipped; a manifest without it
    // counts as not written.
    if (!in || !std::getline(in, line))
        Stop("the run folder " + folder.string() +
             " holds no datagen.manifest: the generator has not written its data there");
    std::map<std::string, uintmax_t> sizes;
    while (std::getline(in, line)) {
        const size_t first = line.find(' ');
        const size_t second = first == std::string::npos ? first : line.find(' ', first + 1);
        if (second == std::string::npos) Stop(manifest.string() + " is damaged");
        // The name is all that follows the second space, so it may hold spaces itself. In "1234 99
        // res/C_P.DAT" the spaces are at 4 and 7, giving size 1234 and the name from position 8.
        sizes[line.substr(second + 1)] = std::stoull(line.substr(0, first));
    }
    return sizes;
}

void Require(const fs::path& folder, const std::string& name, const std::map<std::string, uintmax_t>& generated)
{
    const fs::path path = folder / name;
    std::error_code error;
    const auto wrote = generated.find(name);
    // A name the manifest doesn't list only has to exist, so it may be a folder; a generated one
    // must be a regular file.
    const bool there = wrote == generated.end() ? fs::exists(path, error) : fs::is_regular_file(path, error);
    if (!there) Stop(name + " is missing from the run folder " + folder.string());
    if (wrote == generated.end()) return;
    // With an error code, a size that can't be read comes back as the largest uintmax_t instead of
    // throwing, and so fails the comparison below.
    const uintmax_t size = fs::file_size(path, error);
    if (size != wrote->second)
        Stop(name + " in the run folder " + folder.string() + " holds " + std::to_string(size) +
             " bytes, not the " + std::to_string(wrote->second) + " the generator wrote");
}

}  // namespace

fs::path RunFolder() { return VG95_RUN_DIR; }

void RequireRunFiles(const std::vector<std::string>& names) { RequireRunFilesIn(RunFolder(), names); }

void RequireRunFilesIn(const fs::path& folder, const std::vector<std::string>& names)
{
    // Read before the names are looked at, so even a file the generator didn't write needs a
    // manifest in the folder.
    const std::map<std::string, uintmax_t> generated = GeneratedSizes(folder);
    if (names.empty()) {
        for (const auto& [name, size] : generated) Require(folder, name, generated);
        return;
    }
    for (const std::string& name : names) Require(folder, name, generated);
}

std::vector<std::string> GeneratedFiles()
{
    const fs::path folder = RunFolder();
    const std::map<std::string, uintmax_t> generated = GeneratedSizes(folder);
    std::vector<std::string> names;
    // The map is sorted by name, so the result has the same order on every run.
    for (const auto& [name, size] : generated) {
        Require(folder, name, generated);
        names.push_back(name);
    }
    return names;
}

fs::path RunFile(const std::string& name)
{
    RequireRunFiles({name});
    return RunFolder() / name;
}

void LinkRunData(const fs::path& folder)
{
    // Checked first, so an incomplete run folder leaves no links behind.
    RequireRunFiles();
    // These are links, not copies: a write through them changes the run folder itself. The target
    // folder must exist and not hold these names yet, or the call throws.
    for (const char* data : {"res", "cdaudio", "avi", "help"}) fs::create_directory_symlink(RunFolder() / data, folder / data);
}

void RequireGameFont()
{
    if (!platform::HasMingFace()) throw MissingRunData(platform::MissingMingFaceText());
}

InWorldFolder::InWorldFolder()
{
    // Required before anything is created. The path is absolute, so it holds whichever folder is
    // current.
    const fs::path plans = RunFile(kTownPlans);
    // copy_file makes no folders, so res has to exist before the copy.
    fs::create_directory(m_folder.Path() / "res");
    fs::copy_file(plans, m_folder.Path() / kTownPlans);
}

}  // namespace testing_support
