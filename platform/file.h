// Files. Program paths are code page 950 text in the Windows manner
// ("RES\DUNG00.DAT", ".\vg95.ini", "USR\VESPS000.VGP"): '\\' or '/' separate
// folders and every existing component is found whatever its case, below the
// current folder unless the path is absolute or begins with a drive ("C:\",
// drives.h). Errors come back as return values; nothing here shows a message.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/cstring.h"

namespace platform {

// The native (UTF-8) path of a program path. Existing components are matched
// without regard to case; a missing component keeps the spelling it was given.
std::string ResolvePath(const char* path);
// The folder part of a program path, its last separator included ("."
// when it names no folder); a trail byte that looks like '\\' ends nothing.
CString FolderOf(const char* path);

class CFile {
public:
    enum OpenFlags : unsigned {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        modeCreate = 0x1000,      // create, or truncate an existing file
        modeNoTruncate = 0x2000,  // with modeCreate: keep an existing file's bytes
        modeCreateNew = 0x4000,   // create a file that must not exist yet (not even as a link)
        // With modeCreateNew: a temporary file that this writer holds (a
        // kernel lock on it) for as long as it is open, so that the sweep of
        // what interrupted writes left (RemoveInterruptedWrite) leaves it
        // alone. A sweep that removed the new file before it was held makes
        // it be made again.
        modeHeld = 0x8000,
    };
    enum SeekPosition { begin = 0, current = 1, end = 2 };

    CFile() = default;
    ~CFile();
    CFile(const CFile&) = delete;
    CFile& operator=(const CFile&) = delete;

    // False when the file can't be opened or isn't a regular file (a folder,
    // a FIFO or a device is refused, without waiting for a writer or reader).
    bool Open(const char* path, unsigned flags);
    // Reads size bytes in memory as the contents of a file of that length;
    // the bytes must stay as they are while the file is open.
    bool OpenMemory(const void* bytes, size_t size);
    // False when the file's buffered bytes can't be written out or the system
    // reports an error on closing: written data may be lost. Closed either way.
    bool Close();
    bool IsOpen() const { return m_file != nullptr; }

    // Bytes read, fewer than count only at the end of the file; -1 on a read error.
    long Read(void* buffer, size_t count);
    // The next count bytes, the position moved past them: where they lie
    // when the file is over memory, else read into storage. Null when fewer
    // remain or the read fails.
    const char* ReadBlock(size_t count, std::vector<char>& storage);
    // True when all count bytes were written.
    bool Write(const void* buffer, size_t count);
    // The new position from the start, or -1.
    int64_t Seek(int64_t offset, SeekPosition from);
    int64_t GetPosition() const;
    // The file's length in bytes, or -1.
    int64_t GetLength() const;
    // Writes the buffered bytes out and waits until the disk holds them.
    bool Flush();

private:
    std::FILE* m_file = nullptr;
    const char* m_memory = nullptr;  // the bytes of a file over memory
    int64_t m_memoryLength = -1;     // and their length
};

// Writes a whole file so that it holds either its old bytes or all the new
// ones, whatever happens on the way (a full disk, a killed program): the bytes
// go to "<path>.new" beside it, held by the writer, are flushed to the disk,
// and only then is it renamed over the file, keeping the old one's
// permissions. A ".new" file left by an interrupted write is removed first;
// one that a live writer holds makes this write fail. False, with the old
// file as it was and no ".new" file of this write left, when any step fails
// or the existing file is read-only or not a regular file.
bool WriteWholeFile(const char* path, const void* bytes, size_t size);
// Copies the regular file from over to in the same way, in pieces, so that a
// file of any size is copied in little memory; the holes of a sparse file
// stay holes. False when it can't be read whole or the copy can't be written
// whole; to is then as it was.
bool CopyWholeFile(const char* from, const char* to);
// Removes what an interrupted write of path left beside it ("<path>.new"):
// anything under that name but a file that a live writer holds.
void RemoveInterruptedWrite(const char* path);

// Why the last file operation of this thread failed: the system's error
// number (errno), 0 when the last one succeeded or failed without one (a
// read that met the end of the file). Set by CFile's Open, Read, Write,
// Flush and Close, WriteWholeFile, CopyWholeFile, GetFileStamp, RemoveFile,
// RenameFile, CreateFolder, ListFolder and GetFreeDiskSpace; a caller that tidies up
// after a failure takes it first.
int LastFileError();
// Sets it: for a caller that shows a box (whose wait may run other file
// operations) between a failure and the report of it.
void SetLastFileError(int error);
// The reason an error number gives, in the player's words (code page 950):
// no permission, no room, a name the folder can't hold, a read-only file
// system...; empty for 0 and for a file used against the way it was
// opened (EBADF), which tells the player nothing.
std::string FileErrorReason(int error);

bool FileExists(const char* path);
// Whether path names a regular file (through a link), not a folder, a pipe
// or a device.
bool IsRegularFile(const char* path);
// Whether path names a folder (through a link).
bool IsFolder(const char* path);
// A file's size and last modification time (nanoseconds), to tell whether
// someone changed it since it was read.
struct FileStamp {
    int64_t size = -1;
    int64_t modified = -1;
    bool operator==(const FileStamp& other) const { return size == other.size && modified == other.modified; }
    bool operator!=(const FileStamp& other) const { return !(*this == other); }
};
// False when the file can't be asked (missing, a folder).
bool GetFileStamp(const char* path, FileStamp& out);
// The current folder as a program path (code page 950) in buffer; the
// length without the zero, or the size needed when the buffer is too small.
unsigned GetCurrentDirectory(unsigned size, char* buffer);
// A path as the player finds it: a relative one after the current folder.
CString FullPathOf(const char* path);
bool RemoveFile(const char* path);
// Renames a file, replacing the file at to in one step when there is one.
bool RenameFile(const char* from, const char* to);
bool CreateFolder(const char* path);

// An entry of a folder listing, with the attribute word of the Windows run-time
// library's file search, made up from what the file system tells: a folder is
// DIRECTORY, a file ARCHIVE, plus READONLY when the file may not be written;
// a name starting with '.' (other than "." and "..") is HIDDEN as well.
enum : unsigned {
    FILE_ATTRIBUTE_READONLY = 0x01,
    FILE_ATTRIBUTE_HIDDEN = 0x02,
    FILE_ATTRIBUTE_DIRECTORY = 0x10,
    FILE_ATTRIBUTE_ARCHIVE = 0x20,
};

struct FolderEntry {
    CString name;      // code page 950
    unsigned attrib;   // FILE_ATTRIBUTE_* bits
    int64_t size;
};

// Lists a folder, "." and ".." included, in the file system's order; false
// when it can't be read.
bool ListFolder(const char* folder, std::vector<FolderEntry>& entries);

// Free bytes available to us on the drive that holds the folder, or -1.
int64_t GetFreeDiskSpace(const char* folder);
// A function of the folder asked that stands in for the file system's free
// space (tests: a drive with room for so many saved games, a full one); an
// empty function removes it. Returns the previous one.
using FreeSpaceHook = std::function<int64_t(const char* folder)>;
FreeSpaceHook SetFreeSpaceHook(FreeSpaceHook hook);
// A function run after every write to a file, from inside the writer (tests:
// what another program does while a file is being written); an empty
// function removes it. Returns the previous one.
using FileWriteHook = std::function<void()>;
FileWriteHook SetFileWriteHook(FileWriteHook hook);

}  // namespace platform
