/*
 * Shows a character's carried items and lets the player explain, discard or use them, in the field
 * or as a battle command. The sheet builds a page per party member outside battle and a single
 * page for the player in battle. Each activation of a page clears its state and refills the item
 * and target lists, and the handlers then work on the chosen slot and target. In the field an item
 * is used at once and the page refilled; in battle the choice is stored as the battle's command.
 */
#include "dialogs/item_sheet.h"

#include "base/half_width_kana.h"
#include "battle/battle.h"
#include "battle/battle_types.h"
#include "battle/ui/battle_command_dlg.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_enums.h"
#include "game/item_record.h"
#include "game/screen.h"
#include "platform/controls.h"
#include "platform/cstring.h"
#include "platform/window_styles.h"
#include "platform/wnd.h"
#include "shell/window_manager.h"

using namespace platform;

IMPLEMENT_DYNCREATE(CItemSheet, CBaseSheet)

namespace {

constexpr UINT kTemplate = 178;
constexpr int kItemList = 1031;
constexpr int kTargetList = 1032;
constexpr int kExplain = 1012;
constexpr int kDiscard = 1033;
constexpr int kLowestBattleItemAction = 23;

// Both helpers need a running game, so code that may run without one tests GetGame first.
CItemCatalog& Catalog() { return *GetGame()->m_pItems; }
CCharRoster& Roster() { return *GetGame()->m_pRoster; }

}  // namespace

CItemPage::CItemPage() : CMemberPage(kTemplate, 0)
{
    for (int& slot : m_nItemRows) slot = -1;
}

// May be null, so callers test the result before they use it.
CListBox* CItemPage::ItemList() const { return static_cast<CListBox*>(GetDlgItem(kItemList)); }

CListBox* CItemPage::TargetList() const { return static_cast<CListBox*>(GetDlgItem(kTargetList)); }

// The reset must come first: the fill functions append to the lists and add to the counts.
BOOL CItemPage::OnSetActive()
{
    CMemberPage::OnSetActive();
    ResetLists();
    FillItemList();
    if (InBattle())
        FillBattleTargets();
    else
        FillFieldTargets();
    return 1;
}

void CItemPage::ResetLists()
{
    // OnDiscard tests for battle again, so the rule does not hang on the button alone.
    if (CWnd* discard = GetDlgItem(kDiscard)) discard->EnableWindow(!InBattle());
    m_Listed = ListedItemCounts{};
    for (int& slot : m_nItemRows) slot = -1;
    m_nItemRowCount = 0;
    m_nSelectedSlot = -1;
    if (CListBox* items = ItemList()) items->ResetContent();
    if (CListBox* targets = TargetList()) m_Targets.Reset(*targets);
}

void CItemPage::FillItemList()
{
    CListBox* list = ItemList();
    if (!list || !GetGame() || m_nCharacter < 0) return;
    for (int slot = 0; slot < 16; ++slot) {
        const ItemRecord& item = Roster().Record(m_nCharacter).Items[slot];
        // Empty slots get no row, so row and slot numbers drift apart: with items in slots 0, 3
        // and 5, row 1 stands for slot 3. Hence the row table.
        if (item.Id == -1) continue;
        // The comparison is strict: 24 is the first action that counts, 23 does not. The counts go
        // to BattleItemCommand when a battle choice is confirmed.
        if (item.UseAction[0] > kLowestBattleItemAction) {
            ++m_Listed.usable;
            if (item.Category == CategoryMagicMedium) ++m_Listed.magic;
        }
        CString name;
        Catalog().FormatItemName(name, item);
        list->AddString(name);
        m_nItemRows[m_nItemRowCount++] = slot;
    }
}

void CItemPage::FillFieldTargets()
{
    if (CListBox* list = TargetList()) m_Targets.FillField(*list);
}

void CItemPage::FillBattleTargets()
{
    if (CListBox* list = TargetList()) m_Targets.FillBattle(*list, m_nCharacter, false);
}

void CItemPage::OnSelChangeItem()
{
    const int row = ItemList() ? ItemList()->GetCurSel() : -1;
    // A click that hits no row yields -1 and leaves the earlier choice in place.
    if (row >= 0 && row < m_nItemRowCount) m_nSelectedSlot = m_nItemRows[row];
}

void CItemPage::OnExplain()
{
    if (m_nSelectedSlot == -1) return;
    Catalog().ExplainItem(Roster().Record(m_nCharacter).Items[m_nSelectedSlot]);
}

void CItemPage::OnSelChangeTarget()
{
    const int row = TargetList() ? TargetList()->GetCurSel() : -1;
    // A participant who has just fallen empties both lists until the page
    // is opened again.
    if (!m_Targets.Choose(row, InBattle())) ResetLists();
}

// Using or discarding changes the bag, so rows and slots are read anew. This also drops the
// selection, and the next action needs a fresh pick.
void CItemPage::Refill()
{
    OnSetActive();
    if (CWindowManager* manager = Manager()) manager->RefreshWindows(UPDATE_STATE);
}

void CItemPage::OnDiscard()
{
    if (m_nSelectedSlot == -1 || InBattle()) return;
    CGame& game = *GetGame();
    // The first call may refuse before anything is changed; the page is refilled only when the
    // second reports success.
    if (!MayDiscardMemberItem(game, m_nCharacter, m_nSelectedSlot)) return;
    if (!DiscardMemberItem(game, m_nCharacter, m_nSelectedSlot)) return;
    Refill();
}

void CItemPage::OnOK()
{
    if (InBattle()) {
        OnBattleOK();
        return;
    }
    if (m_nSelectedSlot == -1) return;
    CGame& game = *GetGame();
    if (!MayUseMemberItem(game, m_nCharacter, m_nSelectedSlot)) return;
    // The slot must be taken from the selection before Refill, which sets it back to -1.
    UseMemberItem(game, m_nCharacter, m_nSelectedSlot, m_Targets.selected);
    Refill();
}

void CItemPage::OnBattleOK()
{
    CBattle* battle = CurrentBattle();
    BattleCommand command;
    // The battle's command is overwritten only once a complete one has been built; otherwise the
    // player can choose again.
    if (!battle || !BattleItemCommand(*GetGame(), m_nSelectedSlot, m_Targets.selected, m_Listed, command)) return;
    battle->Command = command;
    // The sheet stays open until the battle tick closes it.
    LeaveBattleCommand();
}

// A double-click on an item explains it and does not use it. Other notifications of the target
// list are swallowed as handled, while those of the item list go on to the base class.
BOOL CItemPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (id == kItemList && code == LBN_SELCHANGE) {
        OnSelChangeItem();
    } else if ((id == kItemList && code == LBN_DBLCLK) || (id == kExplain && code == BN_CLICKED)) {
        OnExplain();
    } else if (id == kTargetList && code == LBN_SELCHANGE) {
        OnSelChangeTarget();
    } else if (id == kDiscard && code == BN_CLICKED) {
        OnDiscard();
    } else if (id != kTargetList) {
        return CMemberPage::OnCommand(wParam, lParam);
    }
    return 1;
}

// The sheet owns its pages. Unused entries are null, which delete accepts.
CItemSheet::~CItemSheet()
{
    for (CMemberPage*& page : m_pages) {
        delete page;
        page = nullptr;
    }
}

// Both builders get their pages here, so the page class is chosen in one place. The new page
// belongs to the sheet.
CMemberPage* CItemSheet::NewPage() const { return new CItemPage; }

int CItemSheet::Setup(CWndLayout* layout, int row, int startPage)
{
    CBaseSheet::Setup(layout, row, startPage);
    if (InBattle())
        BuildBattlePage();
    else
        BuildMemberPages();
    return 1;
}

void CItemSheet::BuildMemberPages()
{
    ::BuildMemberPages(*this, m_pages, 0, [this] { return NewPage(); });
}

void CItemSheet::BuildBattlePage()
{
    // The old pages go first, since their entries in m_pages are about to be reused.
    DeleteMemberPages(*this, m_pages, 0);
    CGame* game = GetGame();
    if (!game || !game->m_pRoster || game->m_pRoster->PlayerIndex < 0) return;
    CMemberPage* page = NewPage();
    CString caption = Roster().GetName(Roster().PlayerIndex);
    ToHalfWidthKana(caption);
    page->SetCaption(caption);
    // Set before AddPage, so the page knows whose bag to read once it is shown.
    page->m_nCharacter = Roster().PlayerIndex;
    m_pages[0] = page;
    AddPage(page);
}

int CItemSheet::Refresh(unsigned mask)
{
    // In battle the page is left as it is until the sheet opens again.
    if (InBattle()) return 1;
    // Pages are rebuilt only when the party itself changed; other updates just activate the
    // current page again.
    if (mask & UPDATE_PARTY_CHANGED) {
        DeleteMemberPages(*this, m_pages, 1);
        BuildMemberPages();
    }
    if (GetPageCount() > 0) SetActivePage(GetActiveIndex());
    return 1;
}

void CItemSheet::OnCloseButton()
{
    // The pending command choice is cancelled before the sheet closes.
    if (InBattle()) CancelBattleCommand();
    // Calls the base class directly: the sheet's own OnCommand would send the same id back here
    // without end.
    CBaseSheet::OnCommand(ID_SHEET_CLOSE, 0);
}

BOOL CItemSheet::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == ID_SHEET_CLOSE) {
        OnCloseButton();
        return 1;
    }
    return CBaseSheet::OnCommand(wParam, lParam);
}
