/*
 * Pairs each line of a list box with a dungeon id and turns the player's choice back into that id.
 * The constructor takes the town from the roster, and OnInitDialog fills the list box and m_Rows
 * in step, so a list index is also an index into m_Rows. OnOK looks the id up, puts it to MayEnter
 * and, for a prison, to CheckPrisonPass, and ends the dialog with IDOK when both agree.
 */
#include "adventure/ui/dungeon_dlg.h"

#include "adventure/dungeon.h"
#include "adventure/town_manager.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/cstring.h"
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "shell/main_frame.h"

using namespace platform;

IMPLEMENT_DYNCREATE(CDungeonDlg, CBaseDlg)

namespace {

constexpr int kTownStatic = 1021;
constexpr int kDungeonList = 1029;
constexpr int kPrisonPass = 440;
constexpr int kFairyRealm = 16;

}  // namespace

CDungeonDlg::CDungeonDlg()
{
    // The header gives m_Rows no initial value; OnOK takes a negative id for an empty row.
    for (int& row : m_Rows) row = -1;
    if (m_pGame && m_pGame->m_pRoster) {
        const CCharRoster& roster = *m_pGame->m_pRoster;
        m_nPlayer = roster.PlayerIndex;
        if (m_nPlayer >= 0) m_nTown = roster.Record(m_nPlayer).CurrentTown;
    }
}

void CDungeonDlg::DoDataExchange(CDataExchange* pDX)
{
    CBaseDlg::DoDataExchange(pDX);
    DDX_Control(pDX, kTownStatic, m_wndTown);
    DDX_Control(pDX, kDungeonList, m_wndList);
}

BOOL CDungeonDlg::OnInitDialog()
{
    CBaseDlg::OnInitDialog();
    m_wndList.ResetContent();
    int rows = 0;
    CTownManager* towns = m_pGame ? m_pGame->m_pTowns : nullptr;
    if (towns && m_nTown >= 0) {
        if (towns->HasCastle(m_nTown)) {
            m_wndList.AddString("城堡的地下牢房");
            // Prison ids are 66 plus the nation, so nation 2 gives 68. OnOK knows a prison by the
            // range 66 to 69.
            m_Rows[rows++] = 66 + towns->GetTownNation(m_nTown);
        }
        int slots[8];
        towns->GetTownDungeons(slots, m_nTown);
        for (int dungeon : slots) {
            // Empty slots are skipped in both the list and m_Rows, which keeps their indexes
            // equal. One prison and eight slots fill the nine rows exactly.
            if (dungeon == -1 || rows >= kRows) continue;
            m_wndList.AddString(CDungeon::GetDungeonName(dungeon));
            m_Rows[rows++] = dungeon;
        }
    }
    if (m_wndList.GetCount() > 0) {
        m_nSelected = 0;
        m_wndList.SetCurSel(0);
    }
    CString place;
    if (m_nTown == kFairyRealm) {
        place = "妖精界";
    } else if (towns) {
        CWorld::GetNationName(place, towns->GetTownNation(m_nTown));
        place += "國";
    }
    CString townName;
    GetTownName(townName, m_nTown);
    place += townName;
    m_wndTown.SetWindowText(place);
    return 1;
}

bool CDungeonDlg::MayEnter(int dungeon)
{
    CGame* game = GetGame();
    // Dungeons 62 to 64 take a party of one.
    if (dungeon >= 62 && dungeon <= 64 && game && game->m_pRoster
        && game->m_pRoster->CountPartyMembers(game->m_pRoster->PlayerIndex) > 1) {
        ShowMessage("不知道從什麼地方傳來聲響......", "謎的聲音");
        ShowMessage("這個洞窟只能一個人進去哦......", "謎的聲音");
        return false;
    }
    if (dungeon >= 48 && dungeon <= 51) {
        ShowInfoBox("國王的試鍊只能挑戰一次。之後，在回到城市的路程中拿不到國王的資格的話，就不能成為國王。", "確定");
        if (!AskYesNo("真的要進去嗎？")) return false;
    }
    return true;
}

void CDungeonDlg::OnOK()
{
    m_nSelected = m_wndList.GetCurSel();
    // GetCurSel is negative when nothing is selected; the dialog then stays open.
    if (m_nSelected < 0 || m_nSelected >= kRows || m_Rows[m_nSelected] < 0) return;
    const int dungeon = m_Rows[m_nSelected];
    bool allowed = MayEnter(dungeon);
    if (allowed) {
        // The id is set before the guard is asked and stays set if he refuses, so the result code
        // decides whether it counts.
        if (CMainFrame* frame = CMainFrame::Instance()) frame->m_nChosenDungeon = dungeon;
        if (dungeon >= 66 && dungeon <= 69) allowed = CheckPrisonPass() == 1;
    }
    EndDialog(allowed ? IDOK : IDCANCEL);
}

int CDungeonDlg::CheckPrisonPass()
{
    CGame* game = GetGame();
    // The prison is the current facility just for this talk; it is set back to FACILITY_NONE
    // whether or not the pass was shown.
    if (game && game->m_pTowns) game->m_pTowns->SetCurrentFacility(FACILITY_CASTLE_PRISON);
    ShowMessage("什麼，要見囚犯？「通行證」給我看一下。", "警衛");
    int passed = 0;
    if (game && game->m_pRoster) {
        CCharRoster& roster = *game->m_pRoster;
        const int player = roster.PlayerIndex;
        if (player >= 0 && roster.HasItem(player, kPrisonPass, 0)) {
            roster.RemoveItemById(player, kPrisonPass, 0);
            passed = 1;
        }
    }
    ShowMessage(passed ? "．．．好像是真的。好，過去吧。" : "沒有通行證者一律不許過。快回去吧。", "警衛");
    if (game && game->m_pTowns) game->m_pTowns->SetCurrentFacility(FACILITY_NONE);
    Screen().RefreshWindows(UPDATE_STATE);
    return passed;
}
