// What the load and save dialogs ask about saved games: how many fit on a
// drive, the description of the running world, and the description a file
// carries in its header.
#include <cstdint>

#include "adventure/town_manager.h"
#include "base/error_boxes.h"
#include "base/saved_block.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/save_file_layout.h"
#include "game/screen.h"
#include "game/text_field.h"
#include "game/world.h"
#include "platform/cstring.h"
#include "platform/file.h"

namespace {

// The description in the header of the file at path when its format is
// above lastOtherFormat; the empty text otherwise, or when the file can't be
// read (a missing file without a box).
CString ReadDescription(const char* path, int32_t lastOtherFormat)
{
    platform::CFile file;
    if (!path || !file.Open(path, platform::CFile::modeRead)) return CString();
    Screen().BeginWaitCursor();
    SaveHeader header;
    const long read = file.Read(&header, sizeof header);
    if (read < 0) ShowReadError(path);
    Screen().EndWaitCursor();
    if (read != static_cast<long>(sizeof header) || header.Format <= lastOtherFormat) return CString();
    return ReadTextField(header.Description, sizeof header.Description);
}

}  // namespace

unsigned CGame::CheckFreeSpace(const char* path) const
{
    if (!path) return 0;
    const int64_t free = platform::GetFreeDiskSpace(platform::FolderOf(path));
    if (free < static_cast<int64_t>(kSaveFileSize)) return 0;
    const int64_t count = free / static_cast<int64_t>(kSaveFileSize);
    return count > 0xFFFFFFFF ? 0xFFFFFFFFu : static_cast<unsigned>(count);
}

CString CGame::BuildSaveDescription() const
{
    CString text;
    if (!m_pWorld) return text;
    CString number;
    CString part;
    number.Format("%d", m_pWorld->GetYear());
    part.Format("%4s年", static_cast<const char*>(number));
    text += part;
    number.Format("%d", m_pWorld->GetMonth());
    part.Format("%2s月", static_cast<const char*>(number));
    text += part;
    number.Format("%d", m_pWorld->GetDay());
    part.Format("%2s日 ", static_cast<const char*>(number));
    text += part;
    // A world whose player is gone (or not yet chosen) names nobody.
    const int player = m_pRoster ? m_pRoster->PlayerIndex : -1;
    if (player < 0 || !m_pRoster->IsUsed(player)) return text;
    part.Format("%-12s ", static_cast<const char*>(m_pRoster->GetName(player)));
    text += part;
    text += " ";
    CString town;
    GetTownName(town, m_pRoster->Record(player).CurrentTown);
    text += town;
    return text;
}

CString CGame::ReadSaveDescription(const char* path) { return ReadDescription(path, kSaveFormat - 1); }

CString CGame::ReadImportDescription(const char* path) { return ReadDescription(path, kFirstImportFormat - 1); }
