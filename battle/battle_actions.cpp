// The action step: every entry of a participant's action queue runs the
// script of its type once per battle step. Here too the scripts that belong
// to no family: finishing a command, turning the formation, death, and the
// special attacks and evasions of the large monsters.
#include "battle/battle.h"
#include "battle/battle_effects.h"
#include "battle/battle_ids.h"
#include "battle/battle_types.h"
#include "game/battle_fighter_state.h"
#include "game/battle_queue_entry.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/screen.h"

// The scripts count down Step in the queued entry itself, so they need write access to what the
// const getter returns. Null marks the end of the queue.
BattleQueueEntry* CBattle::ActionEntryAt(int id, int position)
{
    return const_cast<BattleQueueEntry*>(GetActionEntry(id, position));
}

// Runs each entry through RunScript and returns 1 while the queue still holds anything. A script
// returns nonzero to be run again in the next battle step and 0 to be removed.
int CBattle::StepActions(int id)
{
    int position = 0;
    // The entry is fetched anew each round, because scripts may add to the queue. After a removal
    // position stays put, since the next entry has moved into it; advancing would skip that one.
    while (BattleQueueEntry* entry = ActionEntryAt(id, position)) {
        if (RunScript(id, position, *entry))
            ++position;
        else
            RemoveAction(id, position);
    }
    return GetActionEntry(id, 0) != nullptr;
}

// The result is the script's own: nonzero keeps the entry in the queue, 0 has StepActions remove
// it.
int CBattle::RunScript(int id, int position, BattleQueueEntry& entry)
{
    const int type = entry.Type;
    // This number means a monster kind only for monster participants, so each comparison below is
    // paired with IsMonsterParticipant.
    const int monster = GetTypeId(id);
    switch (type) {
    case 14:
        return IsMonsterParticipant(id) && monster == 1118 ? ActAttack1118(id, position, entry)
                                                           : ActAttack(id, position, entry);
    case 29: return ActAttack1113(id, position, entry);
    case 30: return ActAttack1114(id, position, entry);
    case 31: return ActAttack1115(id, position, entry);
    case 85: return ActHitLight(id, position, entry);
    case 86: return ActHitHeavy(id, position, entry);
    case 87: return ActHitChain(id, position, entry);
    case 88:
        // The large monsters evade by changing the special scene instead of moving their body, so
        // they must be sorted out before the general evasion.
        if (IsMonsterParticipant(id) && monster == 1113) return ActEvade1113(id, position, entry);
        if (IsMonsterParticipant(id) && monster == 1114) return ActEvade1114(id, position, entry);
        if (IsMonsterParticipant(id) && (monster == 1115 || monster == 1116 || monster == 1118))
            return ActEvadeLarge(id, position, entry);
        return ActEvade(id, position, entry);
    case 91: return ActDamageNumber(id, position, entry);
    case 92: return ActMarker(id, position, entry);
    case 93: return ActDeath(id, position, entry);
    case 94: return ActPoisonFlash(id, position, entry);
    case 1: return ActMartialHit(id, position, entry);
    case 2: return ActVanishHit(id, position, entry);
    case 8: return ActBanish(id, position, entry);
    case 15:
    case 16:
    case 17:
    case 18:
    case 19:
    case 20:
    case 21: return ActItemStrike(id, position, entry);
    case 22: return ActMartialOrb(id, position, entry);
    case 23:
    case 32: return ActVanishStrike(id, position, entry);
    case 25:
    case 26: return ActOrbStrike(id, position, entry);
    case 27: return ActThunderItem(id, position, entry);
    case 28: return ActHolyItem(id, position, entry);
    case 34:
    case 35:
    case 36:
    case 37: return ActGroupStrike(id, position, entry);
    case 71: return ActProtectMark(id, position, entry);
    case 72: return ActProtectorHit(id, position, entry);
    case 73: return ActProtectorBlock(id, position, entry);
    case 74: return ActUseItem(id, position, entry);
    case 75: return ActItemReceived(id, position, entry);
    case 102: return ActTurnFormation(id, position, entry);
    case 105: return ActEntrance(id, position, entry);
    case 90: return ActSpeech(id, position, entry);
    case 76: return ActFlee(id, position, entry);
    case 78:
    case 79:
    case 80:
    case 81:
    case 82:
    case 83:
    case 84: return ActOrder(id, position, entry);
    case 96: return ActChargeAttack(id, position, entry);
    case 97: return ActBackstab(id, position, entry);
    case 99: return ActSplitFormation(id, position, entry);
    case 100: return ActBackstabHit(id, position, entry);
    case 101: return ActChargeHit(id, position, entry);
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 44:
    case 49:
    case 53:
    case 54:
    case 59:
    case 60:
    case 61:
    case 67: return ActSceneEffect(id, position, entry);
    case 33:
    case 70:
    case 77:
    case 98: return ActFinishCommand(id, position, entry);
    case 24:
    case 38: return ActCastSpell(id, position, entry);
    case 43: return ActFloatRise(id, position, entry);
    case 95: return ActFloatLand(id, position, entry);
    case 46: return ActEscape(id, position, entry);
    case 103: return ActVanish(id, position, entry);
    default: break;
    }
    // Looked up only after the switch, so a type with a case above never reaches its effect
    // animation from here.
    if (FindEffectAnimation(type)) return ActEffectAnimation(id, position, entry);
    // Every type of the table has its script above; any other one only
    // finishes the command.
    return ActFinishCommand(id, position, entry);
}

// Returns 0, so the entry is gone after a single step.
int CBattle::ActFinishCommand(int id, int /*position*/, BattleQueueEntry& /*entry*/)
{
    FinishCommand(id);
    return 0;
}

int CBattle::ActTurnFormation(int /*id*/, int /*position*/, BattleQueueEntry& entry)
{
    // Only side 0 turns: by 3 when Value is 0, by 1 otherwise.
    RotateFormation(Formation[0], entry.Value == 0 ? 3 : 1);
    SceneFlags |= SceneFlagShowBackground;
    // Clears the commands of all fighters, so commands chosen for the old places don't carry over.
    ResetAllCommands();
    return 0;
}

// --- The large monsters ---

void CBattle::SpecialBlow(int id, const BattleQueueEntry& entry)
{
    // Sends the same event 55 as ActAttack, but with -1 in place of the entry's Parameter. A
    // target that is out gets nothing.
    if (!TestFlags(entry.Other, kFlagOut)) QueueEvent(entry.Other, id, -1, 55, entry.Value, 0);
}

// The scene number is shared by the whole battle, so it must return to 0 here or the last special
// picture would stay selected.
int CBattle::EndSpecialScript(int id)
{
    SpecialSceneNumber = 0;
    FinishCommand(id);
    return 0;
}

// Step counts down from first to 1 and serves as the scene number on the way. The blow falls when
// Step equals blowAt; a Step outside the range ends the script at once without one.
int CBattle::SpecialAttackStep(int id, BattleQueueEntry& entry, int first, int blowAt)
{
    if (entry.Step < 1 || entry.Step > first) return EndSpecialScript(id);
    SpecialSceneNumber = entry.Step;
    if (entry.Step == blowAt) SpecialBlow(id, entry);
    --entry.Step;
    return 1;
}

// Shows scenes 9 down to 1 and strikes in the fourth step, when Step is 6; the tenth step ends the
// script.
int CBattle::ActAttack1113(int id, int /*position*/, BattleQueueEntry& entry) { return SpecialAttackStep(id, entry, 9, 6); }

int CBattle::ActAttack1114(int id, int /*position*/, BattleQueueEntry& entry)
{
    if (entry.Step < 1 || entry.Step > 12) return EndSpecialScript(id);
    SpecialSceneNumber = entry.Step;
    // This attack sends no blow to entry.Other. In its last scene the monster queues event 51 on
    // itself instead, unless it is out by then.
    if (entry.Step == 1 && !TestFlags(id, kFlagOut)) QueueEvent(id, id, entry.Parameter, 51, -1, -1);
    --entry.Step;
    return 1;
}

// The blow comes late: Step reaches 3 in the sixteenth of eighteen scenes.
int CBattle::ActAttack1115(int id, int /*position*/, BattleQueueEntry& entry) { return SpecialAttackStep(id, entry, 18, 3); }

// Uses two poses of the body instead of special scenes, so SpecialSceneNumber is left alone and
// FinishCommand is called directly.
int CBattle::ActAttack1118(int id, int /*position*/, BattleQueueEntry& entry)
{
    if (entry.Step == 2) {
        SetPose(id, 2);
    } else if (entry.Step == 1) {
        SetPose(id, 1);
        SpecialBlow(id, entry);
    } else {
        FinishCommand(id);
        return 0;
    }
    --entry.Step;
    return 1;
}

namespace {

// The scene numbers of a large monster's evasion at Step 2 and Step 1.
int EvadeStep(CBattle& battle, int id, BattleQueueEntry& entry, int atTwo, int atOne)
{
    if (entry.Step == 2 || entry.Step == 1) {
        battle.SpecialSceneNumber = entry.Step == 2 ? atTwo : atOne;
        --entry.Step;
        return 1;
    }
    // Any other Step ends the evasion: the scene is cleared and the attacker gets event 105, as
    // from ActEvade. FinishCommand is not called, since this is a reaction and not the monster's
    // own command.
    battle.SpecialSceneNumber = 0;
    if (!battle.TestFlags(entry.Other, kFlagOut)) battle.QueueEvent(entry.Other, id, entry.Parameter, 105, 0, 0);
    return 0;
}

}  // namespace

// The evasion scenes lie above those of the matching attack: 11 and 12 after 1 to 9 here, 14 and
// 15 after 1 to 12, and 20 and 21 after 1 to 18.
int CBattle::ActEvade1113(int id, int /*position*/, BattleQueueEntry& entry) { return EvadeStep(*this, id, entry, 12, 11); }
int CBattle::ActEvade1114(int id, int /*position*/, BattleQueueEntry& entry) { return EvadeStep(*this, id, entry, 15, 14); }
int CBattle::ActEvadeLarge(int id, int /*position*/, BattleQueueEntry& entry) { return EvadeStep(*this, id, entry, 21, 20); }

// --- Death ---

int CBattle::ActDeath(int id, int /*position*/, BattleQueueEntry& entry)
{
    // Step -1 is the waiting state. The entry may stay in it for many battle steps, until nothing
    // else holds up the death.
    if (entry.Step == -1) {
        if (PromptShown || (GetBattleFlags(id) & BattleFlagOverlay)) return 1;
        // Damage numbers and other reactions must play out first. Further death entries don't
        // count, or two of them would wait for each other forever.
        for (int position = 0; const BattleQueueEntry* other = GetActionEntry(id, position); ++position)
            if (other->Type != 93) return 1;
        // Healed while the death waited: the fighter lives on.
        int hp[2];
        GetHPMP(hp, id);
        if (hp[0] > 0) return 0;
        // Monsters keep their items in Monsters, the others in Roster; the test for Roster also
        // protects the removal below, which is reached only if an elixir was found.
        const bool elixir = IsMonsterParticipant(id) ? Monsters.HasItem(id, ELIXIR_ITEM, 1) != 0
                            : IsRosterIndex(id) && Roster ? Roster->HasItem(id, ELIXIR_ITEM, 1) : false;
        if (elixir) {
            RefreshParticipantWindows(id);
            PlayBattleSound(id, 48);
            ShowMessage("帶在身邊的耶利克莎小瓶子打碎了。!", "確定");
            if (IsMonsterParticipant(id))
                Monsters.RemoveItem(id, ELIXIR_ITEM, 1);
            else
                Roster->RemoveItemById(id, ELIXIR_ITEM, 1);
            // Negative damage heals. Returning 0 then drops the death entry before the dead flag
            // is set.
            DamageHP(id, -999);
            RefreshParticipantWindows(id);
            return 0;
        }
        PlayBattleSound(id, 2);
        const int line = ChooseSpeechLine(id, SpeechDying);
        if (line != -1) {
            OpenBalloon(id, entry, GetSpeechText(line), 0, 0);
            // Value now remembers whether a balloon was opened, so that the end closes only its
            // own.
            entry.Value = 1;
        } else {
            entry.Value = 0;
            // With nothing to say, the next step goes straight to the end of the death.
            entry.Step = 0;
        }
        BroadcastEvent(id, entry.Parameter, 109, 0, 0);
        return 1;
    }
    // While the balloon is up the fighter isn't dead yet; the flag follows once Step has run out.
    if (entry.Step > 0) {
        SwayBalloon(id, entry);
        return 1;
    }
    if (entry.Value) CloseBalloon();
    ClearBattleFlags(id, BattleFlagOverlay);
    // The scene and groups are no single fighters, so they have no layer, conditions or dead flag
    // to change.
    if (!IsSceneOrGroup(id)) {
        SetLayerOffset(id, 0, 0);
        if (IsMonsterParticipant(id))
            Monsters.ClearAllConditions(id);
        else if (IsRosterIndex(id) && Roster)
            Roster->ClearAllConditions(id);
        // Set after the conditions are cleared, because conditions such as floating are set
        // through the same participant flags.
        SetParticipantFlags(id, CharFlagDead);
        SetWaitTicks(id, ElapsedTicks);
    }
    RefreshParticipantWindows(id);
    return 0;
}
