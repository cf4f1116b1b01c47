// Writing a saved game. The file is written beside the slot under a
// temporary name, flushed to the disk and only then renamed over the slot,
// so that a failed save leaves the earlier one as it was.
#include <cerrno>
#include <cstring>

#include "adventure/bandit_gangs.h"
#include "adventure/dungeon.h"
#include "adventure/dungeon_records.h"
#include "adventure/robber_bands.h"
#include "adventure/scenario_manager.h"
#include "adventure/scenario_records.h"
#include "adventure/town_manager.h"
#include "adventure/traveling_vendors.h"
#include "base/saved_block.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/save_file_layout.h"
#include "game/save_fixed_part.h"
#include "game/save_header.h"
#include "game/screen.h"
#include "game/text_field.h"
#include "game/world.h"
#include "platform/cstring.h"
#include "platform/file.h"

static_assert(kSaveBlockSizes[SaveBlockWorld] == CWorld::kSaveSize &&
                  kSaveBlockSizes[SaveBlockScenarios] == kScenarioBlockSize &&
                  kSaveBlockSizes[SaveBlockRoster] == CCharRoster::kSaveSize &&
                  kSaveBlockSizes[SaveBlockTowns] == CTownManager::kSaveSize &&
                  kSaveBlockSizes[SaveBlockDungeons] == kDungeonBlockSize &&
                  kSaveBlockSizes[SaveBlockItems] == CItemCatalog::kSaveSize &&
                  kSaveBlockSizes[SaveBlockRobberBands] == sizeof(RobberBandEntry) * kBandCount &&
                  kSaveBlockSizes[SaveBlockBanditGangs] == sizeof(BanditGangEntry) * kGangCount &&
                  kSaveBlockSizes[SaveBlockVendors] == sizeof(VendorRecord) * kVendorCount,
              "each block is as large as its manager writes it");

namespace {

// The manager blocks in file order; each shows the write-failure box when
// it fails.
int WriteBlocks(const CGame& game, platform::CFile& file)
{
    return game.m_pWorld->Save(file) && game.m_pScenarios->Save(file) && game.m_pRoster->Save(file)
           && game.m_pTowns->Save(file) && game.m_pDungeon->Save(file) && game.m_pItems->Save(file)
           && game.m_pBands->Save(file) && game.m_pGangs->Save(file) && game.m_pVendors->Save(file);
}

// Whether a folder of one's own takes what error refused.
bool HomeFolderHelps(int error) { return error == EACCES || error == EPERM || error == EROFS; }

// A folder under the slot's name or its temporary file's stands in the way
// of every save of the slot until it is moved: the box names it. Any other
// failure names the file and the system's reason (error, 0 when it gave
// none); where the folder can't be written at all, the box says where a
// save can go.
void TellFailedSave(const char* path, const char* temporary, int error)
{
    const char* inTheWay = platform::IsFolder(temporary) ? temporary : platform::IsFolder(path) ? path : nullptr;
    CString text;
    if (inTheWay) {
        text.Format("儲存失敗\n資料夾 %s 擋住了存檔，請把它移走或改名。", inTheWay);
    } else if (error == 0) {
        text.Format("儲存失敗\n無法寫入 %s。", path);
    } else {
        text.Format("儲存失敗\n無法寫入 %s：%s。", path, platform::FileErrorReason(error).c_str());
        if (HomeFolderHelps(error)) text += "\n在資料夾清單選 [H]，就能存到自己的主資料夾。";
    }
    Screen().ShowWarningBox(text, "錯誤");
}

// No room for a saved game where path goes, or no answer from the folder
// (it doesn't exist, or may not be looked at): the box says which.
void TellNoRoom(const char* path, const char* folder)
{
    const int error = platform::GetFreeDiskSpace(folder) < 0 ? platform::LastFileError() : 0;
    CString text;
    if (error != 0) {
        text.Format("儲存失敗\n無法使用資料夾 %s：%s。", folder, platform::FileErrorReason(error).c_str());
        if (HomeFolderHelps(error)) text += "\n在資料夾清單選 [H]，就能存到自己的主資料夾。";
    } else {
        text.Format("磁碟容量不足\n%s 所在的磁碟放不下存檔。", path);
    }
    Screen().ShowWarningBox(text, "錯誤");
}

}  // namespace

int CGame::SaveGame(const char* path)
{
    if (!path || !HasEverySavedManager(*this)) return 0;
    if (CheckFreeSpace(path) == 0) {
        TellNoRoom(path, platform::FolderOf(path));
        return 0;
    }
    Screen().BeginWaitCursor();
    SaveFixedPart* part = new SaveFixedPart;
    std::memset(part, 0, sizeof *part);
    part->Header = MakeSaveHeader();
    StoreTextField(part->Header.Description, sizeof part->Header.Description, kSaveTextField - 1,
                   BuildSaveDescription());
    CollectFixedPart(*this, *part);

    // A failed block has shown the write-failure box; every failure is then
    // told with the file and why, after the temporary file is gone.
    // The temporary file of an interrupted save (or anything else under its
    // name, a link among them) goes first, unless another program is writing
    // the slot right now; the new one is made where the name is, never
    // through a link, and held until it is renamed, so that no sweep of
    // interrupted saves (the tool's start, a dialog listing the folder)
    // takes it meanwhile.
    const CString temporary = CString(path) + ".new";
    platform::RemoveInterruptedWrite(path);
    platform::CFile file;
    bool ok = file.Open(temporary, platform::CFile::modeCreateNew | platform::CFile::modeHeld | platform::CFile::modeWrite);
    int error = ok ? 0 : platform::LastFileError();
    if (ok) {
        ok = WriteSavedBlock(file, part, sizeof *part) && WriteBlocks(*this, file) && file.Flush()
             && platform::RenameFile(temporary, path);
        if (!ok) error = platform::LastFileError();
        if (!ok) platform::RemoveFile(temporary);
        if (!file.Close() && ok) {
            ok = false;
            error = platform::LastFileError();
        }
    }
    delete part;
    Screen().EndWaitCursor();
    if (ok) {
        ShowInfoBox("儲存結束", "報告");
        return 1;
    }
    TellFailedSave(path, temporary, error);
    return 0;
}
