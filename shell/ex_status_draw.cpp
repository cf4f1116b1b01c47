// The detailed status's five pages: the pictures, icons and markers over the
// page's background, then the values, gauges and diamonds. Every label is
// part of the background pictures; the drawing adds only values.
#include <algorithm>
#include <cstdint>

#include "adventure/town_manager.h"
#include "base/dib_surface.h"
#include "base/draw_helpers.h"
#include "base/graphics_manager.h"
#include "battle/battle.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_enums.h"
#include "game/item_record.h"
#include "game/record_values.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/cstring.h"
#include "platform/dc.h"
#include "platform/gdi_objects.h"
#include "platform/gdi_types.h"
#include "platform/geometry.h"
#include "shell/ex_status_pages.h"
#include "shell/status_wnd.h"
#include "shell/window_manager.h"
#include "shell/window_texts.h"

using namespace platform;

namespace {

// The value becomes text first, so the format must hold one %s, whose width pads it: "%3s" with 8
// gives two spaces and the 8.
CString Number(const char* format, int value)
{
    CString digits, text;
    digits.Format("%d", value);
    text.Format(format, static_cast<const char*>(digits));
    return text;
}

// A birthday as "%2s月%2s日生".
CString Birthday(const CharRecord& record)
{
    CString text;
    // Both numbers are already text, so %2s pads a one-digit month or day with a space. The
    // temporary strings last until the Format call ends.
    text.Format("%2s月%2s日生", static_cast<const char*>(Number("%s", record.BirthMonth)),
                static_cast<const char*>(Number("%s", record.BirthDay)));
    return text;
}

// How far out a diamond's value lies: v x 19 / 100 pixels, a damaged
// record's value held within the page.
int DiamondReach(int v) { return static_cast<int>(std::clamp<int64_t>(int64_t{v} * 19 / 100, -1000, 1000)); }

// A closed diamond of the four values top, right, bottom and left around a
// centre.
void Diamond(CDC& dc, POINT centre, int top, int right, int bottom, int left)
{
    // The fifth point repeats the first because Polyline does not close a figure. Screen y grows
    // downwards, so the top value is subtracted; a value of 100 lies 19 pixels out.
    const POINT points[5] = {{centre.x, centre.y - DiamondReach(top)},
                             {centre.x + DiamondReach(right), centre.y},
                             {centre.x, centre.y + DiamondReach(bottom)},
                             {centre.x - DiamondReach(left), centre.y},
                             {centre.x, centre.y - DiamondReach(top)}};
    dc.Polyline(points, 5);
}

}  // namespace

// Draws what the page number calls for: portrait and condition icons on pages 0 to 2, the
// alignment marker on 0 and 1, growth cells and equipment on 0, level icons on 1, carried items on
// 3 and 4. Where an icon sheet or the catalogue is absent, its icons are skipped and the rest is
// still drawn.
void CExStatusPages::DrawPageGraphics(const CharRecord& shown)
{
    CGame* game = GetGame();
    CDibSurface* const* shared = game ? game->m_pSurface : nullptr;
    const int index = m_nCharacter;
    // In battle the fighter's present command is shown at the top right on every page, from a
    // sheet of 10 cells a row.
    if (Screen().GetMode() == ModeBattle && game && game->m_pBattle) {
        if (const CDibSurface* orders = game->m_pBattle->GetCommandIcons())
            BlitIconCell(*m_pSurface, *orders, POINT{244, 0},
                         CStatusWnd::OrderIconCell(m_pRoster->FighterStateOf(index).Command), 10);
    }
    if (m_nPage <= 2) {
        const POINT portrait{8, 38};
        m_pSurface->DrawBitmap(CStatusWnd::PortraitOf(shown.Flags & CharFlagDead, shown.Age, shown.Sex, shown.Symbol),
                               &portrait, true, true);
        if (shared && shared[2]) CStatusWnd::DrawConditionIcons(*m_pSurface, *shared[2], shown.Flags);
    }
    if (m_nPage <= 1 && shared && shared[0]) {
        const POINT marker = AlignmentMarker(shown.Alignment);
        BlitIconCell(*m_pSurface, *shared[0], marker, 0, 8);
    }
    const CItemCatalog* items = game ? game->m_pItems : nullptr;
    if (m_nPage == 0) {
        if (shared && shared[1]) {
            // The room is taken in 64 bits so that extreme values in a record cannot overflow. A
            // limit of 80 and an ability of 47 leave 33, which GrowthCell turns into cell 30.
            for (int i = 0; i < 4; ++i)
                BlitIconCell(*m_pSurface, *shared[1], POINT{248, 176 + 24 * i},
                             GrowthCell(int64_t{shown.AbilityLimit[i]} - shown.Ability[i]), 8);
        }
        // The player's child under 16 gets no equipment icons.
        if (items && !IsYoungChildOfPlayer(index)) {
            for (int p = 0; p < 5; ++p) {
                // Equipment holds positions in Items, not item ids, so the position is checked
                // against the carried slots before it is used as an index; an Id of -1 marks an
                // empty slot.
                const int slot = shown.Equipment[p];
                if (slot >= 0 && slot < kCarriedSlots && shown.Items[slot].Id != -1)
                    items->DrawRecordIcon(*m_pSurface, 13 + 52 * p, 276, shown.Items[slot]);
            }
        }
    } else if (m_nPage == 1 && shared && shared[1]) {
        // Attack and evasion are worked out from the record, while defence is read straight from
        // its field; each is then turned into the number of a level picture.
        BlitIconCell(*m_pSurface, *shared[1], POINT{132, 140}, CStatusWnd::PowerLevel(GetAttackPowerOf(shown)),
                     8);
        BlitIconCell(*m_pSurface, *shared[1], POINT{190, 140}, CStatusWnd::PowerLevel(shown.DefencePower), 8);
        BlitIconCell(*m_pSurface, *shared[1], POINT{248, 140}, CStatusWnd::EvasionLevel(GetEvasionOf(shown)),
                     8);
    } else if (m_nPage >= 3 && items) {
        // The 16 carried slots are split in halves: page 3 shows 0 to 7, page 4 shows 8 to 15.
        // DrawCarriedNames makes the same split, so names and icons stay in step.
        const int first = m_nPage == 3 ? 0 : 8;
        for (int k = 0; k < 8; ++k) {
            const ItemRecord& item = shown.Items[first + k];
            if (item.Id != -1) items->DrawItemIconChecked(*m_pSurface, POINT{8, 38 + 38 * k}, item.Id, index);
        }
    }
}

// Writes the title and name on every page, then hands over to the page's own method, which
// inherits the medium font selected here.
void CExStatusPages::DrawPageText(CDC& dc, const CharRecord& shown)
{
    PrepareWindowTexts(*m_pSurface);
    CGame* game = GetGame();
    CWindowManager* manager = game ? game->m_pWindowManager : nullptr;
    // Only this first selection returns the surface's own font, which is put back at the end; the
    // next one returns the large font and its result is dropped. Without a manager the font stays
    // unchanged.
    CFont* previous = manager ? dc.SelectObject(&manager->m_fontLarge) : nullptr;
    CString title, name, caption;
    m_pRoster->GetTitle(title, m_nCharacter);
    m_pRoster->GetName(name, m_nCharacter);
    caption.Format("%s %s", static_cast<const char*>(title), static_cast<const char*>(name));
    DrawBoldText(dc, 12, 9, caption, shown.Flags & CharFlagDead ? PALETTEINDEX(1) : PALETTEINDEX(0));
    if (manager) dc.SelectObject(&manager->m_fontMedium);
    switch (m_nPage) {
    case 0: DrawBasicValues(dc, shown); break;
    case 1: DrawBattleValues(dc, shown); break;
    case 2: DrawFamily(dc); break;
    // Takes pages 3 and 4, which differ only in the slots they show.
    default: DrawCarriedNames(dc, shown); break;
    }
    if (previous) dc.SelectObject(previous);
}

// Serves pages 0 and 1: DrawBattleValues calls it for the lines both pages share.
void CExStatusPages::DrawBasicValues(CDC& dc, const CharRecord& shown)
{
    const int index = m_nCharacter;
    CString text;
    DrawShadowedText(dc, 128, 43, shown.Sex == 1 ? "女" : "男");
    DrawShadowedText(dc, 192, 43, Number("%s", shown.Age));
    m_pRoster->GetFeatureName(text, index);
    DrawShadowedText(dc, 128, 75, text);
    m_pRoster->GetStateName(text, index);
    DrawShadowedText(dc, 128, 95, text);
    // Page 1 has its own figures below this point, so it gets only sex, age, feature and state.
    if (m_nPage != 0) return;
    DrawShadowedText(dc, 140, 128, CStatusWnd::PointsText(shown.HP, shown.MaxHP));
    DrawShadowedText(dc, 140, 152, CStatusWnd::PointsText(shown.MP, shown.MaxMP));
    // The numbers show the effective abilities, while the gauges below get the record's own
    // ability together with the effective one.
    int effective[4];
    GetEffectiveAbilitiesOf(effective, shown);
    for (int i = 0; i < 4; ++i) DrawShadowedText(dc, 188, 180 + 24 * i, CStatusWnd::PointsText(effective[i], 100));
    // While the world is fresh a dash stands in place of the gold.
    DrawShadowedText(dc, 180, 319, FreshWorld() ? CString("         -") : Number("%10s", shown.Gold));
    DrawGaugeBar(dc, RECT{52, 134, 132, 140}, shown.HP, shown.MaxHP, 1, 0);
    DrawGaugeBar(dc, RECT{52, 158, 132, 164}, shown.MP, shown.MaxMP, 1, 0);
    for (int i = 0; i < 4; ++i)
        DrawGaugeBar(dc, RECT{52, 186 + 24 * i, 180, 192 + 24 * i}, shown.Ability[i], 100, 2, effective[i]);
}

void CExStatusPages::DrawBattleValues(CDC& dc, const CharRecord& shown)
{
    DrawBasicValues(dc, shown);
    // Both classes can lead to the same special skill; it is then written once.
    const CString first = CCharRoster::GetSpecialSkillName(GetSpecialSkillOfClass(shown.FirstClass));
    const CString second = CCharRoster::GetSpecialSkillName(GetSpecialSkillOfClass(shown.SecondClass));
    DrawShadowedText(dc, 19, 300, first);
    if (second != first) DrawShadowedText(dc, 19, 318, second);
    // The pen is a local object, so the old pen must be selected again before this one is
    // destroyed at the end of the method.
    CPen pen(PS_SOLID, 1, PALETTEINDEX(251));
    CPen* previous = dc.SelectObject(&pen);
    const int32_t* a = shown.Alignment;
    // The same directions as AlignmentMarker: order up, chaos down, good left, evil right. An
    // order of 100 puts the top corner at y 209.
    Diamond(dc, POINT{104, 228}, a[AlignOrder], a[AlignEvil], a[AlignChaos], a[AlignGood]);
    int m[4];
    GetMagicDefenceOf(m, shown);
    // The array does not run round the diamond: elements 0 and 1 are top and bottom, 2 and 3 are
    // left and right.
    Diamond(dc, POINT{228, 228}, m[0], m[3], m[1], m[2]);
    if (previous) dc.SelectObject(previous);
}

// Reads the roster's record rather than the shown copy, so the index must be one in use;
// RefreshPages checks that before any drawing.
void CExStatusPages::DrawFamily(CDC& dc)
{
    const int index = m_nCharacter;
    const CharRecord& record = m_pRoster->Record(index);
    CString text;
    DrawShadowedText(dc, 140, 43, Number("%2s", record.BirthMonth));
    DrawShadowedText(dc, 172, 43, Number("%2s", record.BirthDay));
    DrawShadowedText(dc, 244, 43, Number("%3s", record.Age));
    CWorld::GetNationName(text, record.Nation);
    if (record.Nation == 4) text += "aaa國";
    DrawShadowedText(dc, 140, 61, text);
    GetTownName(text, record.HomeTown);
    DrawShadowedText(dc, 140, 79, text);
    if (m_pRoster->HasHouse(index))
        GetTownName(text, m_pRoster->GetHouseTown(index));
    else
        text = "無";
    DrawShadowedText(dc, 140, 97, text);

    m_pRoster->GetFatherName(text, index);
    DrawShadowedText(dc, 12, 143, text);
    DrawShadowedText(dc, 136, 143, FamilyDates(record.Father, Relative::Parent));
    m_pRoster->GetMotherName(text, index);
    DrawShadowedText(dc, 12, 189, text);
    DrawShadowedText(dc, 136, 189, FamilyDates(record.Mother, Relative::Parent));
    if (record.Spouse < 0) {
        DrawShadowedText(dc, 12, 235, "無");
    } else {
        DrawShadowedText(dc, 12, 235, m_pRoster->GetName(record.Spouse));
        DrawShadowedText(dc, 136, 235, FamilyDates(record.Spouse, Relative::Spouse));
    }
    // Three rows starting at the scroll position: with 5 children and a scroll of 2 they are
    // children 2, 3 and 4, counted from 0. "無" appears in the first row, and only when there are
    // no children at all.
    for (int i = 0; i < 3; ++i) {
        const int child = m_pRoster->FindChild(index, m_nChildScroll + i);
        const int y = 278 + 20 * i;
        if (child < 0) {
            if (i == 0 && m_nChildCount == 0) DrawShadowedText(dc, 12, y, "無");
            continue;
        }
        const CString name = m_pRoster->GetName(child);
        // A child without a name leaves its row blank; the later rows do not move up.
        if (name.IsEmpty()) continue;
        DrawShadowedText(dc, 12, y, name);
        DrawShadowedText(dc, 136, y, FamilyDates(child, Relative::Child));
    }
}

CString CExStatusPages::FamilyDates(int relative, Relative kind) const
{
    // Tested first so that the record of an unused index is never read.
    if (!m_pRoster->IsUsed(relative)) return "死亡";
    const CharRecord& r = m_pRoster->Record(relative);
    // Only a spouse is tested for the dead flag; a dead parent or child whose record is still in
    // use keeps birthday and age.
    if (kind == Relative::Spouse && (r.Flags & CharFlagDead)) return "死亡";
    return Birthday(r) + Number(kind == Relative::Child ? "%3s歲" : " %3s歲", r.Age);
}

// Writes each name beside its icon, 15 pixels below the icon's top. Empty slots keep their row, so
// the others stay in place.
void CExStatusPages::DrawCarriedNames(CDC& dc, const CharRecord& shown)
{
    CGame* game = GetGame();
    if (!game || !game->m_pItems) return;
    const int first = m_nPage == 3 ? 0 : 8;
    CString name;
    for (int k = 0; k < 8; ++k) {
        const ItemRecord& item = shown.Items[first + k];
        if (item.Id == -1) continue;
        game->m_pItems->FormatItemName(name, item);
        DrawShadowedText(dc, 56, 53 + 38 * k, name);
    }
}
