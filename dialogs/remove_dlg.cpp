/*
 * Parts the player from one companion at a time. InitContents fills the list and m_Rows side by
 * side, a click turns the row into a roster index in m_nSelected, and OnOK chooses which questions
 * to ask from the companion's state. The question helpers return whether the companion goes, and
 * only then does Proceed take it out of the party and build the list anew. These helpers use the
 * game and roster without testing them, so they rely on the test at the top of OnOK.
 */
#include "dialogs/remove_dlg.h"

#include "adventure/scenario_manager.h"
#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/party_record.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/cstring.h"
#include "platform/dialog.h"
#include "platform/window_styles.h"
#include "resources/parting_lines.h"
#include "shell/window_manager.h"

using namespace platform;
using namespace resources;

IMPLEMENT_DYNCREATE(CRemoveDlg, CBaseDlg)

namespace {

constexpr int kList = 1074;
constexpr unsigned kStateBits = 0xFF00;  // kidnapped .. broken out
constexpr int kBurialCost = 3000;
// The windows that list or show party members, closed before a parting.
constexpr int kPartyRows[] = {WND_PARTY_TALK, WND_GIVE, WND_ITEM, WND_MAGIC, WND_KEY};

}  // namespace

CRemoveDlg::CRemoveDlg()
{
    for (int& row : m_Rows) row = -1;
}

void CRemoveDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, kList, m_wndList);
}

BOOL CRemoveDlg::OnInitDialog()
{
    // As in MFC, the base call runs DoDataExchange and so attaches m_wndList; InitContents needs
    // the control and must come after it.
    CBaseDlg::OnInitDialog();
    InitContents();
    return 1;
}

void CRemoveDlg::InitContents()
{
    for (int& row : m_Rows) row = -1;
    m_nRowCount = 0;
    m_nSelected = -1;
    m_wndList.ResetContent();
    CGame* game = GetGame();
    if (!game || !game->m_pRoster) return;
    CCharRoster& roster = *game->m_pRoster;
    PartyRecord party;
    roster.GetPlayerParty(party);
    // Starts at 1, so the party's first place gets no row. The cap of 6 allows five rows at most,
    // which fit m_Rows.
    for (int i = 1; i < party.MemberCount && i < 6; ++i) {
        const int member = party.Members[i];
        const unsigned flags = static_cast<unsigned>(roster.Record(member).Flags);
        // A companion with a state bit set is left out, unless it is arrested: that one can still
        // be sent away.
        if ((flags & kStateBits) != 0 && (flags & CharFlagArrested) == 0) continue;
        m_wndList.AddString(roster.GetName(member));
        // Row n of the list box must stay entry n of m_Rows, so both grow together and a skipped
        // member adds to neither.
        m_Rows[m_nRowCount++] = member;
    }
}

int CRemoveDlg::Refresh(unsigned mask)
{
    if (!(mask & UPDATE_PARTY_CHANGED)) return 0;
    InitContents();
    return 1;
}

void CRemoveDlg::OnSelChangeList()
{
    const int row = m_wndList.GetCurSel();
    // GetCurSel gives -1 when no row is chosen; that, or a row past the filled ones, becomes "no
    // selection", which OnOK ignores.
    m_nSelected = row >= 0 && row < m_nRowCount ? m_Rows[row] : -1;
}

int CRemoveDlg::AffinityOf(int companion) const
{
    const CCharRoster& roster = *GetGame()->m_pRoster;
    // Reads the companion's feeling for the player, not the player's for the companion: the record
    // is the companion's, the index the player's.
    return roster.Record(companion).Affinity[roster.PlayerIndex];
}

void CRemoveDlg::AddSpouseEntry(int kind, int companion)
{
    CGame& game = *GetGame();
    const CCharRoster& roster = *game.m_pRoster;
    const CWorld& world = *game.m_pWorld;
    // The setters below take no entry number, so the entry has to be added before they fill it.
    game.AddHistoryEntry(kind);
    game.SetHistoryYear(world.GetYear());
    game.SetHistoryMonth(world.GetMonth());
    game.SetHistoryDay(world.GetDay());
    game.SetHistoryAge(roster.Record(roster.PlayerIndex).Age);
    game.SetHistoryText1(roster.GetName(companion));
}

// Returns true when the body is buried or thrown away, false when the player keeps it. Burial is
// offered in town mode only; declining it or lacking the 3000 gold leads on to the question about
// discarding, so one call can ask twice.
bool CRemoveDlg::DealWithBody(int companion)
{
    CCharRoster& roster = *GetGame()->m_pRoster;
    const int player = roster.PlayerIndex;
    const bool spouse = roster.Record(player).Spouse == companion;
    if (Screen().GetMode() == ModeTown) {
        ShowMessage("埋葬要花3000GOLD的費用。", "確定");
        if (AskYesNo("要埋葬嗎？")) {
            // PayGold both tests and takes the sum; the alignment, the history and the family ties
            // change only once it has succeeded.
            if (roster.PayGold(player, kBurialCost)) {
                roster.ShiftAlignment(player, 100, 100);
                if (spouse) {
                    AddSpouseEntry(HistorySpouseDied, companion);
                    roster.UnlinkFamily(player, companion, 1);
                }
                ShowMessage("埋葬了。", "確定");
                return true;
            }
            ShowNotEnoughMoney();
        }
    }
    if (!AskYesNo("要丟棄屍體嗎？")) return false;
    // Discarding costs no gold, but the companions' affinity falls by 20.
    roster.ChangeCompanionsAffinity(player, -20);
    roster.ShiftAlignment(player, 0, 0);
    if (spouse) {
        AddSpouseEntry(HistorySpouseDied, companion);
        roster.UnlinkFamily(player, companion, 1);
    }
    return true;
}

bool CRemoveDlg::AskToDisown(int companion)
{
    CCharRoster& roster = *GetGame()->m_pRoster;
    const int player = roster.PlayerIndex;
    ShowMessage("是你的家族！", "注意");
    if (!AskYesNo("要斷絕親子關係嗎？")) return false;
    // Only a spouse leaves a divorce in the history; the ties are cut for any relative.
    if (roster.Record(player).Spouse == companion) AddSpouseEntry(HistoryDivorced, companion);
    roster.UnlinkFamily(player, companion, 1);
    return true;
}

bool CRemoveDlg::HearRewardComplaint(int companion, bool* fought)
{
    CCharRoster& roster = *GetGame()->m_pRoster;
    const int sex = roster.Record(companion).Sex;
    // Three lines per sex: sex 1 draws from entries 3 to 5.
    ShowMessage(RewardComplaintLines[sex * 3 + RandomRange(0, 2)], roster.GetName(companion));
    if (!AskYesNo("真的要分開嗎？")) return false;
    roster.ChangeCompanionsAffinity(roster.PlayerIndex, -40);
    // Tested after the loss of 40, so the old affinity decides: if the full 40 comes off, 55 falls
    // to 15 and starts the event, while 70 falls to 30 and the companion just leaves.
    if (AffinityOf(companion) <= 20) {
        roster.PostPendingEvent(companion, 0);
        *fought = true;
        return false;
    }
    return true;
}

bool CRemoveDlg::HearPlea(int companion)
{
    CCharRoster& roster = *GetGame()->m_pRoster;
    const int sex = roster.Record(companion).Sex;
    const CString name = roster.GetName(companion);
    // AffectionLines holds nine lines per sex in threes: 0-2 plead, 3-5 are the farewell used by
    // Proceed, 6-8 answer the player's change of mind. For sex 1 these are 9-11, 12-14 and 15-17.
    ShowMessage(AffectionLines[sex * 9 + RandomRange(0, 2)], name);
    if (AskYesNo("真的要分開嗎？")) return true;
    ShowMessage(AffectionLines[sex * 9 + 6 + RandomRange(0, 2)], name);
    return false;
}

void CRemoveDlg::OnOK()
{
    const int companion = m_nSelected;
    CGame* game = GetGame();
    if (companion < 0 || !game || !game->m_pRoster) return;
    CCharRoster& roster = *game->m_pRoster;
    const int player = roster.PlayerIndex;
    const int flags = roster.Record(companion).Flags;
    bool goes = true;
    // The first case that fits wins. A dead relative is a body, not a family matter; a wanted
    // companion goes without a question, even at affinity 95.
    if (flags & CharFlagDead) {
        goes = DealWithBody(companion);
    } else if (roster.IsFamily(player, companion)) {
        goes = AskToDisown(companion);
    } else if (flags & CharFlagWanted) {
        goes = true;
    } else if (game->m_pScenarios && game->m_pScenarios->IsTakerOfAchieved(player)) {
        bool fought = false;
        goes = HearRewardComplaint(companion, &fought);
        // The companion stays in the party for the posted event, so the dialog closes without
        // Proceed.
        if (fought) {
            DestroyWindow();
            return;
        }
    } else if (AffinityOf(companion) >= 90) {
        goes = HearPlea(companion);
    }
    if (goes) Proceed(companion);
}

void CRemoveDlg::Proceed(int companion)
{
    CCharRoster& roster = *GetGame()->m_pRoster;
    const CharRecord& record = roster.Record(companion);
    // Read before the loss of 20 below, so the farewell matches the feeling at the parting: 59
    // gives a low line, 60 to 89 a middle one, 90 and up an affectionate one.
    const int affinity = AffinityOf(companion);
    const int sex = record.Sex;
    const char* farewell = affinity < 60   ? PartingLinesLow[sex * 5 + RandomRange(0, 4)]
                           : affinity < 90 ? PartingLinesMiddle[sex * 5 + RandomRange(0, 4)]
                                           : AffectionLines[sex * 9 + 3 + RandomRange(0, 2)];
    if (!(record.Flags & CharFlagDead)) ShowMessage(farewell, roster.GetName(companion));

    for (int row : kPartyRows) Screen().CloseWindow(row);
    // ReassignStatusWindows needs the members from both sides of LeaveParty, so the party is
    // copied once before and once after it.
    PartyRecord before;
    roster.GetPlayerParty(before);
    roster.LeaveParty(companion);
    PartyRecord after;
    roster.GetPlayerParty(after);
    roster.ChangeAffinity(companion, roster.PlayerIndex, -20);
    roster.RefreshAllStates();
    Screen().ReassignStatusWindows(before.Members, after.Members);
    Screen().RefreshWindows(UPDATE_STATE);
    // Drops the departed companion's row and the selection, so a second OK does nothing until
    // another row is chosen.
    InitContents();
}

BOOL CRemoveDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (LOWORD(wParam) == kList && HIWORD(wParam) == LBN_SELCHANGE) {
        OnSelChangeList();
        return 1;
    }
    return CBaseDlg::OnCommand(wParam, lParam);
}
