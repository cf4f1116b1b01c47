/*
 * Makes the header of a new saved game, and reads and tests the header of an existing one.
 * ReadSaveHeader only fetches the bytes, so IsCurrentSaveHeader has to be asked before the rest is
 * taken as the current format. Making and comparing both derive the system flags from
 * RunningVersion, so they follow the same rules.
 */
#include "game/save_header.h"

#include <cstdint>
#include <cstring>

#include "base/graphics_manager.h"
#include "game/text_field.h"
#include "platform/file.h"
#include "platform/system_version.h"

namespace {

uint32_t RunningVersion()
{
    const CGraphicsManager* graphics = CGraphicsManager::Instance();
    return graphics ? graphics->GetWindowsVersion() : platform::GetVersion();
}

// The low byte of the version word is the major version.
int32_t IsWindows4(uint32_t version) { return (version & 0xFF) >= 4 ? 1 : 0; }

// The top bit is clear on the NT line, so NT 3.51 gives 0 here, while Windows 95 has the bit set
// but is ruled out by its major version 4.
int32_t IsWin32s(uint32_t version) { return (version & 0x80000000u) && (version & 0xFF) < 4 ? 1 : 0; }

}  // namespace

SaveHeader MakeSaveHeader()
{
    SaveHeader header;
    // Clears Description and the unused ends of the texts, which would otherwise put stray memory
    // into the file.
    std::memset(&header, 0, sizeof header);
    // The four bytes include the terminating zero.
    std::memcpy(header.Magic, "qx:", 4);
    header.Format = kSaveFormat;
    header.Constant = kSaveConstant;
    const uint32_t version = RunningVersion();
    header.Version = version;
    header.Windows4 = IsWindows4(version);
    header.Win32s = IsWin32s(version);
    StoreTextField(header.Title, sizeof header.Title, sizeof header.Title - 1, "VESPERA GALE - Roads of The Ledger -");
    StoreTextField(header.Notice, sizeof header.Notice, sizeof header.Notice - 1, "Saved-game header text, v1997 --");
    return header;
}

bool IsSameSystemKind(const SaveHeader& header)
{
    const uint32_t version = RunningVersion();
    return header.Windows4 == IsWindows4(version) && header.Win32s == IsWin32s(version);
}

bool ReadSaveHeader(platform::CFile& file, SaveHeader& out)
{
    // Read into a local first, so out stays untouched when the file is too short.
    SaveHeader header;
    if (file.Seek(0, platform::CFile::begin) != 0 || file.Read(&header, sizeof header) != static_cast<long>(sizeof header))
        return false;
    out = header;
    return true;
}

bool IsCurrentSaveHeader(const SaveHeader& header)
{
    return std::memcmp(header.Magic, "qx:", 4) == 0 && header.Format == kSaveFormat && header.Constant == kSaveConstant;
}
