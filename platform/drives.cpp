// The drives, declared in drives.h.
#include "platform/drives.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include "platform/dbcs.h"
#include "platform/native_names.h"

namespace platform {

namespace {

constexpr int kRootDrive = 2;  // C:
constexpr int kHomeDrive = 7;  // H:

bool IsFolder(const char* native)
{
    struct stat info;
    return ::stat(native, &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

int DriveOfPath(const char* path)
{
    // Testing path[0] first keeps an empty string from being read past its end.
    if (!path || path[0] == '\0' || path[1] != ':') return -1;
    const char letter = path[0];
    if (letter >= 'a' && letter <= 'z') return letter - 'a';
    if (letter >= 'A' && letter <= 'Z') return letter - 'A';
    return -1;
}

// The -1 of DriveOfPath matches neither drive and gives false. On false, native is left as it was.
bool GetDriveRoot(int index, std::string& native)
{
    if (index == kRootDrive) {
        native = "/";
        return true;
    }
    if (index == kHomeDrive) {
        const char* home = std::getenv("HOME");
        // HOME must be an absolute path to an existing folder, otherwise H: doesn't exist.
        if (!home || home[0] != '/' || std::strcmp(home, "/") == 0 || !IsFolder(home)) return false;
        native = home;
        return true;
    }
    return false;
}

unsigned GetDriveType(const char* root)
{
    std::string native;
    return GetDriveRoot(DriveOfPath(root), native) ? DRIVE_FIXED : DRIVE_NO_ROOT_DIR;
}

unsigned GetDriveCurrentDirectory(int drive, unsigned size, char* buffer)
{
    // From 1-based to 0-based: 3 becomes 2 (C:), 8 becomes 7 (H:).
    const int index = drive == 0 ? kRootDrive : drive - 1;
    std::string native;
    if (!GetDriveRoot(index, native)) return 0;
    std::string folder(1, static_cast<char>('A' + index));
    folder += ":\\";
    if (index == kRootDrive) {
        // Given a null buffer, getcwd allocates one of the right size, which has to be freed here.
        char* current = ::getcwd(nullptr, 0);
        if (!current) return 0;
        const std::string path = NativeToCp950(current);
        std::free(current);
        // Past the leading '/', each '/' becomes '\\' (a trail byte stays).
        const int length = static_cast<int>(path.size());
        // Starts at 1 because the "C:\" already in folder stands for the leading '/': "/home/a"
        // gives "C:\home\a", and "/" stays "C:\".
        for (int i = 1; i < length;) {
            const int n = DbcsCharLength(path.c_str(), i, length);
            folder += n == 1 && path[i] == '/' ? std::string(1, '\\') : path.substr(i, n);
            i += n;
        }
    }
    // The buffer is left untouched here. A result of at least size means it was too small: "H:\"
    // needs 4 bytes, so size 3 returns 4.
    if (folder.size() + 1 > size) return static_cast<unsigned>(folder.size() + 1);
    std::memcpy(buffer, folder.c_str(), folder.size() + 1);
    return static_cast<unsigned>(folder.size());
}

}  // namespace platform
