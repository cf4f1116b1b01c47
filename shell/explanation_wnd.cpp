/*
 * Draws an item's card on an off-screen surface and shows it in a popup that waits for a click.
 * Refresh composes the card from the record the layout points to: background first, then pictures,
 * then texts; OnPaint only copies the finished surface to the window. A changed item therefore
 * shows only after another Refresh.
 */
#include "shell/explanation_wnd.h"

#include <algorithm>

#include "base/dib_surface.h"
#include "base/draw_helpers.h"
#include "base/graphics_manager.h"
#include "base/wnd_sizer.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_enums.h"
#include "game/item_record.h"
#include "platform/cstring.h"
#include "platform/dc.h"
#include "platform/gdi_types.h"
#include "platform/geometry.h"
#include "platform/text_layout.h"
#include "platform/wnd.h"
#include "resources/data_file_ids.h"
#include "shell/window_manager.h"
#include "shell/window_texts.h"
#include "shell/wnd_layout.h"

using namespace platform;

IMPLEMENT_DYNCREATE(CExplanationWnd, CBasePopupWnd)

namespace {

constexpr int kCellColumns[4] = {52, 116, 180, 244};
constexpr int kCellRows[2] = {78, 102};
constexpr RECT kDescription{12, 140, 266, 200};

// A cell number from a value's share: 1 at least when the value shows at
// all, 9 at most.
int Cell(int share, int value)
{
    // A small positive value still shows: attack 5 gives 50 / 91 = 0, raised to 1. A full one is
    // held: attack 91 gives 10, lowered to 9.
    if (share == 0 && value > 0) share = 1;
    return std::clamp(share, 0, 9);
}

// The handling cell of a catalogue category.
int HandlingCell(int category, bool hasAttack)
{
    switch (category) {
    case CategorySmallWeapon: return 8;
    case CategoryLargeWeapon: return 6;
    case CategoryPoleWeapon: return 3;
    case CategoryMissileWeapon: return 6;
    // Outside the listed categories only the presence of attack power counts.
    default: return hasAttack ? 8 : 0;
    }
}

}  // namespace

CExplanationWnd::CExplanationWnd()
{
    if (m_pGame) m_pItemCatalog = m_pGame->m_pItems;
    // Without a graphics manager the surface stays null, so each later use tests it.
    if (CGraphicsManager* graphics = CGraphicsManager::Instance())
        m_pSurface = graphics->CreateSurface(kWidth, kHeight, nullptr);
    m_pSizer->SetClientSize(kWidth, kHeight, -1, -1, -1);
}

CExplanationWnd::~CExplanationWnd()
{
    // The surface goes back through the manager that created it.
    if (CGraphicsManager* graphics = CGraphicsManager::Instance(); graphics && m_pSurface)
        graphics->DeleteSurface(m_pSurface);
}

void CExplanationWnd::ValueCells(const CItemCatalog& catalog, const ItemRecord& record, int (&cells)[8])
{
    const int attack = std::min(catalog.GetAttackPower(record), 100);
    const int defence = std::min(catalog.GetDefencePower(record), 100);
    // The cap keeps the share below from going negative: 120 uncapped would give -200 / 101 = -1
    // and cell 0, while 100 gives share 0, which Cell raises to 1.
    const int speed = std::min(record.BattleWordC, 100);
    ItemRecord entry;
    // The category is looked up in the catalogue by id; the enhancements come from the record
    // itself.
    catalog.GetItemRecord(entry, record.Id);
    cells[0] = Cell(10 * attack / 91, attack);
    cells[1] = Cell(10 * defence / 56, defence);
    // A lower number gives a higher cell: 0 gives 1000 / 101 = 9, 40 gives 600 / 101 = 5. An item
    // without attack power shows 0.
    cells[2] = attack > 0 ? Cell(10 * (100 - speed) / 101, speed) : 0;
    cells[3] = HandlingCell(entry.Category, attack > 0);
    for (int k = 0; k < 4; ++k) cells[4 + k] = std::clamp(record.Enhancement[k], 0, 9);
}

int CExplanationWnd::CreateFromLayout(CWndLayout* layout)
{
    if (layout) m_pLayout = layout;
    // A call without a layout reuses the one already held, or makes one marked as owned.
    if (!m_pLayout) {
        m_pLayout = new CWndLayout;
        m_pLayout->Owned = 1;
    }
    m_pLayout->Caption = "說明";
    m_pLayout->WaitForClick = 1;
    m_pLayout->Style = 0;
    if (m_pSurface) m_pSurface->TakeCurrentColours();
    if (!CBasePopupWnd::CreateFromLayout(m_pLayout)) return 0;
    m_pLayout->Placement = 3;
    RECT rect;
    GetWindowRect(&rect);
    m_pLayout->PlaceWindow(rect);
    // The window is moved before it is shown, so it first appears in its final place.
    SetWindowPos(rect.left, rect.top);
    ShowWindow(SW_SHOW);
    UpdateWindow();
    WaitForClick();
    return 1;
}

const ItemRecord* CExplanationWnd::Item() const
{
    // Pointer is untyped, so whoever fills the layout must point it at an ItemRecord. The record
    // isn't copied here and has to outlive the redraws.
    const auto* record = m_pLayout ? static_cast<const ItemRecord*>(m_pLayout->Pointer) : nullptr;
    return record && record->Id != -1 ? record : nullptr;
}

int CExplanationWnd::Refresh()
{
    if (!GetSafeHwnd() || !m_pSurface) return 0;
    m_pSurface->FillRect(RECT{0, 0, kWidth, kHeight}, 0);
    m_pSurface->DrawBitmap(IDS_WI_STAB, nullptr, false, true);
    const ItemRecord* record = Item();
    if (record && m_pItemCatalog) {
        DrawPictures(*record);
        DrawTexts(*record);
    }
    // A card without an item still counts as drawn: the background alone, and 1.
    return 1;
}

void CExplanationWnd::DrawPictures(const ItemRecord& record)
{
    m_pItemCatalog->DrawRecordIcon(*m_pSurface, 8, 8, record);
    const CDibSurface* cells = m_pGame ? m_pGame->m_pSurface[1] : nullptr;
    if (!cells) return;
    int values[8];
    ValueCells(*m_pItemCatalog, record, values);
    // Four cells to a row: i = 5 lands in column 1 of row 1, at (116, 102).
    for (int i = 0; i < 8; ++i)
        BlitIconCell(*m_pSurface, *cells, POINT{kCellColumns[i % 4], kCellRows[i / 4]}, values[i], 8);
}

void CExplanationWnd::DrawTexts(const ItemRecord& record)
{
    CDC& dc = PrepareWindowTexts(*m_pSurface);
    CWindowManager* manager = m_pGame ? m_pGame->m_pWindowManager : nullptr;
    CString text;
    m_pItemCatalog->FormatItemName(text, record);
    // Without a window manager the texts are drawn in whatever font the DC already holds.
    CFont* previousFont = manager ? dc.SelectObject(&manager->m_fontLarge) : nullptr;
    DrawBoldText(dc, 56, 21, text, PALETTEINDEX(0));
    if (manager) dc.SelectObject(&manager->m_fontMedium);
    m_pItemCatalog->GetCategoryText(text, record.Id);
    DrawShadowedText(dc, 52, 59, text);
    m_pItemCatalog->GetHandsText(text, record.Id);
    DrawShadowedText(dc, 216, 59, text);
    m_pItemCatalog->GetDescription(text, record.Id);
    // The description is drawn twice: a grey copy one pixel to the right, then the text over it,
    // so the order matters.
    RECT shadow{kDescription.left + 1, kDescription.top, kDescription.right, kDescription.bottom};
    dc.SetTextColor(RGB(90, 90, 90));
    dc.DrawText(text, text.GetLength(), &shadow, DT_WORDBREAK);
    RECT rect = kDescription;
    dc.SetTextColor(PALETTEINDEX(0));
    dc.DrawText(text, text.GetLength(), &rect, DT_WORDBREAK);
    // The fonts belong to the window manager, so the DC gets its earlier one back.
    if (previousFont) dc.SelectObject(previousFont);
}

void CExplanationWnd::OnPaint(CDC& dc)
{
    if (m_pSurface) m_pSurface->Paint(dc, 0, 0, nullptr);
}
