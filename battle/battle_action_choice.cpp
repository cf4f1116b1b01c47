// The action of a command category (with the attack items a fighter may
// strike with) and the completion of a command with its steps and wait.
#include <algorithm>

#include "base/random.h"
#include "battle/battle.h"
#include "battle/battle_ids.h"
#include "battle/battle_types.h"
#include "game/action_type.h"
#include "game/battle_fighter_state.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_record.h"

namespace {

// RunScript has no case for this type, so unless an effect animation is found for it the script
// merely finishes the command.
constexpr int kIdleAction = 106;

// The action type a spell's or item's script makes of it; 0 leaves it.
int ActionOfScript(int script)
{
    switch (script) {
    case 11: return 15;
    case 12: return 16;
    case 13: return 17;
    case 14: return 22;
    case 15: return 24;
    case 16: return 23;
    case 17: return 25;
    case 18: return 26;
    case 19: return 19;
    case 20: return 18;
    case 21: return 21;
    case 22: return 20;
    case 23: return 27;
    // Two scripts share action 28; the others listed have one action each, in no arithmetic order,
    // so the table can't become an offset.
    case 37:
    case 38: return 28;
    case 55: return 14;
    default: return 0;
    }
}

// The strike an attack item's script makes, and whether it needs a strong
// target (1) or a free line (2); {14, 0} for a plain strike.
struct AttackSpecial {
    int ActionType;
    int Needs;
};

// Differs from ActionOfScript in also handling scripts 24 to 27 and 30 to 34, and in falling back
// to a plain strike instead of 0. Script 15 is absent here, so an item with it counts as a plain
// strike.
AttackSpecial SpecialOfScript(int script)
{
    constexpr int kStrong = 1, kLine = 2;
    switch (script) {
    case 11: return {15, kStrong};
    case 12: return {16, kStrong};
    case 13: return {17, 0};
    case 14: return {22, kStrong};
    case 16: return {23, kStrong};
    case 17: return {25, kStrong};
    case 18: return {26, 0};
    case 19: return {19, kLine};
    case 20: return {18, kStrong};
    case 21: return {21, kStrong};
    case 22: return {20, 0};
    case 23: return {27, 0};
    case 24:
    case 25:
    case 26:
    // 24 becomes 29 and 27 becomes 32.
    case 27: return {script + 5, 0};
    case 30:
    case 31:
    case 32:
    case 33:
    // 30 becomes 33 and 34 becomes 37.
    case 34: return {script + 3, 0};
    default: return {ActionAttack, 0};
    }
}

}  // namespace

// Fills ActionType and Argument of the pending command. An Argument other than -1 on entry is kept
// for magic and items, because -1 means the spell or item is still to be chosen.
void CBattle::ChooseAction(int id, int category, FighterState& pending, int side) const
{
    switch (category) {
    case BattleCommandAttack:
        // Must be set before the call below, which overwrites ActionType when it finds a special
        // strike or has no usable target.
        pending.ActionType = ActionAttack;
        pending.Argument = ChooseAttackSpecial(id, pending);
        break;
    case BattleCommandMagic:
        pending.ActionType = ActionSpell;
        if (pending.Argument == -1) pending.Argument = ChooseSpell(id, pending, side);
        // With no spell to cast the fighter tries an item, and defends if there is none either;
        // Argument then stays -1. The item category does the same the other way round.
        if (pending.Argument == -1) {
            pending.Argument = ChooseItem(id, pending, side);
            pending.ActionType = pending.Argument != -1 ? ActionItem : ActionDefend;
        }
        break;
    case BattleCommandItem:
        pending.ActionType = ActionItem;
        if (pending.Argument == -1) pending.Argument = ChooseItem(id, pending, side);
        if (pending.Argument == -1) {
            pending.Argument = ChooseSpell(id, pending, side);
            pending.ActionType = pending.Argument != -1 ? ActionSpell : ActionDefend;
        }
        break;
    case BattleCommandDefend:
        pending.ActionType = ActionDefend;
        pending.Argument = -1;
        break;
    case BattleCommandFlee:
        pending.ActionType = ActionFlee;
        pending.Argument = -1;
        break;
    case BattleCommandSkill: {
        int classes[2];
        ClassesOf(classes, id);
        // A roll of 8 or more takes the second class, a lower one the first.
        const int cls = RandomRange(1, 10) >= 8 ? classes[1] : classes[0];
        pending.ActionType = cls == 1 ? 99 : cls == 2 ? 98 : cls == 3 ? 97 : 96;
        pending.Argument = -1;
        break;
    }
    default:
        pending.ActionType = kIdleAction;
        pending.Argument = -1;
        break;
    }
}

// Returns the slot of the item to strike with and puts its strike into ActionType. On -1
// ActionType is left as the caller set it, except that a missing or group target makes it idle.
int CBattle::ChooseAttackSpecial(int id, FighterState& pending) const
{
    const int target = pending.Target;
    if (target == -1 || IsSceneOrGroup(target)) {
        pending.ActionType = kIdleAction;
        return -1;
    }
    int own[2];
    int other[2];
    GetHPMP(own, id);
    GetHPMP(other, target);
    // A target counts as strong when its HP or its attack power is at least the fighter's own; a
    // tie is enough.
    const bool strong = other[0] >= own[0] || AttackPowerOf(target) >= AttackPowerOf(id);
    for (int slot = FindNextItemOf(id, -1, ItemGroupAttack); slot != -1;
         slot = FindNextItemOf(id, slot, ItemGroupAttack)) {
        // Each attack item gets its own roll in slot order, so an earlier slot that passes hides
        // the later ones, and a fighter with many items is likelier to use one.
        if (RandomRange(1, 100) > 25) continue;
        ItemRecord item;
        CopyParticipantItem(item, id, slot);
        const AttackSpecial special = SpecialOfScript(GetActionScript(item.UseAction[0]));
        if (special.Needs == 1 && !strong) continue;
        if (special.Needs == 2 && !AnyTargetInLine(id)) continue;
        // An item that makes a plain strike is passed over, so the search goes on to later slots.
        if (special.ActionType == ActionAttack) continue;
        pending.ActionType = special.ActionType;
        return slot;
    }
    return -1;
}

// Settles a pending action and returns its wait. It may change the command, ActionType, Argument,
// Extra and Target, so the caller must read them back afterwards.
int CBattle::CommandToAction(int id, int& command, FighterState& pending, int side)
{
    if (pending.ActionType == ActionSpell && pending.Argument == -1) {
        pending.Argument = ChooseSpell(id, pending, side);
        // When the chooser finds nothing, the first item of the group is taken as it is; defending
        // is the last resort.
        if (pending.Argument == -1) pending.Argument = FindNextItemOf(id, -1, ItemGroupSpellLike);
        if (pending.Argument == -1) {
            command = BattleCommandDefend;
            pending.ActionType = ActionDefend;
        }
    } else if (pending.ActionType == ActionItem && pending.Argument == -1) {
        pending.Argument = ChooseItem(id, pending, side);
        if (pending.Argument == -1) pending.Argument = FindNextItemOf(id, -1, ItemGroupAttack);
        if (pending.Argument == -1) {
            command = BattleCommandDefend;
            pending.ActionType = ActionDefend;
        }
    }
    if (pending.ActionType == ActionDefend) command = BattleCommandDefend;
    if (pending.ActionType == kIdleAction) command = BattleCommandIdle;

    // The carried item of the argument: a spell or item the command uses,
    // or the item a strike is made with (its weight slows the strike,
    // whichever command planned it).
    ItemRecord carried{};
    // Without an argument the record stays zeroed, so its weight adds nothing to the wait below.
    if (pending.Argument >= 0) CopyParticipantItem(carried, id, pending.Argument);
    // A script that ActionOfScript doesn't know gives 0, and the spell or item action stays as it
    // was.
    if ((command == BattleCommandMagic || command == BattleCommandItem) && pending.Argument >= 0)
        if (const int type = ActionOfScript(GetActionScript(carried.UseAction[0]))) pending.ActionType = type;

    int abilities[4];
    EffectiveAbilitiesOf(abilities, id);
    const int agility = abilities[2];
    ItemRecord weapon;
    WeaponOf(weapon, id, -1);
    // Agility shortens the wait and weapon weight lengthens it: with agility 50 and BattleWordC
    // 100 this is 20 - 40 + 100 = 80.
    const int strike = weapon.BattleWordC / 5 - agility * 80 / 100 + 100;
    // The agility part counts one and a half times and the carried item replaces the weapon: with
    // the same numbers, 60 * 3 / 2 + 20 = 110.
    const int special = (100 - agility * 80 / 100) * 3 / 2 + carried.BattleWordC / 5;
    // A newCommand of 0 leaves the command unchanged; the wait is handed back so that each branch
    // can assign it in one line.
    auto set = [&](int newCommand, int extra, int wait) {
        if (newCommand) command = newCommand;
        pending.Extra = extra;
        return wait;
    };

    int d = 60;
    const int type = pending.ActionType;
    if (type == ActionAttack) {
        pending.Argument = -1;
        d = set(BattleCommandAttack, 2, strike);
    } else if ((type >= 15 && type <= 21) || type == 27 || type == 28 || type == 35 || type == 36) {
        d = set(BattleCommandAttack, 2, special);
    } else if (type == 22 || type == 23 || type == 32 || type == 37) {
        d = set(BattleCommandAttack, 4, special);
    } else if (type == 24) {
        d = set(BattleCommandMagic, 7, 55);
    } else if (type == 25 || type == 34) {
        d = set(BattleCommandAttack, 3, special);
    } else if (type == 26) {
        // This strike is turned on the fighter itself, whatever target was planned.
        pending.Target = id;
        d = set(BattleCommandAttack, 3, special);
    } else if (type == 29 || type == 30 || type == 31) {
        // 9, 12 and 18 are the highest Step values that the scripts of types 29, 30 and 31 accept.
        d = set(BattleCommandAttack, type == 29 ? 9 : type == 30 ? 12 : 18, special);
    } else if (type == ActionSpell) {
        ActionTypeRecord action;
        GetGame()->m_pItems->GetActionType(action, carried.UseAction[0]);
        // A costlier spell takes longer: 20 MP gives 75. Agility plays no part.
        d = set(0, 7, action.MPCost + 55);
    } else if (type == ActionDefend || type == ActionTurn) {
        d = set(0, -1, 100);
    } else if (type == ActionItem) {
        d = set(0, 18, 40);
    } else if (type == ActionFlee) {
        // Agility 60 gives 100; from agility 100 on the wait is 20.
        d = 110 - agility > 10 ? 220 - 2 * agility : 20;
        const int cell = FormationIndex(id);
        // Cells 0 to 2 flee a quarter slower, so 100 becomes 125; cells from 6 on need half, so
        // 100 becomes 50.
        if (cell >= 0 && cell <= 2) d += d / 4;
        if (cell >= 6) d -= d / 2;
        pending.Target = PARTICIPANT_SCENE;
        set(BattleCommandFlee, -1, d);
    } else if (type >= 78 && type <= 84) {
        d = set(BattleCommandOrder, -1, 5);
    } else if (type == 96 || type == 97) {
        pending.Argument = -1;
        // The event goes out now, while the command is being settled, not when the action runs;
        // calling this method twice would send it twice.
        if (type == 97) QueueEvent(id, id, pending.ActionSerial, 120, 0, 0);
        d = set(BattleCommandSkill, type == 96 ? 4 : 2, strike);
    } else if (type == 98) {
        pending.Target = id;
        pending.Argument = -1;
        // Every fighter in the formation is notified, the one using the skill included.
        for (int member : Formation[SideOf(id)])
            if (member != -1) QueueEvent(member, id, pending.ActionSerial, 121, GetSide(id), 0);
        d = set(BattleCommandSkill, 2, 400);
    } else if (type == 99) {
        pending.Argument = -1;
        d = set(BattleCommandSkill, 8, 100 - agility * 80 / 100);
    } else {
        // A type without a branch above becomes idle and loses its argument, so no stale item slot
        // stays with it.
        if (type != kIdleAction) {
            pending.ActionType = kIdleAction;
            pending.Argument = -1;
        }
        d = set(0, 0, 60);
    }
    // Varies the wait by up to a tenth either way, so 80 gives 72 to 88. The floor of 5 matters
    // for orders and for very agile fighters, whose sum can reach zero or less.
    return std::max(d * RandomRange(90, 110) / 100, 5);
}
