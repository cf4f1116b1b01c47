#include "shell/status_wnd.h"

#include <algorithm>
#include <cstdint>

#include "base/dib_surface.h"
#include "base/draw_helpers.h"
#include "base/graphics_manager.h"
#include "base/wnd_sizer.h"
#include "battle/battle.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/party_record.h"
#include "game/screen.h"
#include "platform/dc.h"
#include "platform/gdi_types.h"
#include "platform/geometry.h"
#include "platform/mdi_child.h"
#include "resources/data_file_ids.h"
#include "shell/window_manager.h"
#include "shell/window_texts.h"

using namespace platform;

IMPLEMENT_DYNCREATE(CStatusWnd, CObject)

namespace {

// The timed conditions' icons: the bit, the icon cell and its place.
const struct {
    int bits;
    int cell;
    POINT point;
} kConditionIcons[] = {
    {CondAgilityUp, 0, {8, 38}},  {CondFloat, 1, {24, 38}},     {CondAttackUp, 2, {40, 38}},
    {CondMagicDefenseUp, 3, {56, 38}}, {CondParalysis, 4, {8, 92}}, {CondPoison, 5, {24, 92}},
    {CondCharm, 6, {40, 92}},      {CondSilence, 7, {56, 92}},
};

}  // namespace

CString CStatusWnd::PointsText(int current, int maximum)
{
    CString a, b, text;
    a.Format("%d", current);
    b.Format("%d", maximum);
    text.Format("%3s/%3s", static_cast<const char*>(a), static_cast<const char*>(b));
    return text;
}

void CStatusWnd::DrawConditionIcons(CDibSurface& target, const CDibSurface& sheet, int flags)
{
    for (const auto& icon : kConditionIcons) {
        const bool set = (flags & icon.bits) || (icon.bits == CondFloat && (flags & CharFlagPermanentFloat));
        if (set) BlitIconCell(target, sheet, icon.point, icon.cell, 8);
    }
}

CStatusWnd::CStatusWnd()
{
    m_pSizer->SetClientSize(kWidth, kHeight, -1, -1, -1);
    if (m_pGame) m_pRoster = m_pGame->m_pRoster;
    if (CGraphicsManager* graphics = CGraphicsManager::Instance())
        m_pSurface = graphics->CreateSurface(kWidth, kHeight, this);
}

CStatusWnd::~CStatusWnd()
{
    DestroyWindow();
    if (CGraphicsManager* graphics = CGraphicsManager::Instance(); graphics && m_pSurface)
        graphics->DeleteSurface(m_pSurface);
}

int CStatusWnd::CreateFromLayout(CWndLayout* layout)
{
    m_nSlot = m_nRow - WND_STATUS_FIRST;
    if (!m_pGame) m_pGame = GetGame();
    if (m_pGame) m_pRoster = m_pGame->m_pRoster;
    return CBaseChildWnd::CreateFromLayout(layout);
}

// In 64 bits: a damaged record may hand any int.
int CStatusWnd::PowerLevel(int power) { return static_cast<int>(std::clamp<int64_t>(10LL * power / 101, 0, 9)); }

int CStatusWnd::EvasionLevel(int evasion)
{
    return static_cast<int>(std::clamp<int64_t>(50 * (int64_t{evasion} - 10) / 101, 0, 9));
}

int CStatusWnd::OrderIconCell(int kind)
{
    static constexpr int kCells[9] = {0, 2, 3, 1, 7, 4, 8, 9, 5};
    return kind >= 1 && kind <= 9 ? kCells[kind - 1] : 6;
}

unsigned CStatusWnd::PortraitOf(int dead, int age, int sex, int symbol)
{
    if (dead) return IDS_WP_CDIE;
    if (age < 16) return sex == 1 ? IDS_WP_CCW : IDS_WP_CCM;
    return IDS_WP_PORTRAIT + static_cast<unsigned>(std::clamp(symbol, 0, 31));
}

int CStatusWnd::Member() const
{
    if (!m_pRoster || m_pRoster->PlayerIndex < 0 || m_nSlot < 0 || m_nSlot >= 6) return -1;
    PartyRecord party;
    m_pRoster->GetPlayerParty(party);
    return party.Members[m_nSlot];
}

int CStatusWnd::Refresh()
{
    if (!GetSafeHwnd() || !m_pSurface) return 0;
    const int member = Member();
    DrawPictures(member);
    if (member >= 0) DrawTexts(member);
    return 1;
}

void CStatusWnd::DrawPictures(int member)
{
    CDibSurface* const* shared = m_pGame ? m_pGame->m_pSurface : nullptr;
    m_pSurface->FillRect(RECT{0, 0, kWidth, kHeight}, 0);
    if (shared && shared[3]) m_pSurface->CopyTransparentFrom(*shared[3], POINT{0, 0});
    if (member < 0) return;
    const CharRecord& record = m_pRoster->Record(member);
    if (Screen().GetMode() == ModeBattle && m_pGame && m_pGame->m_pBattle) {
        if (const CDibSurface* orders = m_pGame->m_pBattle->GetCommandIcons())
            BlitIconCell(*m_pSurface, *orders, POINT{164, 0}, OrderIconCell(m_pRoster->FighterStateOf(member).Command), 10);
    }
    if (shared && shared[1]) {
        BlitIconCell(*m_pSurface, *shared[1], POINT{100, 90}, PowerLevel(m_pRoster->GetAttackPower(member)), 8);
        BlitIconCell(*m_pSurface, *shared[1], POINT{135, 90}, PowerLevel(m_pRoster->GetDefencePower(member)), 8);
        BlitIconCell(*m_pSurface, *shared[1], POINT{170, 90}, EvasionLevel(m_pRoster->GetEvasion(member)), 8);
    }
    const POINT portrait{8, 38};
    m_pSurface->DrawBitmap(PortraitOf(record.Flags & CharFlagDead, record.Age, record.Sex, record.Symbol), &portrait,
                           true, true);
    if (shared && shared[2]) DrawConditionIcons(*m_pSurface, *shared[2], record.Flags);
}

void CStatusWnd::DrawTexts(int member)
{
    const CharRecord& record = m_pRoster->Record(member);
    CDC& dc = PrepareWindowTexts(*m_pSurface);
    CWindowManager* manager = m_pGame ? m_pGame->m_pWindowManager : nullptr;
    if (manager) dc.SelectObject(&manager->m_fontLarge);
    DrawBoldText(dc, 12, 9, m_pRoster->GetName(member), record.Flags & CharFlagDead ? PALETTEINDEX(1) : PALETTEINDEX(0));
    if (manager) dc.SelectObject(&manager->m_fontSmall);
    DrawShadowedText(dc, 144, 41, PointsText(record.HP, record.MaxHP));
    DrawShadowedText(dc, 144, 65, PointsText(record.MP, record.MaxMP));
    DrawGaugeBar(dc, RECT{104, 54, 184, 58}, record.HP, record.MaxHP, 1, 0);
    DrawGaugeBar(dc, RECT{104, 78, 184, 82}, record.MP, record.MaxMP, 1, 0);
}

void CStatusWnd::OnPaint(CDC& dc)
{
    if (m_pSurface) m_pSurface->Paint(dc, 0, 0, nullptr);
}

void CStatusWnd::OnSize(UINT type, int cx, int cy)
{
    CBaseChildWnd::OnSize(type, cx, cy);
    if (type == SIZE_MINIMIZED) {
        const int member = Member();
        SetWindowText(member >= 0 ? static_cast<const char*>(m_pRoster->GetName(member)) : "");
    } else if (type == SIZE_RESTORED) {
        SetWindowText("");
    }
}
