/*
 * Shows each party member's equipment on a page of its own, with one drop-down list per body
 * position, and lets the player change his own. The sheet builds the pages from the party and
 * rebuilds them when it changes. A page's OnSetActive is the single place that fills the lists, so
 * the editing methods change the roster and then call it again. m_nSlots translates a list entry
 * into a carried slot, and m_bTouched remembers which list the explain button refers to.
 */
#include "dialogs/equip_sheet.h"

#include "base/half_width_kana.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_record.h"
#include "game/party_record.h"
#include "game/screen.h"
#include "platform/controls.h"
#include "platform/cstring.h"
#include "platform/window_styles.h"
#include "platform/wnd.h"
#include "shell/window_manager.h"

using namespace platform;

namespace {

constexpr int kAutoEquip = 1012;
constexpr int kRemoveAll = 1013;
constexpr int kExplain = 1019;
// The lists by position: weapon, shield, helmet, armour, special.
constexpr int kListOfPosition[5] = {1014, 1015, 1017, 1016, 1018};
// The order in which the lists are emptied.
constexpr int kResetOrder[5] = {1014, 1015, 1017, 1016, 1018};

CCharRoster* Roster()
{
    CGame* game = GetGame();
    return game ? game->m_pRoster : nullptr;
}

}  // namespace

IMPLEMENT_DYNCREATE(CEquipSheet, CBaseSheet)

CEquipPage::CEquipPage() : CBasePage(151, 0) {}

// The inverse of kListOfPosition, and the two must agree. Ids and positions don't run in parallel:
// 1016 is position 3 and 1017 is position 2.
int CEquipPage::PositionOfList(int id)
{
    switch (id) {
    case 1014: return 0;
    case 1015: return 1;
    case 1016: return 3;
    case 1017: return 2;
    case 1018: return 4;
    default: return -1;
    }
}

void CEquipPage::SetCaption(const char* text) { SetTabCaption(text); }

CComboBox* CEquipPage::List(int position) const
{
    return static_cast<CComboBox*>(GetDlgItem(kListOfPosition[position]));
}

// Needs a game, a roster and a valid m_nCharacter, which OnSetActive checks before calling. The
// limit of 17 is the entry for nothing worn plus the 16 carried slots.
void CEquipPage::Append(int position, int slot)
{
    CString name;
    GetGame()->m_pItems->FormatItemName(name, Roster()->Record(m_nCharacter).Items[slot]);
    CString text;
    text.Format("%s", static_cast<const char*>(name));
    if (CComboBox* list = List(position)) list->AddString(text);
    if (m_nEntries[position] < 17) m_nSlots[position][m_nEntries[position]++] = slot;
}

BOOL CEquipPage::OnSetActive()
{
    CBasePage::OnSetActive();
    for (int id : kResetOrder) {
        const int position = PositionOfList(id);
        if (auto* list = static_cast<CComboBox*>(GetDlgItem(id))) {
            list->ResetContent();
            list->AddString("沒有裝備");
        }
        for (int& slot : m_nSlots[position]) slot = -1;
        // Entry 0 is the line for nothing worn and keeps slot -1, so real items start at entry 1.
        m_nEntries[position] = 1;
    }
    CCharRoster* roster = Roster();
    if (!roster || m_nCharacter < 0) return 1;
    int worn[5];
    roster->GetEquipment(worn, m_nCharacter);
    for (int position = 0; position < 5; ++position) {
        // The worn item goes in ahead of the carried ones, which is why entry 1 can be selected
        // for it without a search.
        if (worn[position] != -1) Append(position, worn[position]);
        if (CComboBox* list = List(position)) list->SetCurSel(worn[position] != -1 ? 1 : 0);
    }
    const CItemCatalog& items = *GetGame()->m_pItems;
    for (int slot = 0; slot < 16; ++slot) {
        const ItemRecord& item = roster->Record(m_nCharacter).Items[slot];
        // The test for -1 can't be left to the range check below: -1 / 10 is 0 in integer
        // division, which would put the item among the weapons.
        if (item.Id == -1 || item.EquipSlot == -1 || !items.CanCharacterUse(item.Id, m_nCharacter)) continue;
        // The tens digit is the position: 32 gives 3, the armour list. A worn item is skipped
        // because it was already added above.
        const int position = item.EquipSlot / 10;
        if (position < 0 || position > 4 || worn[position] == slot) continue;
        Append(position, slot);
    }
    if (!Editable) {
        // The ids from 1012 to 1019 are consecutive, so the loop covers the three buttons and all
        // five lists.
        for (int id = kAutoEquip; id <= kExplain; ++id) {
            if (CWnd* control = GetDlgItem(id)) control->EnableWindow(0);
        }
    }
    if (CWindowManager* manager = Manager()) manager->RefreshWindows(UPDATE_STATE, manager->m_windows[WND_EQUIP]);
    return 1;
}

// Leaves at most one list marked; -1 matches no position and so clears them all.
void CEquipPage::TouchOnly(int position)
{
    for (int p = 0; p < 5; ++p) m_bTouched[p] = p == position;
}

// Only the player's own equipment is changed. For anyone else the rebuild at the end simply puts
// the selection back on what is worn.
void CEquipPage::OnSelChangeSlot(int position)
{
    CCharRoster* roster = Roster();
    if (roster && m_nCharacter == roster->PlayerIndex) {
        const CComboBox* list = List(position);
        const int entry = list ? list->GetCurSel() : -1;
        const int slot = entry >= 0 && entry < 17 ? m_nSlots[position][entry] : -1;
        if (slot == -1) {
            roster->UnequipSlot(m_nCharacter, position * 10);
        } else {
            roster->EquipItem(m_nCharacter, slot);
        }
    }
    TouchOnly(position);
    // The entries move when equipment changes, as the newly worn item becomes entry 1, so the
    // lists and m_nSlots have to be rebuilt.
    OnSetActive();
}

// Opening a list is enough to mark it, so an item can be explained without choosing a different
// one.
void CEquipPage::OnDropDownSlot(int position) { TouchOnly(position); }

void CEquipPage::OnAutoEquip()
{
    CCharRoster* roster = Roster();
    if (roster && m_nCharacter == roster->PlayerIndex) {
        roster->AutoEquip(m_nCharacter);
        OnSetActive();
    }
    TouchOnly(-1);
}

void CEquipPage::OnRemoveAll()
{
    CCharRoster* roster = Roster();
    if (roster && m_nCharacter == roster->PlayerIndex) {
        roster->UnequipAll(m_nCharacter);
        OnSetActive();
    }
    TouchOnly(-1);
}

// Explains the selected item of the marked list; the entry for nothing worn gives slot -1 and is
// passed over. The mark is then cleared, so a list must be opened again before the next
// explanation.
void CEquipPage::OnExplain()
{
    CCharRoster* roster = Roster();
    for (int position = 0; position < 5 && roster; ++position) {
        if (!m_bTouched[position]) continue;
        const CComboBox* list = List(position);
        const int entry = list ? list->GetCurSel() : -1;
        const int slot = entry >= 0 && entry < 17 ? m_nSlots[position][entry] : -1;
        if (slot != -1) GetGame()->m_pItems->ExplainItem(roster->Record(m_nCharacter).Items[slot]);
    }
    TouchOnly(-1);
}

BOOL CEquipPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = static_cast<int>(LOWORD(wParam));
    const UINT code = HIWORD(wParam);
    if (const int position = PositionOfList(id); position >= 0) {
        if (code == CBN_SELCHANGE) OnSelChangeSlot(position);
        if (code == CBN_DROPDOWN) OnDropDownSlot(position);
        return 1;
    }
    if (code == BN_CLICKED) {
        switch (id) {
        case kAutoEquip: OnAutoEquip(); return 1;
        case kRemoveAll: OnRemoveAll(); return 1;
        case kExplain: OnExplain(); return 1;
        default: break;
        }
    }
    return CBasePage::OnCommand(wParam, lParam);
}

CEquipSheet::CEquipSheet() = default;

// The sheet owns the member pages it created with new. m_giveTakePage is a member object and must
// not be deleted here.
CEquipSheet::~CEquipSheet()
{
    for (CEquipPage*& page : m_pages) {
        delete page;
        page = nullptr;
    }
}

int CEquipSheet::Setup(CWndLayout* layout, int row, int startPage)
{
    CBaseSheet::Setup(layout, row, startPage);
    BuildMemberPages();
    return 1;
}

void CEquipSheet::BuildMemberPages()
{
    CCharRoster* roster = Roster();
    if (!roster) return;
    PartyRecord party;
    roster->GetPlayerParty(party);
    for (int i = 0; i < party.MemberCount && i < 6; ++i) {
        // Keeping existing pages lets Refresh call this again after removing only some of them.
        if (m_pages[i]) continue;
        auto* page = new CEquipPage;
        page->Editable = i == 0;
        CString caption = roster->GetPartyMemberName(i);
        ToHalfWidthKana(caption);
        page->SetCaption(caption);
        page->m_nCharacter = party.Members[i];
        AddPage(page);
        m_pages[i] = page;
    }
    // The test mode's store follows the members' pages.
    if (!roster->TestSpecialMode(TestFlagItemPicker)) return;
    // Taken out and added again so that it stays behind member pages created just now.
    if (m_bGiveTakeShown) RemovePage(&m_giveTakePage);
    AddPage(&m_giveTakePage);
    m_bGiveTakeShown = 1;
}

int CEquipSheet::Refresh(unsigned mask)
{
    if ((mask & 0xFFFFFF) == 0) return 0;
    int result = 0;
    if (mask & UPDATE_PARTY_CHANGED) {
        // Page 0 is kept, so the sheet isn't emptied while the others are replaced.
        for (int i = 1; i < 6; ++i) {
            if (!m_pages[i]) continue;
            // The page must leave the sheet before it is deleted, or the sheet would keep a
            // pointer to freed memory.
            RemovePage(m_pages[i]);
            delete m_pages[i];
            m_pages[i] = nullptr;
        }
        BuildMemberPages();
        result = 1;
    }
    if (mask & UPDATE_STATE) {
        // Activating the current page again makes its OnSetActive reload the lists. With both bits
        // set this follows the rebuild, so it works on the new pages.
        SetActivePage(GetActiveIndex());
        return 1;
    }
    return result;
}
