// Which of the frame's commands are enabled and which bear a check mark, by
// the frame mode and the world.
#include "adventure/town_manager.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/party_record.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/frame_wnd.h"
#include "platform/win_types.h"
#include "shell/frame_mode.h"
#include "shell/game_app.h"
#include "shell/main_frame.h"

using namespace platform;

namespace {

// Town number compared with CurrentTown. PartyCommandEnabled, TownCommandEnabled and the ID_RETIRE
// rule refuse some commands there. The frame's command code keeps a constant of the same value, so
// the two have to change together.
constexpr int kFairyRealm = 16;

// Members is filled from the front and ends at the first -1, so {4, 7, -1, ...} counts 2. An entry
// behind a -1 isn't counted, and a full party stops at 6.
int PartyCount(const PartyRecord& party)
{
    int count = 0;
    while (count < 6 && party.Members[count] != -1) ++count;
    return count;
}

// Talk and hand over: another member than the first who is alive.
bool AnotherMemberAlive(const CCharRoster& roster, const PartyRecord& party)
{
    const int count = PartyCount(party);
    // Starts at slot 1, so the first member's own state plays no part. With a count of 0 or 1 the
    // loop doesn't run and the answer is false.
    for (int i = 1; i < count; ++i) {
        if (!(roster.Record(party.Members[i]).Flags & CharFlagDead)) return true;
    }
    return false;
}

}  // namespace

bool CMainFrame::PartyCommandEnabled(UINT id) const
{
    CGame* game = GetGame();
    // PlayerIndex has to be tested here, because the record lookup below uses it as an index.
    if (!game || game->m_pRoster->PlayerIndex < 0 || !IsPlayMode()) return false;
    // These four modes refuse the whole group, including the commands that the default case would
    // allow.
    if (m_nMode == ModeBattle || m_nMode == ModeTravelling || m_nMode == ModeTournament || m_nMode == ModeArena)
        return false;
    CCharRoster& roster = *game->m_pRoster;
    PartyRecord party;
    roster.GetPlayerParty(party);
    // The town number counts only in town mode. In a dungeon a CurrentTown of 16 doesn't restrict
    // anything.
    const bool fairyRealm =
        m_nMode == ModeTown && roster.Record(roster.PlayerIndex).CurrentTown == kFairyRealm;
    switch (id) {
    case ID_PARTY_TALK:
    case ID_HAND_OVER:
        return PartyCount(party) >= 2 && AnotherMemberAlive(roster, party);
    case ID_SEPARATE:
        return PartyCount(party) >= 2 && !fairyRealm && m_nMode != ModeOutsideTown;
    case ID_APPROACH:
        return !fairyRealm && m_nMode != ModeOutsideTown;
    case ID_DIVIDE_ITEMS:
        return game->m_pWorld->HasWonItems();
    case ID_REST:
        return m_nMode == ModeDungeon;
    default:
        return true;
    }
}

bool CMainFrame::TownCommandEnabled(UINT id) const
{
    if (m_nMode != ModeTown) return false;
    CGame* game = GetGame();
    if (!game || !game->m_pTowns) return false;
    const CCharRoster& roster = *game->m_pRoster;
    const int player = roster.PlayerIndex;
    // Without a player the town is -1, and each facility case tests for that before it asks
    // HasFacility.
    const int town = player >= 0 ? roster.Record(player).CurrentTown : -1;
    switch (id) {
    case ID_INN: return town >= 0 && game->m_pTowns->HasFacility(town, FACILITY_INN);
    case ID_WEAPON_SHOP: return town >= 0 && game->m_pTowns->HasFacility(town, FACILITY_WEAPON_SHOP);
    case ID_ITEM_SHOP: return town >= 0 && game->m_pTowns->HasFacility(town, FACILITY_ITEM_SHOP);
    case ID_TEMPLE: return town >= 0 && game->m_pTowns->HasFacility(town, FACILITY_TEMPLE);
    case ID_TRAINING_HALL: return town >= 0 && game->m_pTowns->HasFacility(town, FACILITY_TRAINING_HALL);
    case ID_INFORMATION_BROKER:
        return town >= 0 && game->m_pTowns->HasFacility(town, FACILITY_INFORMATION_BROKER);
    // A town of 0 or more implies a player, so HasHouse and Record get a valid index. The house
    // must also stand in the town the player is in now.
    case ID_HOUSE: return town >= 0 && roster.HasHouse(player) && roster.Record(player).House.Town == town;
    case ID_GO_TO_DUNGEON: return town != kFairyRealm;
    default: return true;  // going to another town; 32836 is the equipment's
    }
}

// Sorts the id into a band and applies that band's rule; the first matching branch wins.
// CommandEnabled calls this too, with a CCmdUI of its own, so a rule here decides both how a menu
// item looks and whether OnCommand runs it. An id that reaches no Enable call keeps the state its
// CCmdUI came with.
void CMainFrame::OnUpdateCmdUI(CCmdUI* ui)
{
    const UINT id = ui->m_nID;
    const bool world = GetGame() != nullptr;
    if (id >= ID_WINDOW_VISUAL && id <= ID_WINDOW_EXSTATUS_ALL) {
        ui->Enable(IsPlayMode());
    } else if (id >= ID_STATUS_MEMBER_FIRST && id <= ID_EXSTATUS_MEMBER_LAST) {
        if (world) ui->Enable(IsPlayMode());
    } else if (id >= ID_CLOSE_PARTY_WINDOWS && id <= ID_REST) {
        ui->Enable(PartyCommandEnabled(id));
    } else if (id >= ID_INN && id <= ID_GO_TO_OTHER_TOWN) {
        ui->Enable(TownCommandEnabled(id));
    } else if (id >= 32850 && id <= 32860) {
        ui->Enable(m_nMode == ModeDungeon);
    } else if (id >= ID_BATTLE_FIRST && id <= ID_BATTLE_LAST) {
        ui->Enable(m_nMode == ModeBattle);
    } else if (id == ID_CHANGE_TITLE || id == ID_CHANGE_SYMBOL) {
        ui->Enable(m_nMode == ModeTown || m_nMode == ModeDungeon || m_nMode == ModeOutsideTown);
    } else if (id == ID_GAME_SETTINGS || id == ID_BATTLE_SETTINGS) {
        ui->Enable(IsPlayMode());
    } else if (id >= ID_MUSIC_ON && id <= ID_MOVIE_NORMAL) {
        // The last arm serves whatever remains of the band and tests for size 1. RunCommand stores
        // 2 for the large movie and 1 for the normal one. Only the check mark is set here.
        const int on = id == ID_MUSIC_ON        ? m_pSoundManager->m_bMusicOn
                     : id == ID_MUSIC_OFF       ? !m_pSoundManager->m_bMusicOn
                     : id == ID_EFFECTS_ON      ? m_pSoundManager->m_bEffectsOn
                     : id == ID_EFFECTS_OFF     ? !m_pSoundManager->m_bEffectsOn
                     : id == ID_MOVIE_LARGE     ? m_nMovieSize == 2
                                                : m_nMovieSize == 1;
        ui->SetCheck(on ? 1 : 0);
    } else if (id >= ID_WALLPAPER_FIRST && id <= ID_WALLPAPER_LAST) {
        CGameApp* app = CGameApp::Instance();
        // The menu ids run parallel to the wallpaper numbers: ID_WALLPAPER_FIRST + 3 is checked
        // while m_nWallpaper is 3.
        ui->SetCheck(app && app->m_nWallpaper == static_cast<int>(id - ID_WALLPAPER_FIRST) ? 1 : 0);
    } else if (id == ID_SAVE) {
        ui->Enable(m_nMode == ModeTown);
    } else if (id == ID_LOAD_DURING_PLAY) {
        ui->Enable(m_nMode == ModeTown || m_nMode == ModeNoGame);
    } else if (id == ID_NEW_CHARACTER) {
        ui->Enable(world);
    } else if (id == ID_RETIRE) {
        CGame* game = GetGame();
        const int player = game ? game->m_pRoster->PlayerIndex : -1;
        // The player is -1 when there is no game, so this test also covers the game pointer.
        const bool inFairyRealm = player >= 0 && game->m_pRoster->Record(player).CurrentTown == kFairyRealm;
        // An EndPending of 1 enables the command in whatever mode or town, even where the first
        // condition fails.
        ui->Enable(game && ((m_nMode == ModeTown && player >= 0 && !inFairyRealm) || game->m_pWorld->EndPending == 1));
    } else if (id == ID_CLOSE_WORLD) {
        ui->Enable(world);
    } else if (id == ID_ABOUT) {
        // Both conditions are needed to refuse it: without a world the command stays enabled in
        // these modes too.
        ui->Enable(!(world && (m_nMode == ModeModal || m_nMode == ModeDungeonHold)));
    } else if (id == ID_TOOL_PALETTE) {
        // Palette indexes 0 and 1 count as no palette, even if the window itself is visible.
        if (world)
            ui->SetCheck(m_nPaletteIndex != 0 && m_nPaletteIndex != 1 && m_wndToolPalette.IsWindowVisible() ? 1 : 0);
    } else if (id == ID_VIEW_TOOLBAR) {
        ui->SetCheck(m_wndToolBar.IsWindowVisible() ? 1 : 0);
    } else if (id == ID_VIEW_STATUS_BAR) {
        ui->SetCheck(IsStatusBarVisible() ? 1 : 0);
    }
}
