// Drives in the Windows manner, for the places where the player picks a
// folder by drive and folder. Our file system is one tree, so it has two
// drives: C: is the root of the tree ("/"), and H: the user's home folder
// (when there is one, other than the root). No other drive exists. A program
// path may begin with a drive ("C:\GAMES\USR", "h:\"): it then names that
// place below the drive's root, whatever the current folder (file.h).
#pragma once

#include <string>

namespace platform {

enum : unsigned {
    DRIVE_UNKNOWN = 0,
    DRIVE_NO_ROOT_DIR = 1,
    DRIVE_REMOVABLE = 2,
    DRIVE_FIXED = 3,
    DRIVE_REMOTE = 4,
    DRIVE_CDROM = 5,
    DRIVE_RAMDISK = 6,
};

// The kind of the drive whose root is given ("C:\", "c:"): DRIVE_FIXED for
// the drives that exist, DRIVE_NO_ROOT_DIR for the others.
unsigned GetDriveType(const char* root);

// The current folder of a drive (0: the drive of the current folder, which
// is C:, 1 = A: ... 26 = Z:) as a program path beginning with its drive:
// "C:\HOME\VG95" for the current folder, the drive's root ("H:\") for the
// other drives. The length without the zero; the size needed when the
// buffer is too small; 0 when the drive doesn't exist.
unsigned GetDriveCurrentDirectory(int drive, unsigned size, char* buffer);

// The drive a program path begins with ("C:...", "c:"), 0 = A:; -1 when it
// begins with none.
int DriveOfPath(const char* path);

// The native root folder of a drive (0 = A: ... 25 = Z:); false when the
// drive doesn't exist.
bool GetDriveRoot(int index, std::string& native);

}  // namespace platform
