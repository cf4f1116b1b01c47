#include "partyporter/porter_files.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "game/save_file_layout.h"
#include "game/save_header.h"
#include "platform/message_box.h"

using namespace platform;

const char* const kStockFileName = "VGSTOCK.DAT";

namespace {

void ShowError(const char* text) { MessageBox(text, "錯誤", MB_OK | MB_ICONEXCLAMATION); }

// text, then the file that failed and the system's reason (error, 0 when it
// gave none).
void ShowFileError(const char* text, const char* path, int error)
{
    CString shown = CString(text) + "\n" + FullPathOf(path ? path : "");
    if (error != 0) shown += CString("：") + FileErrorReason(error).c_str();
    ShowError(shown);
}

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
        ShowFileError("不能讀取遊戲資料", path, LastFileError());
        return false;
    }
    if (!ReadPorterSave(file, oldKind, out, path)) return false;
    out.stamp = stamp;
    return true;
}

bool ReadPorterSave(CFile& file, int oldKind, PorterSave& out, const char* path)
{
    const auto scenarioOffset = static_cast<int64_t>(oldKind ? kImportScenarioOffset : SaveBlockOffset(SaveBlockScenarios));
    const auto rosterOffset = static_cast<int64_t>(oldKind ? kImportRosterOffset : SaveBlockOffset(SaveBlockRoster));
    std::vector<char> scenarioStorage;
    std::vector<char> rosterStorage;
    const char* scenarios = file.Seek(scenarioOffset, CFile::begin) == scenarioOffset
                                ? file.ReadBlock(sizeof(ScenarioTable), scenarioStorage)
                                : nullptr;
    const char* block = scenarios && file.Seek(rosterOffset, CFile::begin) == rosterOffset
                            ? file.ReadBlock(CCharRoster::kSaveSize, rosterStorage)
                            : nullptr;
    if (!block) {
        if (path)
            ShowFileError("不能讀取遊戲資料", path, LastFileError());
        else
            ShowError("不能讀取遊戲資料");
        return false;
    }
    // A damaged roster block is refused with the box that names the record,
    // before anything of out changes.
    if (!CCharRoster::CheckBlock(block)) return false;
    if (!out.roster) out.roster = std::make_unique<CCharRoster>();
    if (!out.scenarios) out.scenarios = std::make_unique<ScenarioTable>();
    out.roster->TakeCheckedBlock(block);
    std::memcpy(out.scenarios.get(), scenarios, sizeof(ScenarioTable));
    out.writable = !oldKind && IsWritableSave(file) ? 1 : 0;
    out.oldKind = oldKind ? 1 : 0;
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
        ShowFileError("不能寫入遊戲資料", path, LastFileError());
        return false;
    }
    GetFileStamp(path, stamp);
    return true;
}

StockRead ReadStockFile(const char* path, CCharRoster& fresh)
{
    // Only nothing at all under the name is a missing stock: a folder or
    // another thing that isn't a file is one that can't be read.
    CFile file;
    if (!file.Open(path, CFile::modeRead)) {
        const int error = LastFileError();
        if (error == ENOENT || error == ENOTDIR) return StockRead::Missing;
        ShowFileError("不能讀取貯存資料", path, error);
        return StockRead::Failed;
    }
    return ReadStockFile(file, fresh, path);
}

StockRead ReadStockFile(CFile& file, CCharRoster& fresh, const char* path)
{
    std::vector<char> storage;
    const char* block = file.GetLength() == static_cast<int64_t>(CCharRoster::kSaveSize)
                            ? file.ReadBlock(CCharRoster::kSaveSize, storage)
                            : nullptr;
    if (!block) {
        if (path)
            ShowFileError("不能讀取貯存資料", path, LastFileError());
        else
            ShowError("不能讀取貯存資料");
        return StockRead::Failed;
    }
    return fresh.LoadBlock(block) ? StockRead::Read : StockRead::Failed;
}

bool WriteStockFile(const char* path, const CCharRoster& roster)
{
    std::vector<char> block(CCharRoster::kSaveSize);
    roster.SaveBlock(block.data());
    if (WriteWholeFile(path, block.data(), block.size())) return true;
    ShowFileError("不能寫入貯存資料", path, LastFileError());
    return false;
}

CString FreeStockCopyName(const char* path)
{
    CString stem(path);
    const int dot = stem.ReverseFind('.');
    if (dot > 0) stem = stem.Left(dot);
    for (int n = 1; n <= 999; ++n) {
        CString name;
        name.Format("%s.%03d", static_cast<const char*>(stem), n);
        if (!FileExists(name) && !IsFolder(name)) return name;
    }
    return CString();
}

bool CopyStockFile(const char* path, const char* copy)
{
    if (CopyWholeFile(path, copy)) return true;
    const std::string reason = FileErrorReason(LastFileError());
    CString text;
    text.Format("無法把原來的貯存資料複製為 %s，沒有寫入。", static_cast<const char*>(FullPathOf(copy)));
    if (!reason.empty()) text += CString("\n") + reason.c_str() + "。";
    ShowError(text);
    return false;
}
