// The frame's commands: the windows, the party, the town, the dungeon and
// the battle menus, the settings, the tool palette, the pause and the
// refresh after a sheet closed.
#include <algorithm>
#include <vector>

#include "adventure/dungeon.h"
#include "adventure/scenario_manager.h"
#include "adventure/town_manager.h"
#include "base/random.h"
#include "battle/battle.h"
#include "battle/ui/battle_setting_dlg.h"
#include "dialogs/game_speed_dlg.h"
#include "dialogs/text_input_dlg.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/party_record.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/cstring.h"
#include "platform/frame_wnd.h"
#include "platform/message_box.h"
#include "platform/win_types.h"
#include "platform/window_messages.h"
#include "shell/frame_mode.h"
#include "shell/game_app.h"
#include "shell/main_frame.h"
#include "shell/window_manager.h"
#include "shell/window_table.h"
#include "shell/wnd_layout.h"

using namespace platform;

namespace {

// Here the number only picks the inn's other layout id in OnTownCommand. The enabling rules use a
// constant of the same value.
constexpr int kFairyRealm = 16;
constexpr int kTitleLength = 13;

// The rows of the battle's command windows, closed before another opens.
constexpr int kBattleCommandRows[] = {WND_SELECT_ATTACK, WND_SELECT_DEFENCE, WND_MAGIC,  WND_ITEM,
                                      WND_SHOUT,         WND_RUNAWAY,        WND_SELECT_SKILL, WND_TURN_FORMATION};

// The player's town while a world and a player exist; -1 otherwise.
int PlayerTown(const CGame& game)
{
    const int player = game.m_pRoster->PlayerIndex;
    return player >= 0 ? game.m_pRoster->Record(player).CurrentTown : -1;
}

// Without a town manager no event can be pending, so the answer is false.
bool EventPending(const CGame& game) { return game.m_pTowns && game.m_pTowns->EventPending; }

// OnCommand holds back these three ids during a wait. Another command that ends the world would
// have to be added here, or it would run beneath the waiting code.
bool EndsTheWorld(UINT id) { return id == ID_RETIRE || id == ID_WORLD_DESTRUCTION || id == ID_CLOSE_WORLD; }

}  // namespace

// The command handlers open their windows through here, so that a row without a class gives a
// message instead of a window. A null return means that nothing opened.
CWnd* CMainFrame::OpenRow(int row, CWndLayout* layout, int* result)
{
    // Set before the early returns, so the caller reads -1 and not an old value when no window
    // opens.
    if (result) *result = -1;
    CWindowManager* manager = Manager();
    if (!manager) return nullptr;
    if (row >= 0 && row < kWindowRowCount && !WindowTable[row].runtimeClass) {
        // Not built yet. The row's window has no class: the player is told it
        // can't open.
        CString caption;
        // The layout's Id doubles as the string resource of the message's caption. Without a
        // layout, or with an Id of 0, the box gets no caption of its own.
        if (layout && layout->Id) caption.LoadString(static_cast<UINT>(layout->Id));
        MessageBox("這個功能尚未完成。", caption.IsEmpty() ? nullptr : static_cast<const char*>(caption),
                   MB_OK | MB_ICONINFORMATION);
        return nullptr;
    }
    return manager->OpenWindow(row, layout, result);
}

BOOL CMainFrame::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The low word of WM_COMMAND's wParam is the command id; the high word tells a menu from an
    // accelerator or a control's notification.
    const UINT id = static_cast<UINT>(wParam & 0xFFFF);
    // Whatever sent it (a menu opened before the mode changed, a key, a
    // button, a window), a command does nothing outside the rule that
    // enables it.
    if (!CommandEnabled(id)) return 1;
    // A world-ending command can come inside a wait (a posted one is taken
    // by the wait's loop); it runs once the waiting code has returned.
    if (EndsTheWorld(id) && IsWithinWait()) {
        // An id already waiting isn't queued again, so a retirement asked for twice during one
        // wait runs once.
        if (std::find(m_DeferredCommands.begin(), m_DeferredCommands.end(), id) == m_DeferredCommands.end())
            m_DeferredCommands.push_back(id);
        return 1;
    }
    // Only what neither the frame nor the application handled goes on to the base class, with the
    // message's own parameters.
    if (RunCommand(id)) return 1;
    return CMDIFrameWnd::OnCommand(wParam, lParam);
}

// Has to be called once a wait is over. If an outer wait is still running, the queue stays as it
// is for a later call.
void CMainFrame::RunDeferredCommand()
{
    if (m_DeferredCommands.empty() || IsWithinWait()) return;
    // Each as if taken now: under the rule of this moment, which the one
    // before may have changed (a closed world leaves nothing to destroy).
    while (!m_DeferredCommands.empty()) {
        const UINT id = m_DeferredCommands.front();
        // Taken off before it runs, so a nested call can't find the same command again. The loop
        // tests the queue anew each time, so an id added meanwhile is handled in this same pass.
        m_DeferredCommands.erase(m_DeferredCommands.begin());
        if (CommandEnabled(id)) RunCommand(id);
    }
    UpdateCommandUI();
}

// Runs the command at once, without the enabling rule and the wait test that OnCommand applies.
// The caller has to have settled both.
void CMainFrame::RunWorldCommand(UINT id)
{
    RunCommand(id);
    UpdateCommandUI();
}

// Tries the play commands first, then the frame's own, then the wallpapers, and last the
// application. A return of 1 means handled, even if the command found nothing to do; 0 lets
// OnCommand pass the message to the base class.
BOOL CMainFrame::RunCommand(UINT id)
{
    if (OnPlayCommand(id)) return 1;
    switch (id) {
    case ID_PAUSE:
        // Where the application doesn't allow a pause, the command is swallowed without effect.
        if (CGameApp* app = CGameApp::Instance(); app && app->m_bAllowPause == 1) m_bPaused = !m_bPaused;
        return 1;
    case ID_SHEET_CLOSED:
        if (CWindowManager* manager = Manager()) manager->RefreshWindows(UPDATE_STATE);
        return 1;
    case ID_VIEW_TOOLBAR:
        m_wndToolBar.ShowWindow(!m_wndToolBar.IsWindowVisible());
        return 1;
    case ID_VIEW_STATUS_BAR:
        ShowStatusBar(!IsStatusBarVisible());
        return 1;
    case ID_TOOL_PALETTE:
        // Index 1 stands for a palette that is off, so the command then turns it on even if the
        // window is visible.
        if (m_nPaletteIndex != 1 && m_wndToolPalette.IsWindowVisible()) {
            m_bPaletteWanted = 0;
            SetToolPalette(1);
        } else {
            // Indexed by m_nMode, which must be a valid mode. Mode 3 gives row 2, for example;
            // mode 8 gives -1, which becomes row 1 below. A mode inserted into the enumeration
            // needs its entry at the same place here.
            static const int kPaletteRows[FrameModeCount] = {1, 1, 1, 2, 3, 4, 1, 1, -1, -1, 1, 1, -1, -1, -1};
            m_bPaletteWanted = 1;
            // No entry of the table is 9, so the index differs from whichever row SetToolPalette
            // is given next.
            m_nPaletteIndex = 9;
            const int row = kPaletteRows[m_nMode];
            SetToolPalette(row == -1 ? 1 : row);
        }
        return 1;
    case ID_MUSIC_ON:
    case ID_MUSIC_OFF:
        m_pSoundManager->EnableMusic(id == ID_MUSIC_ON ? 1 : 0);
        return 1;
    case ID_EFFECTS_ON:
    case ID_EFFECTS_OFF:
        m_pSoundManager->m_bEffectsOn = id == ID_EFFECTS_ON ? 1 : 0;
        m_pSoundManager->EnableSound(m_pSoundManager->m_bEffectsOn);
        return 1;
    case ID_MOVIE_LARGE:
    case ID_MOVIE_NORMAL:
        m_nMovieSize = id == ID_MOVIE_LARGE ? 2 : 1;
        return 1;
    case ID_PROLOGUE:
        OnPrologue();
        return 1;
    case ID_NEW_CHARACTER:
        OnNewCharacter();
        return 1;
    case ID_RETIRE:
        OnRetire();
        return 1;
    case ID_WORLD_DESTRUCTION:
        OnWorldDestruction();
        return 1;
    case ID_SAVE:
        OnSave();
        return 1;
    case ID_LOAD_DURING_PLAY:
        OnLoadDuringPlay();
        return 1;
    case ID_CLOSE_WORLD:
        // The repaint follows only if QueryClose agreed to the closing. With no world, or after a
        // refusal, the command still counts as handled.
        if (GetGame() && QueryClose(0)) ForceRepaint();
        return 1;
    default:
        break;
    }
    if (id >= ID_WALLPAPER_FIRST && id <= ID_WALLPAPER_LAST) {
        SetWallpaper(static_cast<int>(id - ID_WALLPAPER_FIRST));
        InvalidateClient();
        UpdateWindow();
        return 1;
    }
    CGameApp* app = CGameApp::Instance();
    return app && app->OnCommand(id);
}

// Asks OnUpdateCmdUI with a throwaway CCmdUI, so there is one set of rules for the menus and for
// running. A check mark set on the way is dropped with it.
bool CMainFrame::CommandEnabled(UINT id)
{
    CCmdUI ui;
    ui.m_nID = id;
    OnUpdateCmdUI(&ui);
    return ui.m_bEnabled;
}

// Returns 0 at once for an id outside the play bands, so that RunCommand goes on to its own
// switch. The bands here have to agree with those in OnUpdateCmdUI, or a command would run under
// another band's rule.
BOOL CMainFrame::OnPlayCommand(UINT id)
{
    const bool play = (id >= ID_WINDOW_VISUAL && id <= ID_WINDOW_EXSTATUS_ALL) ||
                      (id >= ID_STATUS_MEMBER_FIRST && id <= ID_EXSTATUS_MEMBER_LAST) ||
                      (id >= ID_CLOSE_PARTY_WINDOWS && id <= ID_REST) || (id >= ID_INN && id <= ID_GO_TO_OTHER_TOWN) ||
                      (id >= ID_MOVE_NORTH && id <= ID_TEST_BATTLE) || (id >= ID_BATTLE_FIRST && id <= ID_BATTLE_LAST) ||
                      (id >= ID_CHANGE_TITLE && id <= ID_BATTLE_SETTINGS);
    if (!play) return 0;
    if (id >= ID_WINDOW_VISUAL && id <= ID_WINDOW_EXSTATUS_ALL) {
        OnWindowCommand(id);
        return 1;
    }
    // Offsets 0 to 5 are the six members' status windows. Offset 6 lies inside the band but
    // belongs to no member, so it is left out.
    if (id >= ID_STATUS_MEMBER_FIRST && id <= ID_EXSTATUS_MEMBER_LAST && id != ID_STATUS_MEMBER_FIRST + 6) {
        // The offset within the band is the member's slot: ID_STATUS_MEMBER_FIRST + 2 opens row
        // WND_STATUS_FIRST + 2. Ids from ID_EXSTATUS_MEMBER_FIRST on count from WND_EXSTATUS_FIRST
        // in the same way.
        OpenRow(static_cast<int>(id < ID_EXSTATUS_MEMBER_FIRST ? WND_STATUS_FIRST + (id - ID_STATUS_MEMBER_FIRST)
                                                               : WND_EXSTATUS_FIRST + (id - ID_EXSTATUS_MEMBER_FIRST)),
                nullptr);
        return 1;
    }
    if (id >= ID_CLOSE_PARTY_WINDOWS && id <= ID_REST) {
        OnPartyCommand(id);
        return 1;
    }
    if (id >= ID_INN && id <= ID_GO_TO_OTHER_TOWN) {
        OnTownCommand(id);
        return 1;
    }
    if (id >= ID_MOVE_NORTH && id <= ID_TEST_BATTLE) {
        OnDungeonCommand(id);
        return 1;
    }
    if (id >= ID_BATTLE_FIRST && id <= ID_BATTLE_LAST) {
        OnBattleCommand(id);
        return 1;
    }
    if (id >= ID_CHANGE_TITLE && id <= ID_BATTLE_SETTINGS) {
        OnSettingsCommand(id);
        return 1;
    }
    return 0;
}

void CMainFrame::OnWindowCommand(UINT id)
{
    if (id == ID_WINDOW_VISUAL || id == ID_WINDOW_INFO || id == ID_WINDOW_MAP) {
        OpenRow(id == ID_WINDOW_VISUAL ? WND_VISUAL : id == ID_WINDOW_INFO ? WND_INFO : WND_MAP, nullptr);
        return;
    }
    CGame* game = GetGame();
    // The three windows above open without a player; the members' windows need one to find the
    // party.
    if (!game || game->m_pRoster->PlayerIndex < 0) return;
    PartyRecord party;
    game->m_pRoster->GetPlayerParty(party);
    const int first = id == ID_WINDOW_STATUS_ALL ? WND_STATUS_FIRST : WND_EXSTATUS_FIRST;
    // One row for each member, up to the first -1: a party of three opens the rows first, first +
    // 1 and first + 2.
    for (int i = 0; i < 6 && party.Members[i] != -1; ++i) {
        // A row without a class has just shown its message, and going on would repeat it for the
        // other members. If the window failed to open for another reason, the next member still
        // gets a try.
        if (!OpenRow(first + i, nullptr) && !WindowTable[first + i].runtimeClass) return;  // said once
    }
}

// Maps each party command to a window row. Where a layout is passed, its Id is also what OpenRow
// takes the caption from if the row can't open.
void CMainFrame::OnPartyCommand(UINT id)
{
    CWindowManager* manager = Manager();
    if (!manager) return;
    CWndLayout layout;
    switch (id) {
    case ID_CLOSE_PARTY_WINDOWS:
        manager->ClosePartyCommandWindows();
        return;
    case ID_EQUIP:
        layout.Id = 33105;
        OpenRow(WND_EQUIP, &layout);
        return;
    case ID_USE_MAGIC:
        layout.Id = 33110;
        OpenRow(WND_MAGIC, &layout);
        return;
    case ID_USE_ITEM:
        layout.Id = 33111;
        OpenRow(WND_ITEM, &layout);
        return;
    case ID_MISSIONS:
        OpenRow(WND_MISSION, nullptr);
        return;
    case ID_PARTY_TALK:
        layout.Id = 1073;
        OpenRow(WND_PARTY_TALK, &layout);
        return;
    case ID_HAND_OVER:
        layout.Id = 33114;
        OpenRow(WND_GIVE, &layout);
        return;
    case ID_SEPARATE:
        OpenRow(WND_REMOVE, nullptr);
        return;
    case ID_APPROACH:
        // The contact window and the facility window exclude each other: OnTownCommand closes
        // WND_CONTACT before it opens a facility.
        manager->CloseWindow(WND_TOWN_FACILITY);
        layout.Id = 33112;
        OpenRow(WND_CONTACT, &layout);
        return;
    case ID_FORMATION:
        OpenRow(WND_FORMATION, nullptr);
        return;
    case ID_KEY_SETTINGS:
        OpenRow(WND_KEY, nullptr);
        return;
    case ID_DIVIDE_ITEMS:
        OpenRow(WND_DIVIDE, nullptr);
        return;
    case ID_REST:
        OpenRow(WND_REST, nullptr);
        return;
    default:
        manager->RefreshWindows(UPDATE_STATE);
        return;
    }
}

void CMainFrame::OnTownCommand(UINT id)
{
    CGame* game = GetGame();
    CWindowManager* manager = Manager();
    if (!game || !manager) return;
    if (id == ID_GO_TO_DUNGEON) {
        OnGoToDungeon();
        return;
    }
    if (id == ID_GO_TO_OTHER_TOWN) {
        manager->CloseWindow(WND_CONTACT);
        // The contact window closes and the current facility is cleared even when an event then
        // keeps the travel window shut. The event is tested after the clearing, so one that came
        // up during that call counts as well.
        if (game->m_pTowns) game->m_pTowns->SetCurrentFacility(FACILITY_NONE);
        if (!EventPending(*game)) OpenRow(WND_TRAVEL, nullptr);
        return;
    }
    static const struct {
        UINT id;
        int facility;
    } kFacilities[] = {{ID_INN, 33100},          {ID_WEAPON_SHOP, 33101},        {ID_ITEM_SHOP, 33102},
                       {ID_TEMPLE, 33103},       {ID_TRAINING_HALL, 33104},      {ID_INFORMATION_BROKER, 33106},
                       {ID_HOUSE, 33107}};
    // Stays 0 when the id isn't in the table, and the test below then returns before a window is
    // closed or opened.
    int facility = 0;
    for (const auto& entry : kFacilities) {
        if (entry.id == id) facility = entry.facility;
    }
    if (facility == 0 || EventPending(*game)) return;
    manager->CloseWindow(WND_CONTACT);
    // The inn of town 16 opens the same row as the others but with 33115 in place of 33100, and it
    // skips the check for accomplished scenarios below.
    const bool fairyInn = id == ID_INN && PlayerTown(*game) == kFairyRealm;
    CWndLayout layout;
    layout.Id = fairyInn ? 33115 : facility;
    OpenRow(WND_TOWN_FACILITY, &layout);
    if (!fairyInn && game->m_pScenarios) game->m_pScenarios->CheckAllAccomplished();
}

void CMainFrame::OnDungeonCommand(UINT id)
{
    CGame* game = GetGame();
    if (!game || !game->m_pDungeon) return;
    switch (id) {
    // The four directions are the numbers 5 to 8, clockwise from north.
    case ID_MOVE_NORTH: game->m_pDungeon->SetCommand(5); return;
    case ID_MOVE_EAST: game->m_pDungeon->SetCommand(6); return;
    case ID_MOVE_SOUTH: game->m_pDungeon->SetCommand(7); return;
    case ID_MOVE_WEST: game->m_pDungeon->SetCommand(8); return;
    case ID_SEARCH: game->m_pDungeon->SetCommand(CommandSearch); return;
    case ID_STOP: game->m_pDungeon->SetCommand(CommandStop); return;
    case ID_LEAVE_DUNGEON:
        // The mode changes first, so Leave runs after the frame's switch to town.
        SetMode(ModeTown);
        game->m_pDungeon->Leave();
        return;
    case ID_TEST_BATTLE: {
        if (CWindowManager* manager = Manager()) manager->ClosePartyCommandWindows();
        int formation[9] = {-1, -1, -1, -1, -1, -1, -1, -1, -1};
        // Only slot 4, the middle one of the nine, gets a value, drawn by RandomRange(1113, 1115).
        // The others keep -1.
        formation[4] = RandomRange(1113, 1115);
        game->m_pBattle->StartBattle(formation, 0, 0, 0, 0);
        return;
    }
    default:
        return;
    }
}

void CMainFrame::OnBattleCommand(UINT id)
{
    if (m_nMode != ModeBattle) return;
    CGame* game = GetGame();
    CBattle* battle = game ? game->m_pBattle : nullptr;
    if (!battle) return;
    // While the battle isn't waiting for a command, the choice is only noted and no window opens
    // or closes. There is a single place for it, so a later choice replaces an earlier one.
    if (battle->AwaitingCommand == 0) {
        battle->PendingMenuCommand = static_cast<int>(id);
        return;
    }
    // The old command's window goes before the new one opens, so two command windows never stand
    // side by side.
    CloseBattleCommandWindows();
    CWndLayout layout;
    int row = -1;
    switch (id) {
    case 32866: row = WND_SELECT_ATTACK; break;
    case 32867:
        layout.Id = 33110;
        // Magic and items use the same rows and layout ids as in OnPartyCommand; Mode 1 marks the
        // battle's use of them.
        layout.Mode = 1;
        row = WND_MAGIC;
        break;
    case 32868:
        layout.Id = 33111;
        layout.Mode = 1;
        row = WND_ITEM;
        break;
    case 32869: row = WND_SELECT_DEFENCE; break;
    case 32870: row = WND_RUNAWAY; break;
    case 32871:
        layout.Id = 33116;
        row = WND_SHOUT;
        break;
    case 32872: row = WND_SELECT_SKILL; break;
    case 32873: row = WND_TURN_FORMATION; break;
    default: break;
    }
    // A row whose window can't open is refused with its message and sets no
    // active command: the command countdown goes on.
    if (row == -1 || WindowTable[row].runtimeClass) battle->ActiveMenuCommand = static_cast<int>(id);
    // Only magic, item and shout set an Id and so pass their layout; the other rows get null. For
    // a row that has a class, ActiveMenuCommand is already set when the window opens.
    if (row != -1) OpenRow(row, layout.Id ? &layout : nullptr);
}

void CMainFrame::CloseBattleCommandWindows()
{
    CWindowManager* manager = Manager();
    if (!manager) return;
    // Closes whatever row the list names, so a row added to OnBattleCommand must be added to the
    // list too, or its window would stay open beside the next one.
    for (int row : kBattleCommandRows) manager->CloseWindow(row);
}

void CMainFrame::OnSettingsCommand(UINT id)
{
    CGame* game = GetGame();
    if (!game) return;
    switch (id) {
    case ID_CHANGE_TITLE: {
        CCharRoster& roster = *game->m_pRoster;
        const int player = roster.PlayerIndex;
        if (player < 0) return;
        CString title;
        roster.GetTitle(title, player);
        CTextInputDlg input(title, kTitleLength, "請輸入稱號", this);
        input.DoModal();
        // The text is stored whichever way the dialog was closed, since DoModal's result isn't
        // read. A cancelled input therefore stores whatever GetText then returns.
        roster.SetTitle(player, input.GetText());
        if (CWindowManager* manager = Manager()) manager->RefreshWindows(UPDATE_STATE);
        return;
    }
    case ID_CHANGE_SYMBOL: {
        CWndLayout layout;
        OpenRow(WND_SYMBOL, &layout);
        return;
    }
    default:  // the game's and the battle's settings
        // Besides the enabling rule, a nonzero EndPending keeps the settings shut, so no dialog
        // opens while the world's end is pending.
        if (!IsPlayMode() || game->m_pWorld->EndPending != 0) return;
        // Each path from here has to reach SetMode(-1) below. A return added in between would
        // leave the frame in ModeModal, where the rules that ask for town, dungeon or battle mode
        // refuse their commands.
        SetMode(ModeModal);
        if (id == ID_BATTLE_SETTINGS) {
            // Without a battle object no dialog appears, but the mode is still set back.
            if (game->m_pBattle) {
                CBattleSettingDlg settings(*game->m_pBattle, this);
                settings.DoModal();
            }
        } else {
            CGameSpeedDlg speed(this);
            speed.DoModal();
        }
        SetMode(-1);
        return;
    }
}
