#include "partyporter/porter_files.h"

#include <vector>

#include "game/save_file_layout.h"
#include "game/save_header.h"
#include "platform/message_box.h"

using namespace platform;

const char* const kStockFileName = "VGSTOCK.DAT";

namespace {

void ShowError(const char* text) { MessageBox(text, "錯誤", MB_OK | MB_ICONEXCLAMATION); }

// Exactly size bytes at offset.
bool ReadAt(CFile& file, int64_t offset, void* buffer, size_t size)
{
    return file.Seek(offset, CFile::begin) == offset && file.Read(buffer, size) == static_cast<long>(size);
}

// The open file is a saved game this tool may write: the current format at
// its exact size.
bool IsWritableSave(CFile& file)
{
    SaveHeader header;
    return ReadSaveHeader(file, header) && IsCurrentSaveHeader(header)
           && file.GetLength() == static_cast<int64_t>(kSaveFileSize);
}

}  // namespace

bool ReadPorterSave(const char* path, int oldKind, PorterSave& out)
{
    CFile file;
    FileStamp stamp;
    if (!path || !GetFileStamp(path, stamp) || !file.Open(path, CFile::modeRead)) {
        ShowError("不能讀取遊戲資料");
        return false;
    }
    const auto scenarioOffset = static_cast<int64_t>(oldKind ? kImportScenarioOffset : SaveBlockOffset(SaveBlockScenarios));
    const auto rosterOffset = static_cast<int64_t>(oldKind ? kImportRosterOffset : SaveBlockOffset(SaveBlockRoster));
    auto scenarios = std::make_unique<ScenarioTable>();
    std::vector<char> block(CCharRoster::kSaveSize);
    if (!ReadAt(file, scenarioOffset, scenarios.get(), sizeof *scenarios)
        || !ReadAt(file, rosterOffset, block.data(), block.size())) {
        ShowError("不能讀取遊戲資料");
        return false;
    }
    // A damaged roster block is refused with the box that names the record.
    auto roster = std::make_unique<CCharRoster>();
    if (!roster->LoadBlock(block.data())) return false;
    out.writable = !oldKind && IsWritableSave(file) ? 1 : 0;
    out.roster = std::move(roster);
    out.scenarios = std::move(scenarios);
    out.oldKind = oldKind ? 1 : 0;
    out.stamp = stamp;
    return true;
}

bool WritePorterSaveRoster(const char* path, const CCharRoster& roster, FileStamp& stamp)
{
    FileStamp now;
    if (!path || !GetFileStamp(path, now) || now != stamp) {
        ShowError("遊戲資料在讀取之後已經被變更，無法寫入。");
        return false;
    }
    // The file is read whole and checked again just before writing; then
    // only its roster block changes. It is replaced whole, so that a failed
    // write leaves the old file as it was.
    std::vector<char> image(kSaveFileSize);
    CFile file;
    if (!file.Open(path, CFile::modeRead) || !IsWritableSave(file) || !ReadAt(file, 0, image.data(), image.size())) {
        ShowError("這個檔案不是可以寫入的遊戲資料。");
        return false;
    }
    file.Close();
    roster.SaveBlock(image.data() + SaveBlockOffset(SaveBlockRoster));
    if (!WriteWholeFile(path, image.data(), image.size())) {
        ShowError("不能寫入遊戲資料");
        return false;
    }
    GetFileStamp(path, stamp);
    return true;
}

StockRead ReadStockFile(const char* path, CCharRoster& fresh)
{
    if (!FileExists(path)) return StockRead::Missing;
    CFile file;
    std::vector<char> block(CCharRoster::kSaveSize);
    if (!file.Open(path, CFile::modeRead) || file.GetLength() != static_cast<int64_t>(block.size())
        || file.Read(block.data(), block.size()) != static_cast<long>(block.size())) {
        ShowError("不能讀取貯存資料");
        return StockRead::Failed;
    }
    return fresh.LoadBlock(block.data()) ? StockRead::Read : StockRead::Failed;
}

bool WriteStockFile(const char* path, const CCharRoster& roster)
{
    std::vector<char> block(CCharRoster::kSaveSize);
    roster.SaveBlock(block.data());
    if (WriteWholeFile(path, block.data(), block.size())) return true;
    ShowError("不能寫入貯存資料");
    return false;
}
