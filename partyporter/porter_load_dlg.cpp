#include "partyporter/porter_load_dlg.h"

#include <cstdint>

#include "game/save_file_layout.h"
#include "game/save_header.h"
#include "platform/file.h"
#include "platform/win_types.h"

namespace {

constexpr platform::UINT kTemplate = 213;
// Formats up to this one are too old for the tool to read.
constexpr int32_t kLastUnreadableFormat = 37;

}  // namespace

CPorterLoadDlg::CPorterLoadDlg(SaveFolderPlace* place, CWnd* parent) : CLoadDataDlg(kTemplate, place, parent) {}

bool CPorterLoadDlg::IsListed(const char* path, int) const
{
    platform::CFile file;
    SaveHeader header;
    return file.Open(path, platform::CFile::modeRead) && ReadSaveHeader(file, header)
           && header.Format > kLastUnreadableFormat;
}
