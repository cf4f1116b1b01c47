#include "adventure/ui/dungeon_dlg.h"

#include "adventure/dungeon.h"
#include "adventure/town_manager.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/screen.h"
#include "game/world.h"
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
    // Not built yet. The towns keep no castles, dungeon slots or names: the
    // prison row, the town's dungeons and the town's name don't show.
    if (m_wndList.GetCount() > 0) {
        m_nSelected = 0;
        m_wndList.SetCurSel(0);
    }
    CString nation;
    if (m_nTown == kFairyRealm) {
        nation = "妖精界";
    } else if (m_pGame && m_pGame->m_pTowns) {
        CWorld::GetNationName(nation, m_pGame->m_pTowns->GetTownNation(m_nTown));
        nation += "國";
    }
    m_wndTown.SetWindowText(nation);
    return 1;
}

bool CDungeonDlg::MayEnter(int dungeon)
{
    CGame* game = GetGame();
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
    if (m_nSelected < 0 || m_nSelected >= kRows || m_Rows[m_nSelected] < 0) return;
    const int dungeon = m_Rows[m_nSelected];
    bool allowed = MayEnter(dungeon);
    if (allowed) {
        if (CMainFrame* frame = CMainFrame::Instance()) frame->m_nChosenDungeon = dungeon;
        if (dungeon >= 66 && dungeon <= 69) allowed = CheckPrisonPass() == 1;
    }
    EndDialog(allowed ? IDOK : IDCANCEL);
}

int CDungeonDlg::CheckPrisonPass()
{
    // Not built yet. The town shows no facility picture: the castle prison's
    // picture doesn't come up, and the street doesn't come back after.
    ShowMessage("什麼，要見囚犯？「通行證」給我看一下。", "警衛");
    CGame* game = GetGame();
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
    Screen().RefreshWindows(UPDATE_STATE);
    return passed;
}
