// The battle: one object for the whole life of a world. It holds the two
// 3 x 3 formations, the monster fighters, the queues of the two group
// participants, the battle clock, the player's pending command, the battle
// settings, the work surfaces the scene is composed on and a cache of
// sprite pictures. Everything but the settings and the surfaces is reset
// when a battle starts.
#pragma once

#include <cstdint>
#include <map>

#include "battle/battle_effects.h"
#include "battle/battle_ids.h"
#include "battle/battle_monsters.h"
#include "battle/battle_types.h"
#include "game/battle_fighter_state.h"
#include "game/action_type.h"
#include "game/battle_queue_entry.h"
#include "game/item_record.h"
#include "platform/cstring.h"

class CCharRoster;
class CDibSurface;
class RepaintTarget;

constexpr int kGroupQueueSize = 20;
constexpr int kFighterQueueSize = 10;
constexpr int kPictureCacheSize = 100;
constexpr int kBattleWidth = 624;
constexpr int kBattleHeight = 336;
// The bits of the two group participants in CBattle::ActivityMask.
constexpr int kGroupUnderBit = 0x40000;
constexpr int kGroupOverBit = 0x80000;

// The queues and drawing state of a group participant (10000 or 10001).
struct GroupParticipant {
    BattleQueueEntry EventQueue[kGroupQueueSize];
    BattleQueueEntry ActionQueue[kGroupQueueSize];
    ParticipantSprite Sprite;
    int32_t Flags = 0;  // battle flag word for the scene
};

// The scene sprite of a group participant while it acts: a sheet frame
// whose top-left corner is (X, Y); its effect is the group's body effect.
struct GroupSprite {
    int32_t Sheet = 0;
    int32_t FrameWidth = 0;
    int32_t FrameHeight = 0;
    int32_t FramesPerRow = 0;
    int32_t Rows = 0;
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Frame = 0;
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

    // True when the item's chance roll spends it.
    static bool RollItemChance(ItemRecord item);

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
    // The battle flag word (the drawing layers) of any participant.
    int GetBattleFlags(int id) const;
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
    // TRUE for a participant that takes no entries: out of the battle, fled
    // or without queues.
    int RefusesEntries(int id);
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
    // The text of a shouted order (action 78-84) by the shouter's sex.
    static const char* OrderText(int type, int sex);
    void PlayBattleSound(int id, int type);

    // --- Pictures ---
    int GetPicture(int stringId);
    void* GetCachedPicture(int index) const { return PictureCache[index]; }
    // The picture of a sheet id through the cache; null for none.
    const void* SheetPicture(int stringId);
    void ReleasePicture(int stringId);
    void ReleaseAllPictures();

    // --- Events, actions, decisions and the scene ---
    int ProcessEvents(int id);
    int StepActions(int id);
    void DecideCommand(int id);
    // 1..60: how far a fighter's scores stray.
    int GetDecisionNoise(int id) const;
    // The broad way of the pending command: attack, magic, item, flight or
    // idle (no target).
    int ChooseCommandCategory(int id, const FighterState& pending) const;
    // The pickers below take the side the fighter counts as its own (the
    // other one while it is charmed): that side's formation is its own, the
    // other side's the enemy's.
    // The fighter the pending command turns to; -1 without enemies.
    int ChooseTarget(int id, const FighterState& pending, int side) const;
    // A random fighter of side 1's front row; the fallback when it is empty.
    int PickFrontRowTarget(int fallback) const;
    // Sets the pending action type and carried slot of the category.
    void ChooseAction(int id, int category, FighterState& pending, int side) const;
    // The carried slot of an attack item struck with (the action type
    // changed), or -1 for a plain strike.
    int ChooseAttackSpecial(int id, FighterState& pending) const;
    // Completes the command (its action type and steps) and gives the wait
    // in ticks; the command may change.
    int CommandToAction(int id, int& command, FighterState& pending, int side);
    // The carried slot of the spell (or spell-like item) or of the potion
    // the fighter uses on the pending target; -1 none.
    int ChooseSpell(int id, FighterState& pending, int side) const;
    int ChooseItem(int id, FighterState& pending, int side) const;
    // The use-action the wisdom orb casts on the pending target.
    int ChooseOrbSpell(int id, FighterState& pending) const;
    int FindNextUsableItem(int id, int after) const;
    // The script of a use-action's action type; -1 when the table has no
    // record of it.
    static int GetActionScript(int useAction);
    // The spell and item groups the decision asks about.
    enum UseGroup : int {
        SpellGroupOffensive,
        ItemGroupSpellLike,
        SpellGroupHealing,
        ItemGroupHP,
        SpellGroupCure,
        ItemGroupCure,
        SpellGroupStrengthening,
        SpellGroupMP,
        ItemGroupMP,
        ItemGroupAttack,
    };
    int FindNextSpellOf(int id, int after, int group) const;
    int FindNextItemOf(int id, int after, int group) const;
    // The statistics of one formation (empty cells skipped) and its pickers.
    int SideAttackTotal(int side) const;
    int SideAttackAverage(int side) const;
    void SideHPMPTotal(int out[2], int side) const;
    void SideHPMPAverage(int out[2], int side) const;
    void SideMaxHPMPTotal(int out[2], int side) const;
    void SideMaxHPMPAverage(int out[2], int side) const;
    int PickRandomMember(int side) const;
    int FindHealthiestMember(int side) const;
    // An action entry of the participant's queue that a script may change;
    // null past the last one.
    BattleQueueEntry* ActionEntryAt(int id, int position);

    // --- Blows and effects ---
    int ChooseProtector(int attacked);
    // 0 missed, 1 hit, 2 critical; the HP and MP changes are made.
    int ResolveAttack(int target, const BattleQueueEntry& entry, int mayMiss);
    // 1 when the effect of the entry's use-action took hold on the target.
    int ResolveEffectDamage(int target, int alignment, const BattleQueueEntry& entry);
    int CountCover(int id) const;
    int IsOfMonsterClass(int id, int monsterClass) const;
    int DeathCheck(int id);
    void ApplyPoisonDamage(int id);

    // --- Lines of attack, orders and items ---
    // TRUE when b stands in a's line of attack.
    int InSameColumn(int a, int b) const;
    // TRUE when the fighter has a free line towards an enemy.
    int AnyTargetInLine(int id) const;
    // The fighter a charge from the performer at the target runs into; -1
    // when the charge can't be made.
    int FindChargeTarget(int performer, int target) const;
    // The answer situation of a fighter that hears the leader's order.
    int ObeyOrder(int id, const BattleQueueEntry& order);
    // 1 stored, 0 every order slot taken, -1 no orders kept (monsters).
    int QueueOrderFor(int id, int kind, int argument);
    // TRUE when the command whose target died goes on with a new one.
    int RetargetAreaCommand(int id);
    void CursedSwordGrows(int id, int parameter);
    // Applies the item; TRUE when it is used up (the caller removes it).
    int UseItem(const ItemRecord& item, int user, int target, int parameter);

    // --- What scripts write on a participant (nothing for 9999 and above
    // unless said) ---
    void SetBodyOffset(int id, int x, int y);
    void SetLift(int id, int lift);
    // Also the body-effect block of group 10000 or 10001.
    void SetBodyEffect(int id, int mode, int colour, int p1, int p2, int p3);
    void SetOverlayEffect(int id, int mode, int colour, int p1, int p2, int p3);
    void SetUnderlayEffect(int id, int mode, int colour, int p1, int p2, int p3);
    void SetOverlayFrame(int id, int frame);
    void SetUnderlayFrame(int id, int frame);
    // A layer's sheet and its frame width, height, frames per row and rows.
    void SetOverlay(int id, int sheet, int width, int height, int perRow, int rows);
    void SetUnderlay(int id, int sheet, int width, int height, int perRow, int rows);
    void SetDamageOffset(int id, int x, int y);
    void SetPose(int id, int pose);
    // The fighter's stance (nothing for the scene and the groups).
    void ResetPose(int id);
    // Also the words of the scene and the groups.
    void ClearBattleFlags(int id, int bits);
    // The amount the scene shows over the fighter, kept to three digits.
    void SetLastDamage(int id, int amount);
    int GetLastDamage(int id) const;
    // HP minus amount in 0..maximum (a negative amount heals): TRUE at 0.
    int DamageHP(int id, int amount);
    int DamageMP(int id, int amount);
    void GetHPMP(int out[2], int id) const;
    void GetMaxHPMP(int out[2], int id) const;
    int GetSex(int id) const;
    int GetShadowClass(int id) const;
    void SetWaitTicks(int id, int ticks);
    // ORs the bits into the flag word; a character's fallen bit also
    // empties its HP and MP.
    void SetParticipantFlags(int id, int bits);

    // --- Carried items of a fighter ---
    void CopyParticipantItem(ItemRecord& out, int id, int slot) const;
    void RemoveUsedItem(int id, int slot);
    int UseParticipantItem(int slot, int user, int target, int parameter);
    // The item a fighter's command plans to use from a carried slot. A bag
    // re-sorts when an item is removed, so the slot planned may hold another
    // item by the time the action runs: the slot holding the planned item
    // now, or -1 when it is gone.
    void NotePlannedItem(int id, int slot);
    int PlannedItemSlot(int id, int slot) const;

    // --- Formation ---
    // The first occupied cell after the given one on the side; -1 none.
    int NextOccupiedCell(int cell, int side) const;

    // --- The steps scripts share ---
    // The target check: FALSE (and the command finished) when the target
    // has gone.
    int TargetStands(int id, int target);
    // The performer pays the action's costs; HP never drops below 1.
    void PayActionCost(int id, int actionId);
    // The wait at Step 1: keeps Step 1 while anyone else is busy.
    int WaitForOthers(int id, BattleQueueEntry& entry);
    // The speech chance after a hit or an evasion: the situations for an
    // attacker of the same side, a large divine monster and anyone else.
    void SpeakAfterReaction(int id, const BattleQueueEntry& entry, int sameSide, int divine, int other);
    // Passes the event on to the next fighter after the cell, or reports
    // 102 to the performer at the chain's end.
    void PassOnChain(int id, const BattleQueueEntry& entry, int cell, int eventType);
    // The balloon pattern: FALSE while another balloon is up; otherwise the
    // balloon opens (or not, by the settings) and Step is set.
    int OpenBalloon(int id, BattleQueueEntry& entry, const char* text, int frame, int waitOwnOverlay);
    // One countdown step of an open balloon: the mark bobs.
    void SwayBalloon(int id, BattleQueueEntry& entry);
    void CloseBalloonOf(int id);
    // Composes one frame of the scene into the target (the picture, or a
    // copy of it that the tick dissolves in).
    void DrawBattleScene(CDibSurface* target);
    void ShowBattleBackground();
    int GetSceneSlot(int id) const;
    static void GetSlotPosition(int slot, int& x, int& y);
    static const int* PainterOrder();
    // The fighter standing in a scene slot; -1 none.
    int SlotFighter(int slot) const;
    int TestBattleFlags(int id, int mask) const;
    // One fighter (underlay, shadow or marker, body, overlay) and its
    // damage number at a foot point of the picture.
    void DrawParticipant(int id, int x, int y);
    void DrawDamageNumber(int id, int x, int y);
    void DrawParticipantOn(CDibSurface& target, int id, int x, int y);
    void DrawDamageNumberOn(CDibSurface& target, int id, int x, int y);
    // The body's frame and its sheet {string id, width, height, per row, rows}.
    int BodyFrameOf(int id);
    void BodySheetOf(int id, int32_t sheet[5]) const;
    // The battle orders' icons (32 x 32, 10 a row) the status windows show;
    // null when the sheet can't be read.
    const CDibSurface* GetCommandIcons();

    // --- Fields ---
    RepaintTarget* PictureWindow = nullptr;
    CDibSurface* PictureSurface = nullptr;
    CDibSurface* BackgroundSurface = nullptr;
    CDibSurface* ForegroundSurface = nullptr;
    CDibSurface* CommandIconSurface = nullptr;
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
    int NextEviction = 0;  // the entry a full cache gives up next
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
    int SceneOverlayLastStep = 0;  // the step the running sequence drew last
    GroupSprite UnderGroupSprite;
    GroupSprite OverGroupSprite;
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
    std::map<int, int> PlannedItems;  // participant id -> item id

private:
    GroupParticipant* Group(int id);
    const GroupParticipant* Group(int id) const;
    int32_t* FlagWord(int id);
    // A participant's event or action queue and its size; null for none.
    BattleQueueEntry* QueueOf(int id, bool actions, int& size);
    void ComposeBackground();
    int SideCount(int side) const;
    void SideSums(int out[2], int side, void (CBattle::*values)(int[2], int) const) const;
    void DivideByCount(int out[2], int side) const;
    void ClassesOf(int out[2], int id) const;
    // Order, chaos, good and evil; zeros for ids that are no fighter.
    void AlignmentOf(int out[4], int id) const;
    // 0 for side 0, 1 for side 1 and everything else.
    int SideOf(int id) const;
    int IsReckless(int id) const;
    // The side statistics, the target's values and the chooser's drawn
    // alignment weights that the spell pickers weigh.
    struct SpellSituation;
    SpellSituation ReadSituation(int id, int target, int side, int noise) const;
    // The fighters of the side's formation standing in the fighter's line.
    int LineCount(int id, int side) const;
    int TacticsFieldOf(int id, int field) const;
    int FindNextUsableOf(int id, int after, bool magic) const;
    int FindNextOfGroup(int id, int after, int group) const;
    void SetSceneClip(CDibSurface& target) const;
    void DrawGroupSprite(CDibSurface& target, int group);
    // The overlay pass: a running scene sequence or the upper group's
    // sprite. Without a target the sequence still advances.
    void DrawSceneOverlay(CDibSurface* target);
    void DrawOverGroupSprite(CDibSurface* target);
    void EndSceneSequence();
    // The painters of the large special monsters and the scene sequences.
    void DrawMonster1113(CDibSurface& target, int id, int x, int y);
    void DrawMonster1114(CDibSurface& target, int id, int x, int y);
    void DrawMonster1115(CDibSurface& target, int id, int x, int y);
    void DrawMonster1116(CDibSurface& target, int id, int x, int y);
    void DrawMonster1118(CDibSurface& target, int id, int x, int y);
    void DrawBurstSequence(CDibSurface* target);
    void DrawFadeSequence(CDibSurface* target);
    // The checkered double image of the scene's middle at a point, copied
    // from a snapshot of the source.
    void CopySceneCheckered(CDibSurface& target, const CDibSurface& source, int x, int y);
    void PlaceEntry(int side, int cell, int entry);
    void PlaceOpponents(const int enemyFormation[9]);
    void QueueOpeningLine(int id);
    void RunMonsterPicker(int enemyFormation[9], int& monsterSet);
    int CloseRanks(int side);
    void RemoveFallen();
    void StartWaiting();
    void ShowPrompt();
    void HandleCommandInput();
    void Draw();
    void HandBack(int result, int won);
    // A death or flight event that waits for the fallen to leave its cell.
    int IsDeferredEvent(const BattleQueueEntry& event) const;
    // The event step's rows.
    int HandleEvent(int id, BattleQueueEntry& event);
    int HandleBlowEvent(int id, BattleQueueEntry& event, int& handled);
    int HandleEffectEvent(int id, BattleQueueEntry& event, int& handled);
    int HandleReportEvent(int id, const BattleQueueEntry& event, int& handled);
    int HandleAttackEvent(int id, const BattleQueueEntry& event);
    int React(int id, const BattleQueueEntry& event, int type, int step, int value = 0);
    int React(int id, int other, const BattleQueueEntry& event, int type, int step, int value);
    void Speak(int id, int parameter, int line);
    void DropCommandsAimedAt(int id, int gone);
    void TellSideNoHealNeeded(int id);
    int EffectSideFor(int type) const;
    // The action step's dispatch.
    int RunScript(int id, int position, BattleQueueEntry& entry);
    int ActFinishCommand(int id, int position, BattleQueueEntry& entry);
    int ActTurnFormation(int id, int position, BattleQueueEntry& entry);
    int ActAttack1113(int id, int position, BattleQueueEntry& entry);
    int ActAttack1114(int id, int position, BattleQueueEntry& entry);
    int ActAttack1115(int id, int position, BattleQueueEntry& entry);
    int ActAttack1118(int id, int position, BattleQueueEntry& entry);
    int ActEvade1113(int id, int position, BattleQueueEntry& entry);
    int ActEvade1114(int id, int position, BattleQueueEntry& entry);
    int ActEvadeLarge(int id, int position, BattleQueueEntry& entry);
    int ActDeath(int id, int position, BattleQueueEntry& entry);
    int ActAttack(int id, int position, BattleQueueEntry& entry);
    int ActHitLight(int id, int position, BattleQueueEntry& entry);
    int ActHitHeavy(int id, int position, BattleQueueEntry& entry);
    int ActHitChain(int id, int position, BattleQueueEntry& entry);
    int ActEvade(int id, int position, BattleQueueEntry& entry);
    int ActDamageNumber(int id, int position, BattleQueueEntry& entry);
    int ActMarker(int id, int position, BattleQueueEntry& entry);
    int ActPoisonFlash(int id, int position, BattleQueueEntry& entry);
    int ActEntrance(int id, int position, BattleQueueEntry& entry);
    int ActUseItem(int id, int position, BattleQueueEntry& entry);
    int ActItemReceived(int id, int position, BattleQueueEntry& entry);
    void ShowItemPicture(int id, int frame);
    int ActProtectMark(int id, int position, BattleQueueEntry& entry);
    int ActProtectorHit(int id, int position, BattleQueueEntry& entry);
    int ActProtectorBlock(int id, int position, BattleQueueEntry& entry);
    void ShowProtectMark(int id, int frame);
    // The strikes of special weapons, orbs, the thunder bomb and holy items.
    int ActItemStrike(int id, int position, BattleQueueEntry& entry);
    int ActGroupStrike(int id, int position, BattleQueueEntry& entry);
    int ActMartialOrb(int id, int position, BattleQueueEntry& entry);
    int ActVanishStrike(int id, int position, BattleQueueEntry& entry);
    int ActOrbStrike(int id, int position, BattleQueueEntry& entry);
    int ActThunderItem(int id, int position, BattleQueueEntry& entry);
    int ActHolyItem(int id, int position, BattleQueueEntry& entry);
    int ActMartialHit(int id, int position, BattleQueueEntry& entry);
    int ActVanishHit(int id, int position, BattleQueueEntry& entry);
    int ActBanish(int id, int position, BattleQueueEntry& entry);
    // The battle use-action of the planned carried item and its record; -1
    // when the item has gone.
    int CarriedUseAction(int id, int slot, ActionTypeRecord& action) const;
    // The costs paid in full: HP may reach 0, and the bearer then falls.
    void PayCostsWithoutFloor(int id, const ActionTypeRecord& action);
    int WaitThenFinish(int id, BattleQueueEntry& entry);
    void CopyBodyToOverlay(int id, int frameCharacter, int frameMonster);
    // The line a protector says to an attacker of its family (or the chance
    // line for anyone else).
    void ProtectorSpeech(int id, const BattleQueueEntry& entry);
    // Applies the item of the entry's slot, removes it when used up and
    // tells the target; FALSE (the command finished) when that can't be done.
    int ApplyPlannedItem(int id, BattleQueueEntry& entry);
    int ActSpeech(int id, int position, BattleQueueEntry& entry);
    int ActFlee(int id, int position, BattleQueueEntry& entry);
    int ActOrder(int id, int position, BattleQueueEntry& entry);
    int ActChargeAttack(int id, int position, BattleQueueEntry& entry);
    int ActBackstab(int id, int position, BattleQueueEntry& entry);
    int ActSplitFormation(int id, int position, BattleQueueEntry& entry);
    int ActBackstabHit(int id, int position, BattleQueueEntry& entry);
    int ActChargeHit(int id, int position, BattleQueueEntry& entry);
    // The cost of a special skill: a character's from the roster, -1 for
    // a monster (which pays it back as a gain of 1).
    int SpecialSkillCost(int id, int skill) const;
    // Copies the fighter's body sheet into its underlay or overlay.
    void CopyBodyToLayer(int id, int source, int underlay);
    // A charged fighter is pushed one row away from the attacker, or the
    // fighter in that cell is struck as well.
    void KnockBack(int id, const BattleQueueEntry& entry);
    // Casting a spell: the circle, the costs and the effect sent.
    int ActCastSpell(int id, int position, BattleQueueEntry& entry);
    // The first fighter of the side's formation; -1 none.
    int FirstFighterOf(int side) const;
    // Queues the spell's event to its recipients by event type: TRUE when
    // the (last) one accepted it.
    int SendSpellEffect(int id, const BattleQueueEntry& entry, int event, int useAction, int slot);
    // The effect animations on one fighter, one routine over their table.
    int ActEffectAnimation(int id, int position, BattleQueueEntry& entry);
    int EffectUsesUnderlay(const EffectAnimation& row, int id) const;
    void SetEffectLayer(int id, int underlay, const EffectSheet& sheet);
    void SetEffectFrame(int id, int underlay, int frame);
    void SetEffectMode(int id, int underlay, int mode, int colour);
    void EffectOffsetOf(const EffectAnimation& row, int id, int& x, int& y) const;
    int EffectFrameAt(const EffectAnimation& row, int id, int step) const;
    void StartEffect(int id, const EffectAnimation& row, BattleQueueEntry& entry);
    void ShowEffectStep(int id, const EffectAnimation& row, BattleQueueEntry& entry);
    int FinishEffect(int id, const EffectAnimation& row, BattleQueueEntry& entry);
    int EndEffectAtOnce(int id, const EffectAnimation& row, BattleQueueEntry& entry);
    // The hit reaction (a shake, the number and the report) on the fighter.
    void QueueHitReaction(int id, const BattleQueueEntry& entry, int value);
    // TRUE for the fighter in the first occupied cell of its side.
    int IsFirstOfSide(int id) const;
    // Rising to float and landing, the escape and a thief's vanishing.
    int ActFloatRise(int id, int position, BattleQueueEntry& entry);
    int ActFloatLand(int id, int position, BattleQueueEntry& entry);
    int ActEscape(int id, int position, BattleQueueEntry& entry);
    int ActVanish(int id, int position, BattleQueueEntry& entry);
    void ShowFloating(int id);
    void EndEscape();
    // TRUE when a fighter still in the battle stands after the cell.
    int HasEscapeFollower(int cell, int side);
    // The scene-wide effects a group plays, and their steps and hand-overs.
    int ActSceneEffect(int id, int position, BattleQueueEntry& entry);
    int StepType53(int group, BattleQueueEntry& entry);
    int StepType54(int group, BattleQueueEntry& entry);
    int StepType61(int group, BattleQueueEntry& entry);
    void SetUpSceneEffect(int group, const BattleQueueEntry& entry, bool fetched, bool resetEffect);
    void ShowSceneFrame(int group, const BattleQueueEntry& entry);
    // Fetches or releases the member's pictures.
    void SceneEffectPictures(const BattleQueueEntry& entry, bool fetch);
    // 1 when the effect falls on side 1, else 0.
    int EffectSideE() const;
    // The side of the one who caused the effect (0, or 1 for side 1 and
    // for none): a line strike's pictures and a group strike's pictures,
    // corners and bursts are those of that side.
    int SceneEffectSide(const BattleQueueEntry& entry) const;
    // The side a group strike falls on: the one opposite the striker.
    int StruckSide(int striker) const;
    void SceneReport(const BattleQueueEntry& entry, int group, int type, int step);
    // The chain hit from the side's front fighter; the cell, or -1 when
    // there is none.
    int StartSceneChain(const BattleQueueEntry& entry, int group, int side);
    void StartCrossedChains(const BattleQueueEntry& entry, int group);
    void HitCastersLine(const BattleQueueEntry& entry, int group);
    // A large monster's special blow on the entry's target.
    void SpecialBlow(int id, const BattleQueueEntry& entry);
    // One step of a special attack counting down from its first step, with
    // the blow at the given step.
    int SpecialAttackStep(int id, BattleQueueEntry& entry, int first, int blowAt);
    int EndSpecialScript(int id);
    int EndHitReaction(int id, const BattleQueueEntry& entry, int skipEventOneWhenOut);
    // The values resolution reads.
    int AttackPowerOf(int id) const;
    int DefencePowerOf(int id) const;
    void BaseAbilitiesOf(int out[4], int id) const;
    void EffectiveAbilitiesOf(int out[4], int id) const;
    void WeaponOf(ItemRecord& out, int id, int slot) const;
    int AlignmentBias(int id, int alignment, int amount, int favourHigh) const;
    int ReduceByMagicDefence(int id, int alignment, int amount) const;
    int CommandOf(int id) const;
    void ApplyItemBlow(int& damage, int target, int attacker, const ActionTypeRecord& action, int power, int& done);
    void CureFourConditions(int id);
    // The outcomes of an item's effect.
    enum ItemEffect { ItemEffectApplied, ItemEffectFailed, ItemEffectNone, ItemEffectKept };
    ItemEffect ApplyItemEffect(const ItemRecord& item, int actionId, const ActionTypeRecord& action, int user,
                               int target, int parameter);
    // A heal amount with the alignment bias of the fighter; 0 for the
    // scene and the groups.
    int ItemHealAmount(int id, int nation, int amount) const;
    // The item reaction on the target, unless it is out of the battle.
    void QueueItemReaction(int target, int user, int parameter, int value);

    int m_bInTick = 0;
};
