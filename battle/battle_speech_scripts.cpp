// The balloon scripts: a fighter's speech line, its flight from the battle
// and an order shouted to its side.
#include "battle/battle.h"
#include "battle/battle_ids.h"
#include "battle/battle_types.h"
#include "game/battle_queue_entry.h"
#include "game/char_roster.h"

namespace {

// Plays three commands that show a speech balloon and then take effect. Each script opens the
// balloon at step -1, sways it while the step is above 0, and at 0 closes it and does its work.
// The scripts never write Step themselves; they pass the entry to OpenBalloon and SwayBalloon.
// Flight and orders also send events to other fighters, the flight on opening and the order on
// closing.
constexpr int kFleeLine = 250;
constexpr int kOrderEvent = 94;
constexpr int kFleeEvent = 110;
// The line number that stands for the battle's own custom text.
constexpr int kCustomSpeechLine = 9999;

// The shouted orders 78-84, by the shouter's sex.
const char* const kOrderTexts[7][2] = {
    {"拿武器攻過來呀!", "抄傢伙上啊!"},
    {"再多來點魔法呀!", "再多施點魔法啊!"},
    {"攻擊那個傢伙!", "攻擊他!"},
    {"魔法!", "魔法!"},
    {"給我用技能呀!", "用技能啊!"},
    {"不行了，大家逃呀!", "不行，大家快逃!"},
    {"你快逃!", "你快逃啊!"},
};

}  // namespace

// Null for a type that is not an order. The range check keeps the index inside the seven rows:
// order 80 reads row 2.
const char* CBattle::OrderText(int type, int sex)
{
    if (type < ActionOrderFirst || type > ActionOrderLast) return nullptr;
    return kOrderTexts[type - ActionOrderFirst][sex == 1 ? 1 : 0];
}

int CBattle::ActSpeech(int id, int /*position*/, BattleQueueEntry& entry)
{
    if (entry.Step == -1) {
        // The text stays null when the value is -1, and the balloon is opened with it all the
        // same.
        const char* text = nullptr;
        if (entry.Value == kCustomSpeechLine)
            text = CustomSpeechText;
        else if (entry.Value != -1)
            text = GetSpeechText(entry.Value);
        OpenBalloon(id, entry, text, 0, 1);
        return 1;
    }
    if (entry.Step > 0) {
        SwayBalloon(id, entry);
        return 1;
    }
    CloseBalloonOf(id);
    return 0;
}

int CBattle::ActFlee(int id, int /*position*/, BattleQueueEntry& entry)
{
    if (entry.Step == -1) {
        // The step stays at -1 while a prompt is up, so the flight starts over on the next call.
        if (PromptShown) return 1;
        const int line = Settings.DialogueOn ? ChooseSpeechLine(id, kFleeLine) : -1;
        OpenBalloon(id, entry, line == -1 ? nullptr : GetSpeechText(line), 0, 0);
        BroadcastEvent(id, entry.Parameter, kFleeEvent, 0, 0);
        return 1;
    }
    if (entry.Step > 0) {
        SwayBalloon(id, entry);
        return 1;
    }
    CloseBalloonOf(id);
    RemoveParticipant(id);
    // The running command and the three pending orders of a character.
    for (int n = 0; n < 4; ++n) FinishCommand(id);
    // Set after the loop, so that finishing the commands cannot replace the fled state.
    SetCommandState(id, BattleCommandFled, -1, 0, -1, -1);
    if (IsMonsterParticipant(id))
        Monsters.ClearAllConditions(id);
    else if (IsRosterIndex(id) && Roster)
        Roster->ClearAllConditions(id);
    RefreshParticipantWindows(id);
    return 0;
}

int CBattle::ActOrder(int id, int /*position*/, BattleQueueEntry& entry)
{
    if (entry.Step == -1) {
        OpenBalloon(id, entry, OrderText(entry.Type, GetSex(id)), 0, 1);
        return 1;
    }
    if (entry.Step > 0) {
        SwayBalloon(id, entry);
        return 1;
    }
    CloseBalloonOf(id);
    // An order to the scene goes to the shouter's whole side; one to a single fighter is dropped
    // if that fighter is out. The event carries the order's type and value for the receiver.
    if (entry.Other == PARTICIPANT_SCENE) {
        const int side = GetSide(id);
        if (side == 0 || side == 1) BroadcastEventToSide(side, id, entry.Parameter, kOrderEvent, entry.Type, entry.Value);
    } else if (!TestFlags(entry.Other, kFlagOut)) {
        QueueEvent(entry.Other, id, entry.Parameter, kOrderEvent, entry.Type, entry.Value);
    }
    FinishCommand(id);
    return 0;
}
