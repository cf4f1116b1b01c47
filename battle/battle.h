// The battle: one object for the whole life of a world. It holds the two
// 3 x 3 formations, the monster fighters, the queues of the two group
// participants, the battle clock, the player's pending command, the battle
// settings, the work surfaces the scene is composed on and a cache of
// sprite pictures. Everything but the settings and the surfaces is reset
// when a battle starts.
#pragma once

#include <cstdint>

#include "battle/battle_ids.h"
#include "battle/battle_monsters.h"
#include "battle/battle_types.h"
#include "game/battle_fighter_state.h"
#include "game/battle_queue_entry.h"
#include "platform/cstring.h"

class CCharRoster;
class CDibSurface;
class RepaintTarget;

constexpr int kGroupQueueSize = 20;
constexpr int kFighterQueueSize = 10;
constexpr int kPictureCacheSize = 100;
constexpr int kBattleWidth = 624;
constexpr int kBattleHeight = 336;

// The queues and drawing state of a group participant (10000 or 10001).
struct GroupParticipant {
    BattleQueueEntry EventQueue[kGroupQueueSize];
    BattleQueueEntry ActionQueue[kGroupQueueSize];
    ParticipantSprite Sprite;
    int32_t Flags = 0;  // battle flag word for the scene
};

class CBattle {
public:
    CBattle();
    virtual ~CBattle();
    CBattle(const CBattle&) = delete;
    CBattle& operator=(const CBattle&) = delete;

    // --- Settings ---
    int GetDialogueOn() const { return Settings.DialogueOn; }
    int GetAnimationOn() const { return Settings.AnimationOn; }
    int GetShowDamage() const { return Settings.ShowDamage; }
    int GetDialogueSpeed() const { return Settings.DialogueSpeed; }
    int GetInputTime() const { return Settings.InputTime; }
    void SetDialogueOn(int value) { Settings.DialogueOn = value; }
    void SetAnimationOn(int value) { Settings.AnimationOn = value; }
    void SetShowDamage(int value) { Settings.ShowDamage = value; }
    void SetDialogueSpeed(int value) { Settings.DialogueSpeed = value; }
    void SetInputTime(int value) { Settings.InputTime = value; }
    // The five settings of a saved game, each brought into its range.
    void RestoreSettings(const BattleSettings& saved);
    // Kind 0 a balloon's life, 1 a damage number's, 2 the input countdown.
    int GetTiming(int kind) const;

    // --- Start and end ---
    void StartBattle(const int enemyFormation[9], int terrain, int arrangement, int monsterSet, int kind);
    void EndBattle();
    void AwardLoot();
    void RecordBossDefeat();
    // A fighter leaves the battle by fleeing.
    void RemoveParticipant(int id);

    // --- The tick ---
    int Tick();
    int StartAction(int id);
    void DecideAgain(int id);
    // Writes the fighter's command state.
    void SetCommandState(int id, int command, int target, int actionType, int argument, int extra);

    // --- Accessors by participant id ---
    int TestFlags(int id, int mask) const;
    void SetBattleFlags(int id, int bits);
    int GetSide(int id) const;
    int GetTypeId(int id) const;
    int GetTarget(int id) const;
    int GetActionType(int id) const;
    int GetRelationship(int a, int b) const;
    void SetCondition(int id, int bit);
    void FinishCommand(int id);
    void SetLayerOffset(int id, int x, int y);
    CString GetParticipantName(int id) const;
    // The fighter's command state and drawing attributes; null for ids of
    // 9999 and above and for monster ids past the nine slots.
    FighterState* StateOf(int id);
    ParticipantSprite* SpriteOf(int id);

    // --- Formations ---
    int FormationIndex(int id) const;
    int GetFighterState(int id) const;
    int OthersBusy(int id) const;
    void DelayOthers(int id);
    void ResetAllCommands();
    void HighlightTarget(int id);
    void ClearHighlight();
    void RotateFormation(int32_t formation[9], int times);
    void ShuffleFormation(int32_t formation[9], int swaps);
    void RefreshParticipantWindows(int id);

    // --- Balloons ---
    void ShowBalloon(int id, CString text, int wait);
    void CloseBalloon();
    void ClearItemBalloon() { ItemBalloonShown = 0; }

    // --- Queues ---
    int QueueEvent(int id, int other, int parameter, int type, int value, int step);
    int QueueAction(int id, int other, int parameter, int type, int value, int step);
    void RemoveEvent(int id, int position);
    void RemoveAction(int id, int position);
    const BattleQueueEntry* GetEventEntry(int id, int position) const;
    const BattleQueueEntry* GetActionEntry(int id, int position) const;
    void EndActionWithParameter(int id, int parameter);
    void BroadcastEvent(int other, int parameter, int type, int value, int step);
    void BroadcastEventToSide(int side, int other, int parameter, int type, int value, int step);

    // --- Speech and sounds ---
    int ChooseSpeechLine(int id, int situation) const;
    static const char* GetSpeechText(int line);
    void PlayBattleSound(int id, int type);

    // --- Pictures ---
    int GetPicture(int stringId);
    void* GetCachedPicture(int index) const { return PictureCache[index]; }
    void ReleasePicture(int stringId);
    void ReleaseAllPictures();

    // --- Events, actions, decisions and the scene ---
    int ProcessEvents(int id);
    int StepActions(int id);
    void DecideCommand(int id);
    void DrawBattleScene(CDibSurface* target);
    void ShowBattleBackground();

    // --- Fields ---
    RepaintTarget* PictureWindow = nullptr;
    CDibSurface* PictureSurface = nullptr;
    CDibSurface* BackgroundSurface = nullptr;
    CDibSurface* ForegroundSurface = nullptr;
    CCharRoster* Roster = nullptr;
    CBattleMonsters Monsters;
    int IsRunning = 0;
    int DecisionSerial = 0;
    int ReturnMode = 0;
    int TopEnemyEntry = 0;  // the frame chooses the battle music by it
    int MonsterSet = 0;
    int StartArrangement[4] = {0, 0, 0, 0};
    int Terrain = 0;
    int BattleKind = 0;
    void* FixedSheets[3] = {nullptr, nullptr, nullptr};  // shadows, large shadows, digits
    void* PictureCache[kPictureCacheSize] = {};
    int PictureCacheIds[kPictureCacheSize] = {};
    int HighlightedTarget = -1;
    int FormationChanged = 0;
    int ElapsedTicks = 0;
    int TurnRemaining = 70;
    int AttackScale = 100;
    BattleSettings Settings;
    GroupParticipant Groups[2];  // 10000, 10001
    int SceneFlags = 0;
    int SpecialSceneNumber = 0;
    int SceneOverlayMode = 0;
    int SceneOverlayStep = 0;
    int32_t Formation[2][9];
    int32_t OpponentList[9];
    int32_t DefeatedList[9];
    int Side1Count = 0;
    int Side0Count = 0;
    int DefeatedCount = 0;
    int Side0Fled = 0;
    int Side1Fled = 0;
    int PlayerFled = 0;
    CString CustomSpeechText;
    int PauseTicks = 0;
    int PromptShown = 0;
    int ItemBalloonShown = 0;
    int CommandActor = -1;
    int AwaitingCommand = 0;
    int ActiveMenuCommand = 0;
    int PendingMenuCommand = 0;
    BattleCommand Command;
    int InputCountdown = 0;
    int ActivityMask = 0;
    int EffectSide = 0;

private:
    GroupParticipant* Group(int id);
    const GroupParticipant* Group(int id) const;
    int32_t* FlagWord(int id);
    // A participant's event or action queue and its size; null for none.
    BattleQueueEntry* QueueOf(int id, bool actions, int& size);
    void ComposeBackground();
    void PlaceEntry(int side, int cell, int entry);
    void PlaceOpponents(const int enemyFormation[9]);
    void QueueOpeningLine(int id);
    void RunMonsterPicker(int enemyFormation[9]);
    int CloseRanks(int side);
    void RemoveFallen();
    void StartWaiting();
    void ShowPrompt();
    void HandleCommandInput();
    void Draw();
    void HandBack(int result, int won);

    int m_bInTick = 0;
};
