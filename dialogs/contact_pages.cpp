/*
 * Lists the adventurers the player can approach and carries out an invitation, an attack or a
 * theft on the chosen one. Activating a page clears the list and calls FillList, and AddRow keeps
 * the list box and m_rows in step so that a row number leads back to a roster index. The OnOK
 * methods work from m_rows.selectedId, and a negative value means nobody is chosen. The status
 * popup belongs to the window manager; a page only remembers which one it opened, and closes it on
 * leaving.
 */
#include "dialogs/contact_pages.h"

#include "adventure/scenario_manager.h"
#include "adventure/town_manager.h"
#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_enums.h"
#include "game/party_record.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/cstring.h"
#include "platform/dialog.h"
#include "platform/window_styles.h"
#include "resources/contact_speech_lines.h"
#include "shell/window_manager.h"

using namespace platform;

namespace {

constexpr int kList = 1000;
constexpr int kItems = 1008;
constexpr int kExplain = 1004;
constexpr int kDetails = 1012;

}  // namespace

// --- What the pages share ---

CContactPage::CContactPage(UINT templateId) : CFacilityPage(templateId) { m_rows.Clear(); }

CContactPage::~CContactPage() { CloseContactPopup(); }

void CContactPage::DoDataExchange(CDataExchange* pDX)
{
    CFacilityPage::DoDataExchange(pDX);
    DDX_Control(pDX, kList, m_wndList);
}

// The ids and the list box are emptied together, even without a game or player, so no row survives
// from the last visit with an id that no longer fits it.
BOOL CContactPage::OnSetActive()
{
    CFacilityPage::OnSetActive();
    m_rows.Clear();
    m_wndList.ResetContent();
    if (Game() && m_nPlayer >= 0) FillList();
    return 1;
}

BOOL CContactPage::OnKillActive()
{
    const BOOL leave = CFacilityPage::OnKillActive();
    CloseContactPopup();
    return leave;
}

// Text and id are appended as a pair. Adding one without the other would shift every later row
// onto the wrong adventurer.
void CContactPage::AddRow(int index, bool marked)
{
    m_wndList.AddString((marked ? "○" : "  ") + Game()->m_pRoster->GetName(index));
    m_rows.Push(index);
}

void CContactPage::FillContactList()
{
    const CCharRoster& roster = *Game()->m_pRoster;
    // In a mode other than town, dungeon or travelling nobody is listed. The player's own slot is
    // skipped in every mode.
    const int mode = Screen().GetMode();
    for (int i = 0; i < kRosterSize; ++i) {
        if (i == m_nPlayer || !roster.IsUsed(i)) continue;
        bool listed = false;
        if (mode == ModeTown)
            listed = roster.IsContactable(i);
        else if (mode == ModeDungeon || mode == ModeTravelling)
            listed = roster.MatchesFilter(i, CharFilterPlayerParty);
        if (listed) AddRow(i, roster.IsSameParty(m_nPlayer, i));
    }
}

void CContactPage::OnRowChosen() { m_rows.Select(m_wndList.GetCurSel()); }

void CContactPage::ShowContactDetails()
{
    if (m_rows.selectedId < 0) return;
    if (CWindowManager* manager = Manager()) m_pPopup = manager->ShowStatusPopup(m_rows.selectedId, 0);
}

void CContactPage::CloseContactPopup()
{
    CWindowManager* manager = Manager();
    // The status row may hold a popup opened elsewhere after this one was closed, so the pointers
    // are compared first. The remembered pointer is dropped in either case.
    if (m_pPopup && manager && manager->GetOpenWindow(WND_STATUS_POPUP) == m_pPopup)
        manager->CloseWindow(WND_STATUS_POPUP);
    m_pPopup = nullptr;
}

BOOL CContactPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == kDetails && HIWORD(wParam) == BN_CLICKED) {
        ShowContactDetails();
        return 1;
    }
    return CFacilityPage::OnCommand(wParam, lParam);
}

// --- The invitation ---

CContactJoinPage::CContactJoinPage() : CContactPage(187) {}

// Narrower than FillContactList: companions of the player are left out, so no row needs the mark,
// and outside a town the list stays empty.
void CContactJoinPage::FillList()
{
    if (Screen().GetMode() != ModeTown) return;
    const CCharRoster& roster = *Game()->m_pRoster;
    for (int i = 0; i < kRosterSize; ++i) {
        if (i != m_nPlayer && roster.IsUsed(i) && !roster.IsSameParty(m_nPlayer, i) && roster.IsContactable(i))
            AddRow(i, false);
    }
}

void CContactJoinPage::OnOK()
{
    CGame* game = Game();
    const int who = m_rows.selectedId;
    if (!game || who < 0) return;
    CCharRoster& roster = *game->m_pRoster;
    const CScenarioManager& scenarios = *game->m_pScenarios;
    // The membership is copied before recruiting because ReassignStatusWindows needs the lists
    // from before and after the change.
    PartyRecord before;
    roster.GetPlayerParty(before);
    const int sex = roster.GetSex(who) == 1 ? 1 : 0;
    // The first matching refusal wins, and RecruitToParty is tried only when none applies. A
    // target of the player's kidnapping or arrest scenario answers with suspicion and also gets a
    // pending event.
    if (who == SlotGod) {
        ShowMessage("我現在很忙啊！", roster.GetName(who));
    } else if (roster.Record(who).Flags & CharFlagWanted) {
        ShowMessage("別管我！！", roster.GetName(who));
    } else if (scenarios.IsKidnapping(m_nPlayer, who)) {
        // The lines stand in groups of three, one group per sex value: sex 1 with a draw of 2
        // reads index 1 * 3 + 2 = 5.
        ShowMessage(resources::KidnapSuspicionLines[sex * 3 + RandomRange(0, 2)], roster.GetName(who));
        roster.PostPendingEvent(who, 0);
    } else if (scenarios.IsArresting(m_nPlayer, who)) {
        ShowMessage(resources::ArrestSuspicionLines[sex * 3 + RandomRange(0, 2)], roster.GetName(who));
        roster.PostPendingEvent(who, 0);
    } else if (roster.RecruitToParty({m_nPlayer, who, 0})) {
        RemoveChosenRow(m_wndList, m_rows);
        PartyRecord after;
        roster.GetPlayerParty(after);
        if (CWindowManager* manager = Manager()) manager->ReassignStatusWindows(before.Members, after.Members, nullptr);
    }
    CContactPage::OnOK();
}

// --- The attack ---

CContactAttackPage::CContactAttackPage() : CContactPage(189) {}

// Answering no to any question returns before anything is changed. Once past them, the affinity
// loss, the possible wanted status and the pending event all follow.
void CContactAttackPage::OnOK()
{
    CGame* game = Game();
    const int who = m_rows.selectedId;
    if (!game || who < 0) return;
    if (!AskYesNo("真的要襲擊嗎？")) return;
    CCharRoster& roster = *game->m_pRoster;
    const CharRecord& target = roster.Record(who);
    const int sex = target.Sex == 1 ? 1 : 0;
    const CString name = roster.GetName(who);
    CString speech;
    if (who == SlotGod) {
        ShowMessage("你知道我是神才跟我挑戰的嗎？真的嗎？我可是神哦！要收手就趁現在！", name);
        if (!AskYesNo("真的要襲擊嗎？")) return;
        speech = "真的，我可是神唷？當真嗎？還是不要得好哦！";
    } else if (who <= SlotNinjaMaster) {
        speech = sex ? "我是高手。突然襲擊別人太卑鄙了！" : "我是高手。突然襲擊我真是個卑鄙的傢伙！";
    } else if (roster.IsFamily(m_nPlayer, who)) {
        ShowMessage("是你的家族！", "注意");
        if (!AskYesNo("要斷絕血緣關係嗎？")) return;
        roster.BreakWithFamily(m_nPlayer, who);
    } else if (target.Flags & CharFlagArrested) {
        speech = sex ? "我怎麼可能會輸給你們！" : "什麼！逮捕！抓我嗎？別笑死我了！";
    } else if (target.Flags & CharFlagWanted) {
        speech = sex ? "混蛋！想賺賞金啊！像你這塊料靠邊涼快去吧！" : "混蛋！想賺賞金啊！有本事就放馬過來啊！";
    } else if (roster.IsSameParty(m_nPlayer, who)) {
        speech = resources::AttackedPartyMemberLines[sex * 5 + RandomRange(0, 4)];
    } else {
        speech = resources::AttackedStrangerLines[sex * 5 + RandomRange(0, 4)];
    }
    if (!speech.IsEmpty()) ShowMessage(speech, name);
    roster.ChangeAffinity(who, m_nPlayer, -50);
    // Attacking someone already wanted or arrested brings the player neither a wanted status nor
    // an alignment shift; the loss of 50 affinity above applies to everyone.
    if (!(target.Flags & (CharFlagWanted | CharFlagArrested))) {
        game->m_pTowns->SetWanted(roster.Record(m_nPlayer).CurrentTown, 1, 1095);
        roster.ShiftAlignment(m_nPlayer, 0, 0);
    }
    CContactPage::OnOK();
    roster.PostPendingEvent(who, 0);
}

// --- The theft ---

CContactStealPage::CContactStealPage() : CContactPage(188)
{
    for (int& slot : ItemSlots) slot = -1;
}

void CContactStealPage::DoDataExchange(CDataExchange* pDX)
{
    CContactPage::DoDataExchange(pDX);
    DDX_Control(pDX, kItems, m_wndItems);
}

// The base call must come first: it rebuilds the targets, and the items are then filled for
// whatever selection is left.
BOOL CContactStealPage::OnSetActive()
{
    CContactPage::OnSetActive();
    FillItems(m_rows.selectedId);
    return 1;
}

// Rows are packed while carried slots may have gaps, so ItemSlots translates between them: items
// in slots 0, 2 and 5 fill rows 0 to 2, and row 1 gives slot 2. The choice is reset before the
// early return, so an old slot can't be applied to a new target.
void CContactStealPage::FillItems(int target)
{
    ItemCount = 0;
    Slot = -1;
    for (int& slot : ItemSlots) slot = -1;
    m_wndItems.ResetContent();
    CGame* game = Game();
    if (!game || target < 0) return;
    const CharRecord& record = game->m_pRoster->Record(target);
    for (int slot = 0; slot < kCarriedSlots; ++slot) {
        if (record.Items[slot].Id == -1) continue;
        CString name;
        game->m_pItems->FormatItemName(name, record.Items[slot]);
        m_wndItems.AddString(name);
        ItemSlots[ItemCount++] = slot;
    }
}

void CContactStealPage::OnRowChosen()
{
    const int row = m_wndList.GetCurSel();
    if (row < 0) return;
    m_rows.Select(row);
    FillItems(m_rows.selectedId);
}

void CContactStealPage::OnExplain()
{
    CGame* game = Game();
    if (!game || m_rows.selectedId < 0 || Slot < 0) return;
    game->m_pItems->ExplainItem(game->m_pRoster->Record(m_rows.selectedId).Items[Slot]);
}

void CContactStealPage::OnOK()
{
    CGame* game = Game();
    const int target = m_rows.selectedId;
    if (!game || target < 0 || Slot < 0) return;
    CCharRoster& roster = *game->m_pRoster;
    // Only a result of 1 changes the display. The target is then re-equipped, as the stolen item
    // may have been one it wore, and the refill clears Slot, so another theft needs a new choice.
    if (roster.StealFrom(m_nPlayer, target, Slot) == 1) {
        roster.AutoEquip(target);
        FillItems(target);
        if (CWindowManager* manager = Manager()) manager->RefreshWindows(UPDATE_PARTY_CHANGED);
    }
    CContactPage::OnOK();
}

BOOL CContactStealPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (id == kItems && code == LBN_SELCHANGE) {
        const int row = m_wndItems.GetCurSel();
        // Slot takes the carried slot, not the row number. Explaining and stealing both read it,
        // so it has to be set here before either can work.
        if (row >= 0 && row < 16) Slot = ItemSlots[row];
        return 1;
    }
    if ((id == kItems && code == LBN_DBLCLK) || (id == kExplain && code == BN_CLICKED)) {
        OnExplain();
        return 1;
    }
    return CContactPage::OnCommand(wParam, lParam);
}
