// The start of a battle: both formations placed, the monster fighters made,
// the background composed, the per-battle state reset and the frame in
// battle mode.
#include <algorithm>
#include <climits>

#include "base/dib.h"
#include "base/dib_surface.h"
#include "base/random.h"
#include "battle/battle.h"
#include "battle/battle_ids.h"
#include "battle/battle_monsters.h"
#include "battle/battle_types.h"
#include "battle/encounter_groups.h"
#include "game/battle_fighter_state.h"
#include "game/battle_queue_entry.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/message_box.h"
#include "resources/encounter_table.h"

namespace {

constexpr int kTestFlagMonsterPicker = 4;
// The monster picker: its single-monster mode, the region mask of a group
// met everywhere, and its two notes.
constexpr int kPickSingleMonster = 1;
constexpr int kEveryRegion = 0xFFFF;
constexpr const char* kDebugCaption = "DEBUG";
constexpr const char* kFormationRefused = "指定隊形在此屬性下無法使用";
constexpr const char* kDefaultKept = "不進行選擇處理，採用預設的選擇";
constexpr int kGroundNone = 0;
constexpr int kCopyOfScreen = 0;

// By terrain 0-11: background picture (0 a copy of the picture on screen),
// ground picture (0 none) and the opening pause.
struct TerrainLook {
    int Background;
    int Ground;
    int Pause;
};
constexpr TerrainLook kTerrains[12] = {
    {kCopyOfScreen, 4017, 0},  {kCopyOfScreen, 4018, 0},  {kCopyOfScreen, 4016, 10}, {kCopyOfScreen, 4016, 10},
    {4005, 4021, 15},          {4008, 4024, 15},          {kCopyOfScreen, 4019, 10}, {4004, 4020, 15},
    {4006, 4022, 15},          {4007, 4023, 15},          {4009, kGroundNone, 5},    {kCopyOfScreen, 4025, 25},
};
constexpr TerrainLook kOtherTerrain = {kCopyOfScreen, 4017, 0};

// A terrain outside 0-11 gets the same look as terrain 0, so the table is never read past its
// ends.
const TerrainLook& LookOf(int terrain)
{
    return terrain >= 0 && terrain < 12 ? kTerrains[terrain] : kOtherTerrain;
}

constexpr int kShadowSheet = 292;
constexpr int kLargeShadowSheet = 999;
constexpr int kDigitSheet = 440;
constexpr int kDestroyerBackground = 4010;
constexpr int kDestroyerGround = 4026;

// The field is bits 8-11 of the arrangement. Values other than 1 and 2 mean no swaps, which leaves
// the rotated formation as it is.
int ShuffleSwaps(int field) { return field == 1 ? 4 : field == 2 ? 10 : 0; }

}  // namespace

// Asks until a choice is accepted or the dialog is cancelled. Cancelling leaves both the formation
// and the monster set as the caller passed them.
void CBattle::RunMonsterPicker(int enemyFormation[9], int& monsterSet)
{
    int mode = kPickSingleMonster;
    int number = 0;
    int region = 0;
    for (;;) {
        if (Screen().ChooseTestMonsters(mode, number, region) != platform::IDOK) {
            ShowMessage(kDefaultKept, kDebugCaption);
            return;
        }
        if (mode == kPickSingleMonster) {
            // All nine cells are emptied first, so the chosen monster stands alone in cell 4, the
            // middle of the three rows of three.
            std::fill(enemyFormation, enemyFormation + 9, -1);
            // A number past every type stays a number past every type, and
            // so an empty cell, rather than wrapping round.
            enemyFormation[4] = number <= INT_MAX - MONSTER_TYPE_FIRST ? number + MONSTER_TYPE_FIRST : -1;
            monsterSet = region;
            return;
        }
        EncounterGroup group;
        GetEncounterGroup(group, number);
        // Region 3 needs bit 8 of the mask. A group whose mask is kEveryRegion passes before the
        // shift is reached, whatever the region number.
        if (group.Mask0 == kEveryRegion || (group.Mask0 & (1 << region)) != 0) {
            std::copy(group.Formation, group.Formation + 9, enemyFormation);
            monsterSet = region;
            return;
        }
        ShowMessage(kFormationRefused, kDebugCaption);
    }
}

// Turns a formation entry, which is a monster type or a roster index, into a participant id. An
// entry that is neither, or a roster index not in use, leaves the cell empty and the side's count
// unchanged. MonsterSet and Terrain are read here, so StartBattle sets them before placing anyone.
void CBattle::PlaceEntry(int side, int cell, int entry)
{
    int placed = -1;
    if (IsMonsterType(entry))
        placed = Monsters.AddMonster(entry, MonsterSet, side);
    else if (IsRosterIndex(entry) && Roster && Roster->IsUsed(entry))
        placed = Roster->PrepareForBattle(entry, MonsterSet, side);
    Formation[side][cell] = placed;
    if (placed == -1) return;
    if (side == 0)
        ++Side0Count;
    else
        ++Side1Count;
    FinishCommand(placed);
    // On terrain 10 nobody keeps the shadow or floating flag. They are cleared only after the
    // fighter has been added or prepared, on the slot for a monster and on the roster record for a
    // character.
    if (Terrain == 10) {
        if (IsMonsterParticipant(placed))
            Monsters.Slot(placed)->BattleFlags &= ~(BattleFlagShadow | BattleFlagFloating);
        else
            Roster->Record(placed).BattleFlags &= ~(BattleFlagShadow | BattleFlagFloating);
    }
}

// The fighter is its own receiver. Nothing is queued when no line is found or the fighter is out.
void CBattle::QueueOpeningLine(int id)
{
    const int line = ChooseSpeechLine(id, SpeechOpening);
    if (line != -1 && !TestFlags(id, kFlagOut)) QueueEvent(id, id, -1, EventSpeech, line, 0);
}

// Places side 1 and lets certain entries open the battle themselves; any of these, or terrain 10,
// rules out the random opening line at the end. The tests look at the entry asked for, not at the
// participant id it was given.
void CBattle::PlaceOpponents(const int enemyFormation[9])
{
    bool openingAllowed = Terrain != 10;
    for (int cell = 0; cell < 9; ++cell) {
        const int entry = enemyFormation[cell];
        PlaceEntry(1, cell, entry);
        const int id = Formation[1][cell];
        // The list is filled before the rotation below, so it keeps the cells of the requested
        // formation, not those the fighters end up in.
        OpponentList[cell] = id;
        if (id == -1) continue;
        if (entry >= 1 && entry <= 3) {
            openingAllowed = false;
        } else if (entry == 1110) {
            // This entry starts in pose 2 without shadow or floating, and its entrance event is
            // queued ahead of its opening line.
            MonsterSlot* slot = Monsters.Slot(id);
            slot->BattleFlags &= ~(BattleFlagShadow | BattleFlagFloating);
            slot->State.Pose = 2;
            if (!TestFlags(id, kFlagOut)) QueueEvent(id, id, -1, EventEntrance, -1, -1);
            QueueOpeningLine(id);
            openingAllowed = false;
        } else if (entry >= 1113 && entry <= 1116) {
            QueueOpeningLine(id);
            openingAllowed = false;
        } else if (entry == 1118) {
            // Draws over the pictures ComposeBackground has made, so that has to run earlier. The
            // surfaces are composed only when there is a picture surface, hence the test.
            if (PictureSurface) {
                BackgroundSurface->DrawBitmap(kDestroyerBackground, nullptr, true, true);
                ForegroundSurface->DrawBitmap(kDestroyerGround, nullptr, false, true);
            }
            QueueOpeningLine(id);
            openingAllowed = false;
        }
    }
    RotateFormation(Formation[1], StartArrangement[2]);
    if (!openingAllowed) return;
    // Each fighter has a chance of 1 in 18, taken cell by cell with side 0 first, and the first
    // hit ends the search, so at most one line is queued here. With five fighters standing, a hit
    // comes in about a quarter of the battles.
    for (int cell = 0; cell < 9; ++cell) {
        for (int side = 0; side < 2; ++side) {
            const int id = Formation[side][cell];
            if (id == -1 || RandomRange(1, 18) != 1) continue;
            QueueOpeningLine(id);
            return;
        }
    }
}

void CBattle::ComposeBackground()
{
    // The background is built fresh for every battle: a picture drawn with
    // its colour 0 transparent must not show the last battle through.
    BackgroundSurface->Create(kBattleWidth, kBattleHeight);
    ForegroundSurface->Create(kBattleWidth, kBattleHeight);
    const TerrainLook& look = LookOf(Terrain);
    // The copy takes whatever PictureSurface shows at this moment, so the background must be
    // composed before StartBattle draws the battle onto that surface.
    if (look.Background == kCopyOfScreen)
        BackgroundSurface->CopyFrom(*PictureSurface, nullptr);
    else
        BackgroundSurface->DrawBitmap(look.Background, nullptr, true, true);
    // The ground stays on its own surface for now; StartBattle merges it into the background at
    // the end, before or after the first display depending on the pause.
    if (look.Ground != kGroundNone) ForegroundSurface->DrawBitmap(look.Ground, nullptr, false, true);
}

// IsRunning stays 0 while everything is rebuilt and becomes 1 only at the end. The order inside
// matters: terrain and monster set first, then the background, side 0, side 1 and the first
// picture.
void CBattle::StartBattle(const int enemyFormationIn[9], int terrain, int arrangement, int monsterSetIn, int kind)
{
    CGame* game = GetGame();
    Screen().BeginWaitCursor();
    IsRunning = 0;
    Roster = game->m_pRoster;
    Screen().CloseTownWindows();
    Screen().ClosePartyCommandWindows();
    game->m_pWorld->SetLastBattleResult(BattleResultNone);
    Screen().StopEffects();

    int enemyFormation[9];
    std::copy(enemyFormationIn, enemyFormationIn + 9, enemyFormation);
    int monsterSet = monsterSetIn;
    if (Roster->TestSpecialMode(kTestFlagMonsterPicker)) RunMonsterPicker(enemyFormation, monsterSet);

    // The floor of 0 covers a formation with nothing but -1 in it. In a boss battle a top entry
    // outside 1112-1119 is recorded as 1080: 1111 becomes 1080, while 1115 stays.
    TopEnemyEntry = std::max(0, *std::max_element(enemyFormation, enemyFormation + 9));
    if (kind == BattleKindBoss && !(TopEnemyEntry >= 1112 && TopEnemyEntry <= 1119)) TopEnemyEntry = 1080;

    // Read before the switch to ModeBattle, or the mode to return to would be the battle itself.
    ReturnMode = Screen().GetMode();
    Screen().SetMode(ModeBattle);

    MonsterSet = monsterSet;
    // Four 4-bit fields, the upper two stored in swapped order. For 0x2134 they become 4, 3, 2, 1:
    // side 0 is rotated by 3, side 1 by 2, and shuffle field 1 gives four swaps.
    StartArrangement[0] = arrangement & 0xF;
    StartArrangement[1] = (arrangement >> 4) & 0xF;
    StartArrangement[2] = (arrangement >> 12) & 0xF;
    StartArrangement[3] = (arrangement >> 8) & 0xF;
    Terrain = terrain;
    BattleKind = kind;
    ReleaseAllPictures();

    ElapsedTicks = 0;
    AttackScale = 100;
    TurnRemaining = 70;
    PauseTicks = 0;
    ActivityMask = 0;
    DecisionSerial = 0;
    PromptShown = 0;
    ItemBalloonShown = 0;
    PlannedItems.clear();
    SceneFlags = 0;
    HighlightedTarget = -1;
    FormationChanged = 0;
    InputCountdown = 0;
    DefeatedCount = 0;
    PlayerFled = Side1Fled = Side0Fled = 0;
    SpecialSceneNumber = SceneOverlayMode = SceneOverlayStep = SceneOverlayLastStep = 0;
    for (GroupParticipant& group : Groups) {
        ClearQueue(group.EventQueue, kGroupQueueSize);
        ClearQueue(group.ActionQueue, kGroupQueueSize);
        group.Sprite = ParticipantSprite{};
        group.Flags = 0;
    }
    std::fill(DefeatedList, DefeatedList + 9, -1);
    std::fill(OpponentList, OpponentList + 9, -1);
    CommandActor = Roster->GetPlayerIndex();
    PictureWindow = Screen().GetPictureWindow();
    PictureSurface = game->m_pVisualSurface;
    // Replaces the 0 set above with the terrain's pause; a value above 0 also picks the two-stage
    // display at the end.
    PauseTicks = LookOf(Terrain).Pause;

    // Drawing needs a picture to draw on; without one the battle runs the
    // same, unseen.
    if (PictureSurface) {
        ComposeBackground();
        FixedSheets[0] = LoadDibFromSource(kShadowSheet, true);
        FixedSheets[1] = LoadDibFromSource(kLargeShadowSheet, true);
        FixedSheets[2] = LoadDibFromSource(kDigitSheet, true);
    }

    // Both sides share the nine monster slots, so they are counted from the
    // first fighter placed.
    Monsters.ResetSlots();
    // Both formations and counts are cleared before the first PlaceEntry, which only ever adds to
    // the counts.
    std::fill(Formation[0], Formation[0] + 9, -1);
    std::fill(Formation[1], Formation[1] + 9, -1);
    Side0Count = 0;
    Side1Count = 0;
    // In these two kinds the player's character stands alone in the middle cell, and neither the
    // rotation nor the shuffle is applied.
    if (kind == BattleKindAlone || kind == BattleKindChallenge) {
        PlaceEntry(0, 4, CommandActor);
    } else {
        for (int cell = 0; cell < 9; ++cell) PlaceEntry(0, cell, Roster->Formation[cell]);
        RotateFormation(Formation[0], StartArrangement[1]);
        ShuffleFormation(Formation[0], ShuffleSwaps(StartArrangement[3]));
    }
    // Side 1 comes second because the random opening line inside walks both formations and needs
    // side 0 already in place.
    PlaceOpponents(enemyFormation);

    Command = BattleCommand{};
    AwaitingCommand = 0;
    ActiveMenuCommand = 0;
    PendingMenuCommand = 0;
    InputCountdown = GetTiming(2);

    if (PictureSurface) {
        const bool hasGround = LookOf(Terrain).Ground != kGroundNone;
        // With a pause the bare background is shown first and the ground is merged only
        // afterwards, so it is missing from this first picture. Without a pause the ground is
        // merged before the scene is drawn.
        if (PauseTicks > 0) {
            ShowBattleBackground();
            if (PictureWindow) {
                // Invalidating without erasing avoids a blank flash, and UpdateWindow paints at
                // once instead of waiting for the message loop.
                PictureWindow->Invalidate(false);
                PictureWindow->UpdateWindow();
            }
            if (hasGround) BackgroundSurface->CopyTransparentFrom(*ForegroundSurface, {0, 0});
            SceneFlags |= SceneFlagShowBackground;
        } else {
            if (hasGround) BackgroundSurface->CopyTransparentFrom(*ForegroundSurface, {0, 0});
            DrawBattleScene(PictureSurface);
            if (PictureWindow) {
                PictureWindow->Invalidate(false);
                PictureWindow->UpdateWindow();
            }
        }
    }

    Screen().SetBattleEnemies();
    Screen().RefreshWindows(UPDATE_STATE);
    Screen().EndWaitCursor();
    IsRunning = 1;
}
