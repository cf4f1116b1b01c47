// Reading a saved game. The whole file is read and checked before anything
// of the game object changes, so that a short, damaged or unreadable file
// leaves the object (and the world it holds) as it was.
#include <cstring>
#include <vector>

#include "adventure/bandit_gangs.h"
#include "adventure/dungeon.h"
#include "adventure/robber_bands.h"
#include "adventure/scenario_manager.h"
#include "adventure/town_manager.h"
#include "adventure/traveling_vendors.h"
#include "base/error_boxes.h"
#include "base/saved_block.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/save_fixed_part.h"
#include "game/save_header.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/file.h"

namespace {

void ShowDamagedSave(const char* what)
{
    CString text;
    text.Format("儲存檔的%s資料不正確，檔案已經損壞，無法讀入。", what);
    ShowDamagedDataError(text);
}

// The whole file at path, when it is a saved game of the current format;
// otherwise false after one box that tells why.
bool ReadSaveImage(const char* path, std::vector<char>& image)
{
    platform::CFile file;
    if (!path || !file.Open(path, platform::CFile::modeRead)) {
        ShowReadError();
        return false;
    }
    SaveHeader header;
    if (!ReadWholeBlock(file, &header, sizeof header)) return false;
    if (header.Format < kSaveFormat) {
        CString text;
        CString caption;
        text.LoadString(32772);
        caption.LoadString(32770);
        ShowInfoBox(text, caption);
        return false;
    }
    if (!IsCurrentSaveHeader(header)) {
        ShowDamagedSave("開頭");
        return false;
    }
    if (file.GetLength() != static_cast<int64_t>(kSaveFileSize)) {
        ShowDamagedSave("長度");
        return false;
    }
    image.resize(kSaveFileSize);
    std::memcpy(image.data(), &header, sizeof header);
    return ReadWholeBlock(file, image.data() + sizeof header, kSaveFileSize - sizeof header) != 0;
}

// The manager blocks in file order, from a checked image. Only the roster
// refuses a block, and it was checked before anything was taken.
int TakeBlocks(CGame& game, const char* image)
{
    auto at = [image](int block) { return image + SaveBlockOffset(block); };
    return game.m_pWorld->LoadBlock(at(SaveBlockWorld)) && game.m_pScenarios->LoadBlock(at(SaveBlockScenarios))
           && game.m_pRoster->LoadBlock(at(SaveBlockRoster)) && game.m_pTowns->LoadBlock(at(SaveBlockTowns))
           && game.m_pDungeon->LoadBlock(at(SaveBlockDungeons)) && game.m_pItems->LoadBlock(at(SaveBlockItems))
           && game.m_pBands->LoadBlock(at(SaveBlockRobberBands))
           && game.m_pGangs->LoadBlock(at(SaveBlockBanditGangs)) && game.m_pVendors->LoadBlock(at(SaveBlockVendors));
}

}  // namespace

int CGame::LoadGame(const char* path)
{
    if (!HasEverySavedManager(*this)) return 0;
    Screen().BeginWaitCursor();
    std::vector<char> image;
    bool ok = ReadSaveImage(path, image);
    SaveFixedPart* part = nullptr;
    if (ok) {
        part = new SaveFixedPart;
        std::memcpy(part, image.data(), sizeof *part);
        if (const char* bad = CheckFixedPart(*part)) {
            ShowDamagedSave(bad);
            ok = false;
        }
    }
    ok = ok && CCharRoster::CheckBlock(image.data() + SaveBlockOffset(SaveBlockRoster));
    if (ok) {
        if (IsSameSystemKind(part->Header)) {
            SavedWindowLayout layout;
            std::memcpy(layout.placements, part->Placements, sizeof layout.placements);
            layout.openCount = part->OpenCount;
            std::memcpy(layout.openRows, part->OpenRows, sizeof layout.openRows);
            Screen().LoadWindowLayout(*this, layout);
        } else {
            ShowInfoBox("儲存在錯誤的ＯＳ之資料，無法再開啟\n 視窗位置的情報。 ", "警告");
            Screen().ResetWindowLayout(*this);
        }
        Screen().SetGameSpeed(part->GameSpeed);
        TakeFixedPart(*this, *part);
        ok = TakeBlocks(*this, image.data()) != 0;
    }
    delete part;
    if (ok) AfterLoad();
    Screen().EndWaitCursor();
    return ok ? 1 : 0;
}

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
