// The target, the action of a command category and the wait before it,
// as the decision asks for them.
#include <algorithm>

#include "base/random.h"
#include "battle/battle.h"
#include "game/game.h"
#include "game/item_catalog.h"

namespace {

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
    case 37:
    case 38: return 28;
    case 55: return 14;
    default: return 0;
    }
}

}  // namespace

// Not built yet. The target is any standing member of the enemy formation,
// each as likely; -1 when none stands.
int CBattle::ChooseTarget(int /*id*/, const FighterState& /*pending*/, int side) const
{
    int standing[9];
    int n = 0;
    for (int id : Formation[side == 0 ? 1 : 0])
        if (id != -1 && !TestFlags(id, kFlagOut)) standing[n++] = id;
    return n == 0 ? -1 : standing[RandomRange(0, n - 1)];
}

// Not built yet. An attack is a plain strike with the weapon and a flight a
// flight; spells, items and skills are not chosen, so those categories
// defend.
void CBattle::ChooseAction(int /*id*/, int category, FighterState& pending, int /*side*/) const
{
    pending.Argument = -1;
    pending.ActionType = category == BattleCommandAttack ? ActionAttack
                         : category == BattleCommandFlee ? ActionFlee
                         : category == BattleCommandIdle ? kIdleAction
                                                         : ActionDefend;
}

int CBattle::CommandToAction(int id, int& command, FighterState& pending, int /*side*/)
{
    // The spell and item pickers are not built yet: a spell without a slot
    // falls back to a spell-like item, an item without a slot to defending.
    if (pending.ActionType == ActionSpell && pending.Argument == -1)
        pending.Argument = FindNextItemOf(id, -1, ItemGroupSpellLike);
    if ((pending.ActionType == ActionSpell || pending.ActionType == ActionItem) && pending.Argument == -1) {
        command = BattleCommandDefend;
        pending.ActionType = ActionDefend;
    }
    if (pending.ActionType == ActionDefend) command = BattleCommandDefend;
    if (pending.ActionType == kIdleAction) command = BattleCommandIdle;

    const CItemCatalog& items = *GetGame()->m_pItems;
    ItemRecord carried{};
    if ((command == BattleCommandMagic || command == BattleCommandItem) && pending.Argument >= 0) {
        CopyParticipantItem(carried, id, pending.Argument);
        ActionTypeRecord action;
        items.GetActionType(action, carried.UseAction[0]);
        if (const int type = ActionOfScript(action.Script)) pending.ActionType = type;
    }

    int abilities[4];
    EffectiveAbilitiesOf(abilities, id);
    const int agility = abilities[2];
    ItemRecord weapon;
    WeaponOf(weapon, id, -1);
    const int strike = weapon.BattleWordC / 5 - agility * 80 / 100 + 100;
    const int special = (100 - agility * 80 / 100) * 3 / 2 + carried.BattleWordC / 5;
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
        pending.Target = id;
        d = set(BattleCommandAttack, 3, special);
    } else if (type == 29 || type == 30 || type == 31) {
        d = set(BattleCommandAttack, type == 29 ? 9 : type == 30 ? 12 : 18, special);
    } else if (type == ActionSpell) {
        ActionTypeRecord action;
        CopyParticipantItem(carried, id, pending.Argument);
        items.GetActionType(action, carried.UseAction[0]);
        d = set(0, 7, action.MPCost + 55);
    } else if (type == ActionDefend || type == ActionTurn) {
        d = set(0, -1, 100);
    } else if (type == ActionItem) {
        d = set(0, 18, 40);
    } else if (type == ActionFlee) {
        d = 110 - agility > 10 ? 220 - 2 * agility : 20;
        const int cell = FormationIndex(id);
        if (cell >= 0 && cell <= 2) d += d / 4;
        if (cell >= 6) d -= d / 2;
        pending.Target = PARTICIPANT_SCENE;
        set(BattleCommandFlee, -1, d);
    } else if (type >= 78 && type <= 84) {
        d = set(BattleCommandOrder, -1, 5);
    } else if (type == 96 || type == 97) {
        pending.Argument = -1;
        if (type == 97) QueueEvent(id, id, pending.ActionSerial, 120, 0, 0);
        d = set(BattleCommandSkill, type == 96 ? 4 : 2, strike);
    } else if (type == 98) {
        pending.Target = id;
        pending.Argument = -1;
        for (int member : Formation[GetSide(id) == 0 ? 0 : 1])
            if (member != -1) QueueEvent(member, id, pending.ActionSerial, 121, GetSide(id), 0);
        d = set(BattleCommandSkill, 2, 400);
    } else if (type == 99) {
        pending.Argument = -1;
        d = set(BattleCommandSkill, 8, 100 - agility * 80 / 100);
    } else {
        if (type != kIdleAction) {
            pending.ActionType = kIdleAction;
            pending.Argument = -1;
        }
        d = set(0, 0, 60);
    }
    return std::max(d * RandomRange(90, 110) / 100, 5);
}
