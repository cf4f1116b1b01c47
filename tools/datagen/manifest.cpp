/*
 * Lets a finished run be recognised later by comparing text stamps. WriteManifest writes a
 * "generator" line and then a line for each file, and ManifestHolds rebuilds the same strings from
 * the disk and compares them as text, so the two must keep one layout. Both take their stamps from
 * Stamp, which reads no file contents.
 */
#include "tools/datagen/manifest.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace datagen {

namespace fs = std::filesystem;

namespace {

// The decimal digits of a count of any integer type: a file time's count is
// 128 bits wide with some standard libraries, which std::to_string doesn't
// take.
template <typename Count>
std::string Decimal(Count count)
{
    // The count itself is not negated, since its lowest value has no positive counterpart. For -42
    // the remainders are -2 and -4, whose signs are flipped digit by digit.
    const bool negative = count < 0;
    std::string digits;
    // The body runs before the test so that zero gives "0".
    do {
        const int digit = static_cast<int>(count % 10);
        digits.insert(digits.begin(), static_cast<char>('0' + (negative ? -digit : digit)));
        count /= 10;
    } while (count != 0);
    if (negative) digits.insert(digits.begin(), '-');
    return digits;
}

// "size time" of a file, or empty when it isn't there.
std::string Stamp(const fs::path& path)
{
    std::error_code error;
    const uintmax_t size = fs::file_size(path, error);
    if (error) return std::string();
    const fs::file_time_type time = fs::last_write_time(path, error);
    if (error) return std::string();
    return std::to_string(size) + " " + Decimal(time.time_since_epoch().count());
}

}  // namespace

bool ManifestHolds(const std::string& manifest, const std::string& generator, const std::string& runFolder)
{
    std::ifstream in(manifest);
    std::string line;
    const std::string own = Stamp(generator);
    if (!in || own.empty() || !std::getline(in, line) || line != "generator " + own) return false;
    int files = 0;
    while (std::getline(in, line)) {
        // "size time name"; names may hold spaces.
        const size_t first = line.find(' ');
        // Without the check, npos + 1 would wrap to 0 and restart the search.
        const size_t second = first == std::string::npos ? first : line.find(' ', first + 1);
        if (second == std::string::npos) return false;
        // A missing file gives an empty stamp, which can't match a prefix holding a space.
        if (Stamp(fs::path(runFolder) / line.substr(second + 1)) != line.substr(0, second)) return false;
        ++files;
    }
    return files > 0;
}

bool WriteManifest(const std::string& manifest, const std::string& generator, const std::string& runFolder,
                   const std::vector<std::string>& files)
{
    // The text is gathered first, so a missing file returns before the old manifest is truncated.
    std::ostringstream text;
    const std::string own = Stamp(generator);
    if (own.empty()) return false;
    text << "generator " << own << '\n';
    for (const std::string& name : files) {
        const std::string stamp = Stamp(fs::path(runFolder) / name);
        if (stamp.empty()) return false;
        text << stamp << ' ' << name << '\n';
    }
    std::ofstream out(manifest, std::ios::trunc);
    out << text.str();
    return static_cast<bool>(out.flush());
}

}  // namespace datagen
