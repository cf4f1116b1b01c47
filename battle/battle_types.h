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
    BattleCommandIdle = 10,
};

// Action types that a command starts.
enum BattleActionType : int {
    ActionAttack = 14,
    ActionSpell = 38,
    ActionDefend = 70,
    ActionItem = 74,
    ActionFlee = 76,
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

// Scene flag bits that the tick and the start read.
enum SceneFlag : int {
    SceneFlagShowBackground = 0x40000,
};

constexpr int kFlagOut = 2;  // flag word: out of the battle (fallen or gone)
