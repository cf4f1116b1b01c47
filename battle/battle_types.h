// The small records of the battle: settings, the player's command, results
// and kinds, and the speech situations.
#pragma once

#include <cstdint>

// The five battle settings, saved with the game in this order.
struct BattleSettings {
    int32_t DialogueOn = 1;
    int32_t AnimationOn = 1;
    int32_t ShowDamage = 1;
    int32_t DialogueSpeed = 5;  // 0-10
    int32_t InputTime = 0;      // 0-10, 0 no limit
};

enum BattleCommandCode : int {
    BattleCommandNone = 0,
    BattleCommandAttack = 1,
    BattleCommandMagic = 2,
    BattleCommandItem = 3,
    BattleCommandDefend = 4,
    BattleCommandOrder = 5,
    BattleCommandFlee = 6,
    BattleCommandSkill = 7,
    BattleCommandTurn = 8,
    BattleCommandFled = 9,
    BattleCommandIdle = 10,
};

// Action types that a command starts.
enum BattleActionType : int {
    ActionAttack = 14,
    ActionSpell = 38,
    ActionDefend = 70,
    ActionItem = 74,
    ActionFlee = 76,
    ActionOrderFirst = 78,
    ActionOrderLast = 84,
    ActionTurn = 102,
};

// The command the player gives; empty {0, -1, 0, -1}.
struct BattleCommand {
    int32_t Command = BattleCommandNone;
    int32_t Target = -1;
    int32_t ActionType = 0;
    int32_t Argument = -1;
};

enum BattleResult : int {
    BattleResultNone = 0,
    BattleResultVictory = 1,
    BattleResultVictoryOpponentFled = 2,
    BattleResultVictoryPlayerDown = 4,
    BattleResultDefeat = 5,
    BattleResultDefeatSomeFled = 6,
    BattleResultDefeatSomeFledPlayerDown = 7,
};

enum BattleKind : int {
    BattleKindOrdinary = 0,
    BattleKindBoss = 1,
    BattleKindAlone = 2,
    BattleKindTournament = 3,
    BattleKindChallenge = 4,
};

// Event types that the battle's own steps queue.
enum BattleEventType : int {
    EventMarkerOn = 2,
    EventMarkerOff = 3,
    EventTurn = 4,
    EventNewTurn = 5,
    EventSpeech = 6,
    EventPoison = 8,
    EventParalysis = 9,
    EventFloatEnded = 108,
    EventEntrance = 122,
};

// The moments at which fighters speak: each owns 22 line numbers.
enum SpeechSituation : int {
    SpeechDying = 0,
    SpeechSilenced = 400,
    SpeechCharmed = 450,
    SpeechPoisoned = 500,
    SpeechParalysed = 550,
    SpeechOpening = 6000,
};

// The scene's flag word: fills and grounds of the next frames.
enum SceneFlag : int {
    SceneFlagWhiteFrame = 0x2,
    SceneFlagDarkFrame = 0x4,
    SceneFlagTintFrame = 0x8,
    SceneFlagWhiteGround = 0x10,
    SceneFlagDarkGround = 0x20,
    SceneFlagBlankDark = 0x10000,
    SceneFlagBlankWhite = 0x20000,
    SceneFlagShowBackground = 0x40000,
};

constexpr int kFlagOut = 2;  // flag word: out of the battle (fallen or gone)

// The class of a fighter for bane weapons and holy effects.
enum MonsterClass : int {
    MClassNone = 0,
    MClassHuman = 1,
    MClassDemon = 2,
    MClassBeast = 3,
    MClassGiant = 4,
    MClassConstruct = 5,
    MClassSpirit = 6,
    MClassUndead = 7,
    MClassDragon = 8,
    MClassDivine = 9,
};

// The effect kinds of an action-type record that resolution tells apart.
enum ActionEffect : int {
    EffectDamage = 0,
    EffectHealHP = 1,
    EffectRestoreMP = 2,
    EffectCure = 3,
    EffectRestoreAll = 4,
    EffectRestoreHP = 5,
    EffectDrainHP = 6,
    EffectDrainMP = 7,
    EffectFloat = 9,
    EffectSilence = 10,
    EffectAgilityUp = 11,
    EffectCharm = 12,
    EffectAttackUp = 13,
    EffectMagicDefenceUp = 14,
    EffectPoison = 15,
    EffectParalysis = 16,
    EffectDeath = 17,
    EffectScaled = 18,
    EffectExchangeHP = 20,
    EffectBaneUndead = 24,
    EffectBaneDragon = 29,
    EffectBaneType1040 = 32,
    EffectHoly = 33,
    EffectBonus = 34,
    EffectWeaponScaled = 35,
    EffectWeaponBonus = 36,
    EffectFixed = 37,
};

constexpr int ELIXIR_ITEM = 355;
