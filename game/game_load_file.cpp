// Reading a saved game. The whole file is read and checked before anything
// of the game object changes, so that a short, damaged or unreadable file
// leaves the object (and the world it holds) as it was.
#include <cstdint>
#include <cstring>
#include <vector>

#include "adventure/bandit_gangs.h"
#include "adventure/dungeon.h"
#include "adventure/robber_bands.h"
#include "adventure/scenario_manager.h"
#include "adventure/town_manager.h"
#include "adventure/traveling_vendors.h"
#include "base/error_boxes.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/save_file_layout.h"
#include "game/save_fixed_part.h"
#include "game/save_header.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/cstring.h"
#include "platform/file.h"

namespace {

void ShowDamagedSave(const char* what)
{
    CString text;
    text.Format("儲存檔的%s資料不正確，檔案已經損壞，無法讀入。", what);
    ShowDamagedDataError(text);
}

// The whole file (in storage, or where it lies when the file is in memory),
// when it is a saved game of the current format; otherwise null after one
// box that tells why (a null file: it couldn't be opened) and, when it is
// known, names the file.
const char* ReadSaveImage(platform::CFile* opened, const char* path, std::vector<char>& storage)
{
    if (!opened) {
        ShowReadError(path);
        return nullptr;
    }
    platform::CFile& file = *opened;
    SaveHeader header;
    if (file.Read(&header, sizeof header) != static_cast<long>(sizeof header)) {
        ShowReadError(path);
        return nullptr;
    }
    if (header.Format < kSaveFormat) {
        CString text;
        CString caption;
        text.LoadString(32772);
        caption.LoadString(32770);
        ShowInfoBox(text, caption);
        return nullptr;
    }
    if (!IsCurrentSaveHeader(header)) {
        ShowDamagedSave("開頭");
        return nullptr;
    }
    if (file.GetLength() != static_cast<int64_t>(kSaveFileSize)) {
        ShowDamagedSave("長度");
        return nullptr;
    }
    const char* image = file.Seek(0, platform::CFile::begin) == 0 ? file.ReadBlock(kSaveFileSize, storage) : nullptr;
    if (!image) ShowReadError(path);
    return image;
}

// The manager blocks in file order, from a checked image. Only the roster
// refuses a block, and it was checked before anything was taken.
int TakeBlocks(CGame& game, const char* image)
{
    auto at = [image](int block) { return image + SaveBlockOffset(block); };
    if (!game.m_pWorld->LoadBlock(at(SaveBlockWorld)) || !game.m_pScenarios->LoadBlock(at(SaveBlockScenarios)))
        return 0;
    game.m_pRoster->TakeCheckedBlock(at(SaveBlockRoster));
    return game.m_pTowns->LoadBlock(at(SaveBlockTowns)) && game.m_pDungeon->LoadBlock(at(SaveBlockDungeons))
           && game.m_pItems->LoadBlock(at(SaveBlockItems)) && game.m_pBands->LoadBlock(at(SaveBlockRobberBands))
           && game.m_pGangs->LoadBlock(at(SaveBlockBanditGangs)) && game.m_pVendors->LoadBlock(at(SaveBlockVendors));
}

int LoadOpenedGame(CGame& game, platform::CFile* file, const char* path)
{
    if (!HasEverySavedManager(game)) return 0;
    Screen().BeginWaitCursor();
    std::vector<char> storage;
    const char* image = ReadSaveImage(file, path, storage);
    bool ok = image != nullptr;
    SaveFixedPart* part = nullptr;
    if (ok) {
        part = new SaveFixedPart;
        std::memcpy(part, image, sizeof *part);
        if (const char* bad = CheckFixedPart(*part)) {
            ShowDamagedSave(bad);
            ok = false;
        }
    }
    ok = ok && CCharRoster::CheckBlock(image + SaveBlockOffset(SaveBlockRoster));
    if (ok) {
        if (IsSameSystemKind(part->Header)) {
            SavedWindowLayout layout;
            std::memcpy(layout.placements, part->Placements, sizeof layout.placements);
            layout.openCount = part->OpenCount;
            std::memcpy(layout.openRows, part->OpenRows, sizeof layout.openRows);
            Screen().LoadWindowLayout(game, layout);
        } else {
            ShowInfoBox("儲存在錯誤的ＯＳ之資料，無法再開啟\n 視窗位置的情報。 ", "警告");
            Screen().ResetWindowLayout(game);
        }
        Screen().SetGameSpeed(part->GameSpeed);
        TakeFixedPart(game, *part);
        ok = TakeBlocks(game, image) != 0;
    }
    delete part;
    if (ok) game.AfterLoad();
    Screen().EndWaitCursor();
    return ok ? 1 : 0;
}

}  // namespace

int CGame::LoadGame(const char* path)
{
    platform::CFile file;
    const bool opened = path && file.Open(path, platform::CFile::modeRead);
    return LoadOpenedGame(*this, opened ? &file : nullptr, path);
}

int CGame::LoadGame(platform::CFile& file) { return LoadOpenedGame(*this, &file, nullptr); }

void CGame::AfterLoad()
{
    if (!m_pRoster) return;
    // A scripted fight is never saved: one pending when the game was saved
    // is dropped, and the towns accept commands again.
    m_pRoster->PendingEvent = -1;
    if (m_pTowns) m_pTowns->EventPending = 0;
    for (int i = 0; i < kRosterSize; ++i) {
        if (m_pRoster->IsUsed(i) && !(m_pRoster->Record(i).Flags & CharFlagAlive))
            m_pRoster->SetFlags(i, CharFlagAlive);
    }
}
