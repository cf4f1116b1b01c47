// An adventurer's life in the world: the choice and making of a new
// adventurer, the end of its life with the ending scenes and the chronicle,
// and the end of the world.
#include <cstdint>

#include "adventure/dungeon.h"
#include "adventure/scenario_manager.h"
#include "adventure/town_manager.h"
#include "base/dib_surface.h"
#include "base/graphics_manager.h"
#include "base/wait_timer.h"
#include "dialogs/birthday_dlg.h"
#include "dialogs/test_tools.h"
#include "dialogs/text_input_dlg.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/cstring.h"
#include "platform/geometry.h"
#include "platform/message_box.h"
#include "platform/window_messages.h"
#include "resources/dungeon_tables.h"
#include "shell/frame_mode.h"
#include "shell/game_app.h"
#include "shell/main_frame.h"
#include "shell/visual_wnd.h"
#include "shell/window_manager.h"
#include "shell/wnd_layout.h"

using namespace platform;

namespace {

// Both lengths are handed to CTextInputDlg as the limit for the text typed by the player in
// OnNewCharacter.
constexpr int kNameLength = 12;
constexpr int kTitleLength = 11;
constexpr int kTitleTrack = 2;
// The palette slot that the ending scenes load into and then make current. Modes such as town,
// dungeon and battle select slots 0, 2 and 3, so an ending leaves their colours alone.
constexpr int kEndingPalette = 5;
constexpr unsigned kEndingMovie = 559;

// One step of an ending: a picture (with an overlay drawn over it, or alone
// with index 0 transparent over what is shown) dissolved in, then a wait.
struct EndingPicture {
    unsigned picture;
    unsigned overlay;   // 0 none
    bool transparent;   // the picture over what is shown
    uint32_t msPerStep;
    uint32_t waitMs;
};

void Wait(uint32_t ms) { const CWaitTimer wait(ms, false, 0); }

void Fade()
{
    Screen().FadeToFrame();
}

// The picture window dissolves to the step's picture.
void ShowEndingPicture(const EndingPicture& step)
{
    CGame* game = GetGame();
    CVisualWnd* window = game ? game->m_pVisualWnd : nullptr;
    CDibSurface* surface = window ? window->GetSurface() : nullptr;
    // Without a window or a surface the picture is left out, but the wait at the end still runs,
    // so an ending keeps its pace against the sound effect.
    if (surface) {
        CDibSurface picture;
        picture.LoadBitmap(step.picture, true);
        if (step.overlay) {
            CDibSurface overlay;
            // The overlay is merged into the loaded picture before anything is shown, so one
            // dissolve brings in both. If the overlay can't be loaded, the picture appears alone.
            if (overlay.LoadBitmap(step.overlay, true)) picture.CopyTransparentFrom(overlay, POINT{0, 0});
        }
        if (step.transparent)
            surface->DissolveTransparentFrom(window, picture, step.msPerStep);
        else
            surface->DissolveFrom(window, picture, step.msPerStep);
    }
    Wait(step.waitMs);
}

// The palette of the ending's first picture becomes current.
void TakeEndingPalette(unsigned picture)
{
    CGraphicsManager* graphics = CGraphicsManager::Instance();
    if (!graphics) return;
    graphics->LoadPalette(picture, kEndingPalette, true);
    graphics->SetCurrentPalette(kEndingPalette);
}

// Adds an entry to the chronicle and stamps it with the world's date and the player's age. The
// setters name no entry, so AddHistoryEntry has to come first. With no player chosen the age is 0,
// and a null text leaves the text unset.
void AddLifeEntry(CGame& game, int kind, const char* text)
{
    const CWorld& world = *game.m_pWorld;
    const CCharRoster& roster = *game.m_pRoster;
    game.AddHistoryEntry(kind);
    game.SetHistoryYear(world.GetYear());
    game.SetHistoryMonth(world.GetMonth());
    game.SetHistoryDay(world.GetDay());
    game.SetHistoryAge(roster.PlayerIndex >= 0 ? roster.Record(roster.PlayerIndex).Age : 0);
    if (text) game.SetHistoryText1(text);
}

// A nation of -1 stands for no known nation; the godhood ending passes it when the adventurer has
// no home town. The name is set only while a player is chosen, so this must run before OnRetire
// changes the player to -1.
void AddLifeLegend(CGame& game, int kind, int nation)
{
    game.AddLegendEntry(kind);
    if (game.m_pRoster->PlayerIndex >= 0) game.SetLegendText(game.m_pRoster->GetName(game.m_pRoster->PlayerIndex));
    game.SetLegendNation(nation);
}

// The closing ending of a reign or godhood: picture, its overlay, the movie.
void RunCrowning(CMainFrame& frame, unsigned effect, uint32_t firstWait, unsigned picture, uint32_t pictureWait,
                 uint32_t overlayWait)
{
    Screen().PlayEffect(static_cast<int>(effect), 0);
    Fade();
    Wait(firstWait);
    ShowEndingPicture({picture, 0, false, 40, pictureWait});
    // The overlay is the picture numbered one higher: for picture 536 it is 537, laid
    // transparently over what the first step left on the surface.
    ShowEndingPicture({picture + 1, 0, true, 80, overlayWait});
    Fade();
    Wait(2000);
    Screen().StopEffects();
    CString movie;
    movie.LoadString(kEndingMovie);
    frame.PlayMovie(movie);
}

}  // namespace

// Returns the palette row in use so that the caller can hand it to RestorePaletteAfterSheet. Row 1
// is the row SetToolPalette keeps hidden and 0 means no palette has been created yet, so neither
// needs hiding or restoring.
int CMainFrame::HidePaletteForSheet()
{
    const int row = m_nPaletteIndex;
    if (row > 1) SetToolPalette(1);
    return row;
}

void CMainFrame::RestorePaletteAfterSheet(int row)
{
    if (row > 1) SetToolPalette(row);
}

void CMainFrame::OnNewCharacter()
{
    CGame* game = GetGame();
    if (!game) return;
    CCharRoster& roster = *game->m_pRoster;
    CWorld& world = *game->m_pWorld;
    OpenRow(WND_CHAR_TYPE, nullptr);
    // The choice made in the window just opened is read back from the roster, so PlayerIndex must
    // be read after OpenRow and not before it.
    const int player = roster.PlayerIndex;
    if (player < 0 || player >= kRosterSize) return;  // nobody could be chosen

    CTextInputDlg name(roster.GetName(player), kNameLength, "請輸入名字", this);
    name.DoModal();
    roster.SetName(player, name.GetText());
    CString title;
    roster.GetTitle(title, player);
    CTextInputDlg titleInput(title, kTitleLength, "請輸入稱號", this);
    titleInput.DoModal();
    roster.SetTitle(player, titleInput.GetText());
    int month = 1;
    int day = 1;
    roster.GetBirthday(month, day, player);
    CBirthdayDlg birthday(month, day, this);
    birthday.DoModal();
    // The dialog counts months and days from zero while the roster counts from one: MonthIndex 2
    // and DayIndex 14 are stored as month 3, day 15.
    roster.SetBirthday(player, birthday.MonthIndex + 1, birthday.DayIndex + 1);
    CWndLayout layout;
    OpenRow(WND_SYMBOL, &layout);

    // FreshWorld is 1 until the first adventurer of a world is finished. An adventurer made later
    // in the same world gets no starting equipment, and the dungeons, scenarios and parties stay
    // as they are. Both tests must therefore come before the flag is cleared below.
    if (world.FreshWorld == 1) roster.GiveStartingEquipment(player);
    roster.ApplySpecialName(player);
    if (roster.TestSpecialMode(TestFlagItemPicker)) {
        CTestItemDlg item(this);
        if (item.DoModal() == IDOK) item.GiveTo(player);
    }
    if (world.FreshWorld == 1) {
        for (int d = 0; d < kDungeonCount; ++d) game->m_pDungeon->Repopulate(d);
        game->m_pScenarios->Reset();
        game->m_pScenarios->CreateNewScenarios();
        roster.FormAdventurerParties();
    }
    roster.RefreshAllStates();
    world.FreshWorld = 0;

    // Entering the town also refreshes the towns and checks the scenarios for accomplished ones,
    // so the world has to be filled before this call.
    SetMode(ModeTown);
    OpenPlayWindows();
    Screen().RefreshWindows(UPDATE_STATE);
}

void CMainFrame::OnRetire()
{
    CGame* game = GetGame();
    if (!game) return;
    CWorld& world = *game->m_pWorld;
    CCharRoster& roster = *game->m_pRoster;
    // A nonzero EndPending means the end is already settled, so neither question is asked.
    // Otherwise a refusal at either one returns before anything has been changed.
    if (world.EndPending == 0) {
        if (!AskYesNo("真的要退休嗎？")) return;
        if (!SaveBeforeTheWorldEnds()) return;
    }
    Screen().StopCdMusic(0);
    Screen().StopEffects();
    SetMode(ModeStopped);
    // The visual window has to survive until RunEnding is over, because ShowEndingPicture
    // dissolves the scenes into its surface.
    if (CWindowManager* manager = Manager()) manager->CloseAllButVisual();

    // The later tests win over the earlier ones. A living player starts with kind 1 and a dead one
    // with 0; an EndingKind of 4 replaces either, and reaching the lifespan makes it 2 whatever
    // was found before. EndingKind then goes back to -1, so the next life starts with no ending
    // chosen.
    int kind = roster.IsPlayerDead() ? 0 : 1;
    if (world.EndingKind != -1) kind = world.EndingKind;
    if (roster.IsPlayerAtLifespan()) kind = 2;
    world.EndingKind = -1;
    RunEnding(kind);

    if (CWindowManager* manager = Manager()) manager->CloseAll();
    // Kind 0, the death ending, goes on without showing the chronicle. For the others the sheet
    // must come before ResetHistory, which follows.
    if (kind != 0) {
        Screen().PlayCdTrack(kTitleTrack, 1);
        const int palette = HidePaletteForSheet();
        CWndLayout layout;
        layout.Caption = "人生的記錄";
        OpenRow(WND_HISTORY, &layout);
        RestorePaletteAfterSheet(palette);
    }
    game->ResetHistory();
    // The game's windows begin afresh: their surfaces go with the old ones.
    Screen().DeleteGameWindows(*game);
    Screen().CreateGameWindows(*game);

    // The index has to be kept before ChangePlayer replaces it with -1.
    world.PreviousPlayer = roster.PlayerIndex;
    roster.ChangePlayer(-1);
    if (AskYesNo("要繼續在這個世界探險嗎？")) {
        Screen().PlayCdTrack(kTitleTrack, 1);
        SetMode(ModeNewGame);
        SendMessage(WM_COMMAND, ID_NEW_CHARACTER);
        // Going on in this world must leave here, since the lines below delete the game that the
        // new adventurer is to live in.
        return;
    }
    delete game;
}

void CMainFrame::RunEnding(int kind)
{
    CGame& game = *GetGame();
    CWorld& world = *game.m_pWorld;
    CString nation;
    // Kinds 3 to 6 stand for nations 0 to 3, so kind 5 takes the name of nation 2. For other kinds
    // the name stays empty.
    if (kind >= 3 && kind <= 6) CWorld::GetNationName(nation, kind - 3);
    switch (kind) {
    case 0:
        Screen().PlayEffect(963, 0);
        world.EndPending = 0;
        TakeEndingPalette(530);
        ShowEndingPicture({530, 0, false, 40, 2000});
        ShowEndingPicture({530, 550, false, 20, 2000});
        // Each step loads picture 530 afresh, so overlay 551 takes the place of 550 and is not
        // added to it.
        ShowEndingPicture({530, 551, false, 20, 1000});
        ShowMessage("你的人生結束了。", "死亡");
        Fade();
        Wait(2000);
        Screen().StopEffects();
        return;
    case 1:
    case 2: {
        const bool retired = kind == 1;
        const unsigned picture = retired ? 534 : 532;
        if (retired) {
            ShowMessage("探險家的生涯落幕了。", "退休");
            AddLifeEntry(game, HistoryRetired, nullptr);
        }
        TakeEndingPalette(picture);
        Screen().PlayEffect(retired ? 975 : 976, 0);
        Fade();
        Wait(2000);
        ShowEndingPicture({picture, 0, false, 40, retired ? 12000u : 3000u});
        if (!retired) {
            ShowMessageNoWait("壽終正寢了。", "壽命");
            Wait(3000);
        }
        // Six overlays follow one another over the same picture, each held for three seconds,
        // which makes 18 seconds of waiting besides the dissolves. Overlay 558 then closes the
        // scene with a slower dissolve.
        for (unsigned overlay = 552; overlay <= 557; ++overlay) ShowEndingPicture({picture, overlay, false, 20, 3000});
        ShowEndingPicture({picture, 558, false, 60, retired ? 6000u : 5000u});
        Fade();
        Wait(2000);
        if (!retired) AddLifeEntry(game, HistoryDied, nullptr);
        Screen().StopEffects();
        return;
    }
    case 3:
    case 4:
    case 5:
    case 6: {
        static const struct {
            unsigned effect;
            uint32_t firstWait;
            unsigned picture;
            uint32_t pictureWait;
            uint32_t overlayWait;
        } kReigns[4] = {{977, 2000, 536, 8000, 8000},
                        {978, 2000, 538, 4000, 5000},
                        {979, 2000, 540, 6000, 7000},
                        {980, 7000, 542, 8000, 5000}};
        // Kind 5 gives row 2, with effect 979 and picture 540, and its legend kind is 39 + 2 = 41.
        const auto& reign = kReigns[kind - 3];
        AddLifeEntry(game, HistoryBecameKing, nation);
        AddLifeLegend(game, 39 + (kind - 3), kind - 3);
        TakeEndingPalette(reign.picture);
        RunCrowning(*this, reign.effect, reign.firstWait, reign.picture, reign.pictureWait, reign.overlayWait);
        return;
    }
    case 7: {
        AddLifeEntry(game, HistoryBecameGod, nullptr);
        const int player = game.m_pRoster->PlayerIndex;
        const int home = player >= 0 ? game.m_pRoster->Record(player).HomeTown : -1;
        // Falls back to -1 when there is no player, no home town or no town manager.
        AddLifeLegend(game, HistoryBecameGod, home >= 0 && game.m_pTowns ? game.m_pTowns->GetTownNation(home) : -1);
        TakeEndingPalette(544);
        RunCrowning(*this, 981, 2000, 544, 5000, 5000);
        return;
    }
    default:
        return;
    }
}

// Ends the world without a question or a save: the scenes run and then the game is deleted, so
// nothing may use a game pointer kept from before this call.
void CMainFrame::OnWorldDestruction()
{
    CGame* game = GetGame();
    if (!game) return;
    Screen().PlayEffect(982, 0);
    Fade();
    TakeEndingPalette(546);
    ShowEndingPicture({546, 0, false, 40, 5000});
    // Unlike in the death ending, these overlays are dissolved over what is already shown, so 551
    // is added on top of 546 and 550.
    ShowEndingPicture({546, 550, true, 60, 2000});
    ShowEndingPicture({546, 551, true, 60, 2000});
    ShowMessage("世界已走到毀滅一途了．．．", "世界的毀滅");
    Wait(2000);
    Fade();
    delete game;
}
