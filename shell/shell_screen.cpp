/*
 * Passes each request of the world to whatever carries it out: the main frame, the window manager,
 * the picture window or a modal dialog. The targets are looked up on each call instead of being
 * kept, so a request made before they exist does nothing or returns a fallback value. The one
 * field the class adds, m_nMode, stands in for the frame's mode until there is a frame. Several of
 * the message and question methods also stop the dungeon walk once their window call returns.
 */
#include "shell/shell_screen.h"

#include <cstring>
#include <initializer_list>

#include "adventure/ui/travel_dlg.h"
#include "base/dib_surface.h"
#include "base/sound_manager.h"
#include "battle/ui/test_monster_dlg.h"
#include "dialogs/child_level_dlg.h"
#include "dialogs/item_sort_dlg.h"
#include "dialogs/lottery_dlgs.h"
#include "dialogs/text_input_dlg.h"
#include "game/game.h"
#include "game/item_record.h"
#include "platform/cstring.h"
#include "platform/cursor.h"
#include "platform/message_box.h"
#include "platform/win_types.h"
#include "platform/window_messages.h"
#include "platform/wnd.h"
#include "shell/frame_mode.h"
#include "shell/game_app.h"
#include "shell/main_frame.h"
#include "shell/map_wnd.h"
#include "shell/minstrel.h"
#include "shell/visual_wnd.h"
#include "shell/window_manager.h"
#include "shell/window_table.h"
#include "shell/wnd_layout.h"

using namespace platform;

namespace {

// Null without a main frame, and also when the frame has no sound manager, so callers test the
// result.
CSoundManager* Sounds()
{
    CMainFrame* frame = CMainFrame::Instance();
    return frame ? frame->m_pSoundManager : nullptr;
}

void StopWalk() { CMainFrame::StopDungeonWalk(); }

// A refusal's text from the string table, in an information box.
void ShowRefusal(UINT stringId)
{
    CString text;
    text.LoadString(stringId);
    MessageBox(text, "確定", MB_OK | MB_ICONINFORMATION);
}

}  // namespace

// The frame's mode wins whenever there is a frame. m_nMode is read only without one, and nothing
// here copies it into a frame that appears later.
int CShellScreen::GetMode() const
{
    const CMainFrame* frame = CMainFrame::Instance();
    return frame ? frame->m_nMode : m_nMode;
}

int CShellScreen::GetPreviousMode() const
{
    const CMainFrame* frame = CMainFrame::Instance();
    return frame ? frame->m_nPrevMode : ModeTitle;
}

void CShellScreen::SetMode(int mode)
{
    if (CMainFrame* frame = CMainFrame::Instance())
        frame->SetMode(mode);
    else
        m_nMode = mode;
}

// Writes the frame's field directly, so whatever CMainFrame::SetMode does beyond storing the mode
// is skipped.
void CShellScreen::SetModeQuietly(int mode)
{
    if (CMainFrame* frame = CMainFrame::Instance())
        frame->m_nMode = mode;
    else
        m_nMode = mode;
}

int CShellScreen::GetGameSpeed() const
{
    CMainFrame* frame = CMainFrame::Instance();
    return frame ? frame->GetGameSpeed() : 0;
}

void CShellScreen::SetGameSpeed(int speed)
{
    if (CMainFrame* frame = CMainFrame::Instance()) frame->SetGameSpeed(speed);
}

// Queued: this returns before the command runs, unlike SendCommand, which calls the frame
// directly.
void CShellScreen::PostCommand(unsigned id)
{
    if (CMainFrame* frame = CMainFrame::Instance()) frame->PostMessage(WM_COMMAND, id);
}

void CShellScreen::SendCommand(unsigned id)
{
    if (CMainFrame* frame = CMainFrame::Instance()) frame->RunWorldCommand(id);
}

void CShellScreen::PostPendingEvent()
{
    if (CMainFrame* frame = CMainFrame::Instance()) {
        // Noted before the message is posted, so that the note is already in place when the
        // message is handled.
        frame->NoteEventPosted();
        frame->PostMessage(WM_PENDING_EVENT, 0, 0);
    }
}

void CShellScreen::RedrawFrame()
{
    if (CMainFrame* frame = CMainFrame::Instance()) {
        // Invalidate only marks the window for painting; UpdateWindow has it painted before this
        // returns.
        frame->Invalidate();
        frame->UpdateWindow();
    }
}

int CShellScreen::RefreshWindows(unsigned what)
{
    CWindowManager* manager = Manager();
    return manager ? manager->RefreshWindows(what) : 0;
}

int CShellScreen::RefreshWindowsExcept(unsigned what, int skipRow)
{
    CWindowManager* manager = Manager();
    if (!manager) return 0;
    // The range is tested before the row is used as an index. A row such as -1 leaves skip null,
    // and so does a row whose entry holds no window.
    CWnd* skip = skipRow >= 0 && skipRow < kWindowRowCount ? manager->m_windows[skipRow] : nullptr;
    return manager->RefreshWindows(what, skip);
}

int CShellScreen::ReassignStatusWindows(const int oldIds[6], const int newIds[6])
{
    CWindowManager* manager = Manager();
    return manager ? manager->ReassignStatusWindows(oldIds, newIds, nullptr) : 0;
}

int CShellScreen::OpenWindow(int row)
{
    CWindowManager* manager = Manager();
    if (!manager) return -1;
    // The caller gets what was stored in result, not the return value of the manager's OpenWindow.
    // It stays -1 when nothing was stored.
    int result = -1;
    manager->OpenWindow(row, nullptr, &result);
    return result;
}

int CShellScreen::OpenFacilitySheet(int facilityId)
{
    CWindowManager* manager = Manager();
    if (!manager) return -1;
    CWndLayout layout;
    layout.Id = facilityId;
    int result = -1;
    // A successful opening gives 1 whatever result holds; otherwise result is returned, which is
    // -1 if it was left untouched.
    return manager->OpenWindow(WND_TOWN_FACILITY, &layout, &result) ? 1 : result;
}

void CShellScreen::CloseWindow(int row)
{
    if (CWindowManager* manager = Manager()) manager->CloseWindow(row);
}

bool CShellScreen::IsWindowOpen(int row) const
{
    const CWindowManager* manager = Manager();
    return manager && manager->GetOpenWindow(row);
}

void CShellScreen::CloseTownWindows()
{
    if (CWindowManager* manager = Manager()) manager->CloseTownWindows();
}

void CShellScreen::CreateGameWindows(CGame& game)
{
    // The manager comes first because the picture window is obtained from it, and the surface in
    // turn from the picture window. Without a picture window the surface is null.
    game.m_pWindowManager = new CWindowManager(&game);
    game.m_pVisualWnd = game.m_pWindowManager->GetVisualWnd();
    game.m_pVisualSurface = game.m_pVisualWnd ? game.m_pVisualWnd->GetSurface() : nullptr;
}

void CShellScreen::DeleteGameWindows(CGame& game)
{
    // All three pointers are cleared after the delete, since the picture window and its surface
    // were obtained through the manager. While the manager's destructor runs, the game still
    // points to it.
    delete game.m_pWindowManager;
    game.m_pWindowManager = nullptr;
    game.m_pVisualWnd = nullptr;
    game.m_pVisualSurface = nullptr;
}

void CShellScreen::HoldGame(CGame& game)
{
    // The application gets the game before the heartbeat is updated, so that the update can
    // already find it there.
    if (game.m_pApp) game.m_pApp->m_pGame = &game;
    if (CMainFrame* frame = CMainFrame::Instance()) frame->UpdateHeartbeat();
}

void CShellScreen::ReleaseGame(CGame& game)
{
    // Cleared only if the application still holds this very game. If another game was put in its
    // place first, releasing the old one leaves the new one alone.
    if (game.m_pApp && game.m_pApp->m_pGame == &game) game.m_pApp->m_pGame = nullptr;
}

void CShellScreen::CollectWindowLayout(SavedWindowLayout& layout)
{
    CMainFrame* frame = CMainFrame::Instance();
    CWindowManager* manager = Manager();
    // The frame's placements are gathered here, but the list of open rows is taken from the
    // manager, so both are needed for a layout.
    const WindowPlacements* placements = frame ? frame->CollectWindowLayout() : nullptr;
    if (!placements || !manager) {
        std::memset(&layout, 0, sizeof layout);
        // -1 tells a layout that couldn't be collected from one with no open windows, whose count
        // is 0. The rest is zeroed so that no stale bytes remain in it.
        layout.openCount = -1;
        return;
    }
    // The arrays are copied as raw bytes, so their sizes must agree. Changing one side alone stops
    // the build instead of letting a copy run past the end.
    static_assert(sizeof layout.placements == sizeof(WindowPlacements));
    static_assert(sizeof layout.openRows == sizeof manager->m_nOpenRows);
    std::memcpy(layout.placements, placements, sizeof layout.placements);
    layout.openCount = manager->m_nOpenCount;
    std::memcpy(layout.openRows, manager->m_nOpenRows, sizeof layout.openRows);
}

void CShellScreen::LoadWindowLayout(CGame& game, const SavedWindowLayout& layout)
{
    CWindowManager* manager = game.m_pWindowManager;
    if (!manager || !manager->m_pPlacements) return;
    // Copies into the placement table the manager already has, which is why that table must exist.
    // No window is opened or moved here.
    std::memcpy(manager->m_pPlacements, layout.placements, sizeof layout.placements);
    manager->m_nOpenCount = layout.openCount;
    std::memcpy(manager->m_nOpenRows, layout.openRows, sizeof layout.openRows);
}

void CShellScreen::ResetWindowLayout(CGame& game)
{
    if (game.m_pWindowManager && game.m_pWindowManager->m_pPlacements) game.m_pWindowManager->ResetPlacements();
}

void CShellScreen::FadeToFrame()
{
    // A game may exist without a picture window, so both are tested, here and in the three methods
    // that follow.
    CGame* game = GetGame();
    if (game && game->m_pVisualWnd) game->m_pVisualWnd->FadeToFrame();
}

void CShellScreen::DissolveTo(CDibSurface& surface, int composeTown)
{
    CGame* game = GetGame();
    if (game && game->m_pVisualWnd) game->m_pVisualWnd->DissolveTo(surface, composeTown);
}

void CShellScreen::RestoreSnapshot()
{
    CGame* game = GetGame();
    if (game && game->m_pVisualWnd) game->m_pVisualWnd->RestoreSnapshot();
}

void CShellScreen::SaveSnapshot()
{
    CGame* game = GetGame();
    if (game && game->m_pVisualWnd) game->m_pVisualWnd->SaveSnapshot();
}

void CShellScreen::DissolveFrom(CDibSurface& picture, RepaintTarget* window, const CDibSurface& scene,
                                uint32_t msPerStep)
{
    // Needs neither a game nor a frame: the picture does the work itself, with the window and
    // scene the caller gives.
    picture.DissolveFrom(window, scene, msPerStep);
}

RepaintTarget* CShellScreen::GetPictureWindow()
{
    CGame* game = GetGame();
    return game ? game->m_pVisualWnd : nullptr;
}

void CShellScreen::OnBattleCommand(unsigned command)
{
    if (CMainFrame* frame = CMainFrame::Instance()) frame->OnBattleCommand(command);
}

void CShellScreen::SetBattleEnemies()
{
    CWindowManager* manager = Manager();
    // The cast isn't checked at run time: it relies on the row WND_MAP holding nothing but a
    // CMapWnd. The travel and minstrel rows are used in the same way.
    if (auto* map = manager ? static_cast<CMapWnd*>(manager->GetOpenWindow(WND_MAP)) : nullptr) map->SetBattleEnemies();
}

void CShellScreen::ClosePartyCommandWindows()
{
    if (CWindowManager* manager = Manager()) manager->ClosePartyCommandWindows();
}

void CShellScreen::HideSheetWindows()
{
    if (CWindowManager* manager = Manager()) {
        // The windows are hidden, not closed, so they keep their rows and ShowSheetWindows can
        // find them again through GetOpenWindow.
        for (int row : {WND_SCENARIO_DETAILS, WND_TOWN_FACILITY}) {
            if (CWnd* window = manager->GetOpenWindow(row)) window->ShowWindow(SW_HIDE);
        }
    }
}

void CShellScreen::ShowSheetWindows()
{
    if (CWindowManager* manager = Manager()) {
        // The reverse of the order used for hiding, so the scenario details are shown last.
        for (int row : {WND_TOWN_FACILITY, WND_SCENARIO_DETAILS}) {
            if (CWnd* window = manager->GetOpenWindow(row)) window->ShowWindow(SW_SHOW);
        }
    }
}

void CShellScreen::TravelStep()
{
    CWindowManager* manager = Manager();
    if (auto* travel = manager ? static_cast<CTravelDlg*>(manager->GetOpenWindow(WND_TRAVEL)) : nullptr)
        travel->TravelStep();
}

void CShellScreen::SetShownFloor(int floorNumber)
{
    CWindowManager* manager = Manager();
    if (auto* map = manager ? static_cast<CMapWnd*>(manager->GetOpenWindow(WND_MAP)) : nullptr)
        map->SetShownFloor(floorNumber);
}

void CShellScreen::TravelTick()
{
    CWindowManager* manager = Manager();
    if (auto* travel = manager ? static_cast<CTravelDlg*>(manager->GetOpenWindow(WND_TRAVEL)) : nullptr)
        travel->OnTick();
}

// Gives -1 when no minstrel window is open, 1 while its tick returns something other than 0, and 0
// on the tick that ends it.
int CShellScreen::MinstrelTick()
{
    CWindowManager* manager = Manager();
    auto* minstrel = manager ? static_cast<CMinstrel*>(manager->GetOpenWindow(WND_MINSTREL)) : nullptr;
    if (!minstrel) return -1;
    if (minstrel->OnTick() != 0) return 1;
    // Posted, so the window isn't destroyed inside this call and still exists when 0 is returned.
    minstrel->PostMessage(WM_CLOSE);
    return 0;
}

CString CShellScreen::InputText(const char* defaultText, int maxLength, const char* caption)
{
    CTextInputDlg dialog(defaultText, maxLength, caption, nullptr);
    // The dialog's result is ignored: the caller gets whatever GetText holds, however the dialog
    // ended, and can't tell a cancel from it.
    dialog.DoModal();
    return dialog.GetText();
}

int CShellScreen::ChooseChildClass(int child) { return CChildLevelDlg(child, nullptr).DoModal(); }

void CShellScreen::SortItems() { CItemSortDlg(nullptr).DoModal(); }

void CShellScreen::RunLotteryDialogs()
{
    CLotteryNumberDlg number;
    if (number.DoModal() != IDOK) return;  // no first number: no tickets either
    CLotteryTicketDlg tickets;
    tickets.DoModal();
}

int CShellScreen::ChooseTestMonsters(int& mode, int& number, int& region)
{
    // It opens while the battle's start shows the wait cursor: over the
    // dialog the player has the usual one.
    const HCURSOR waiting = SetCursor(nullptr);
    CTestMonsterDlg dialog;
    dialog.Mode = mode;
    dialog.Number = number;
    dialog.Region = region;
    const int result = static_cast<int>(dialog.DoModal());
    // Written back whatever the result is, so a caller that wants its old values after a cancel
    // has to keep them itself.
    mode = dialog.Mode;
    number = dialog.Number;
    region = dialog.Region;
    SetCursor(waiting);
    return result;
}

void CShellScreen::ExplainItem(const ItemRecord& record)
{
    CWindowManager* manager = Manager();
    if (!manager) return;
    CWndLayout layout;
    // The layout carries the record's address, not a copy. The const is cast away only because the
    // field isn't const.
    layout.Pointer = const_cast<ItemRecord*>(&record);
    layout.Id = record.Id;
    manager->OpenWindow(WND_EXPLANATION, &layout);
}

bool CShellScreen::AskYesNo(CString question)
{
    // Only IDOK counts as yes. With no manager, or when the window stores no answer, the result
    // stays -1 and the question is taken as answered no.
    int result = -1;
    if (CWindowManager* manager = Manager()) {
        CWndLayout layout;
        layout.Caption = question;
        manager->OpenWindow(WND_YESNO, &layout, &result);
    }
    StopWalk();
    return result == IDOK;
}

void CShellScreen::ShowInfoBox(CString text, CString caption)
{
    MessageBox(text, caption, MB_OK | MB_ICONINFORMATION);
    StopWalk();
}

void CShellScreen::ShowWarningBox(CString text, CString caption)
{
    MessageBox(text, caption, MB_OK | MB_ICONEXCLAMATION);
    StopWalk();
}

void CShellScreen::ShowMessage(CString text, CString speaker)
{
    if (CWindowManager* manager = Manager()) {
        // A local record, with Owned left unset, so this function keeps it. ShowMessageNoWait
        // allocates its record because the popup deletes it.
        CWndLayout layout;
        layout.Caption = speaker;
        layout.Text = text;
        layout.WaitForClick = 1;
        manager->OpenWindow(WND_MESSAGE, &layout);
    }
    StopWalk();
}

void CShellScreen::ShowMessageNoWait(CString text, CString speaker)
{
    if (CWindowManager* manager = Manager()) {
        // The popup deletes the record; it closes before this returns, so the
        // texts it points into outlive it.
        auto* layout = new CWndLayout;
        layout->Owned = 1;
        layout->Caption = speaker;
        layout->Text = text;
        layout->WaitForClick = 0;
        // Has to be -1 before the call, because it decides who deletes the record: any other value
        // afterwards means a popup took it.
        int result = -1;
        manager->OpenWindow(WND_MESSAGE, layout, &result);
        if (result == -1) delete layout;  // no popup took it
    }
    StopWalk();
}

void CShellScreen::ShowBattleSpeech(int participantId, CString text, int wait, int corner)
{
    CWindowManager* manager = Manager();
    if (!manager) return;
    // Allocated because the balloon takes the record over when it opens. Here the return value of
    // OpenWindow, not a result variable, tells whether that happened; if not, the record is
    // deleted at once.
    auto* layout = new CWndLayout;
    layout->Owned = 1;
    layout->CharacterId = participantId;
    layout->Text = text;
    layout->WaitForClick = wait;
    layout->Mode = corner;
    if (!manager->OpenWindow(WND_BATTLE_POPUP, layout)) delete layout;  // the balloon is not built yet
}

void CShellScreen::ShowGoldGained(int amount, CString speaker)
{
    CString text;
    text.Format("%dＧ黃金到手了。", amount);
    // An amount of 250 starts the text with "250". ShowMessage stops the walk, so it isn't done
    // again here.
    ShowMessage(text, speaker);
}

// Shows its refusal without stopping the walk, unlike the two refusals below.
void CShellScreen::ShowNotEnoughMoney() { ShowRefusal(40000); }

void CShellScreen::ShowCannotAddMore()
{
    ShowRefusal(40003);
    StopWalk();
}

void CShellScreen::ShowPartyFull()
{
    ShowRefusal(40002);
    StopWalk();
}

int CShellScreen::PlayEffect(int stringId, int pan)
{
    CSoundManager* sounds = Sounds();
    // 0 is also what the caller gets when there is no sound manager, so sound requests can be made
    // without testing for one first.
    return sounds ? sounds->PlayEffect(stringId, pan) : 0;
}

void CShellScreen::StopEffects()
{
    if (CSoundManager* sounds = Sounds()) sounds->StopEffects();
}

int CShellScreen::PlayCdTrack(int track, int loop)
{
    CSoundManager* sounds = Sounds();
    return sounds ? sounds->PlayCdTrack(track, loop) : 0;
}

void CShellScreen::StopCdMusic(int keepTrack)
{
    if (CSoundManager* sounds = Sounds()) sounds->StopCdMusic(keepTrack);
}

int CShellScreen::GetCurrentCdTrack() const
{
    const CSoundManager* sounds = Sounds();
    return sounds ? sounds->GetCurrentTrack() : 0;
}

// Wait cursors are counted: 1 adds a request and -1 takes one back. Each begin needs its own end,
// or the wait cursor stays on.
void CShellScreen::BeginWaitCursor() { DoWaitCursor(1); }

void CShellScreen::EndWaitCursor() { DoWaitCursor(-1); }
