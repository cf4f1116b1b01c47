// The leader's shouted orders, a new target for a command that does not
// need its exact one, and the cursed sword that grows with its kills.
#include <initializer_list>

#include "base/random.h"
#include "battle/battle.h"
#include "battle/battle_ids.h"
#include "battle/battle_types.h"
#include "game/battle_fighter_state.h"
#include "game/battle_queue_entry.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/item_enums.h"
#include "game/item_record.h"
#include "game/screen.h"

namespace {

// The answers a fighter gives to an order (speech situations).
constexpr int kAnswerCharmed = 450;
constexpr int kAnswerWilling = 800;
constexpr int kAnswerNeutral = 850;
constexpr int kAnswerReluctant = 900;
constexpr int kAnswerNoSlot = 950;
constexpr int kAnswerNoSpell = 1000;

constexpr int kCursedSword = 402;

// The sword's messages by the stage it leaves, from 14 to 21.
const char* const kSwordMessages[8] = {
    "妖刀村雨刀身的光芒好像變暗淡了．．．",
    "妖刀村雨刀身的光芒開始泛出紫黑的血色了",
    "妖刀村雨的刀身漸漸變成紅黑色了．．．",
    "妖刀村雨的紅黑色愈來愈濃了",
    "妖刀村雨的刀身幾乎變成漆黑了。",
    "妖刀村雨變得愈來愈黑了",
    "妖刀村雨的刀身黑得好像會把人捲進去。",
    "妖刀村雨閃耀異樣的光芒!",
};

}  // namespace

// Returns -1 for fighters that keep no order list, such as monsters. ObeyOrder tells this apart
// from 0, which it answers as no free slot, and 1, which means the order was stored.
int CBattle::QueueOrderFor(int id, int kind, int argument)
{
    if (!IsRosterIndex(id) || !Roster) return -1;
    return Roster->QueueBattleOrder(id, kind, argument);
}

int CBattle::ObeyOrder(int id, const BattleQueueEntry& order)
{
    if (IsSceneOrGroup(id) || TestFlags(id, CondCharm)) return kAnswerCharmed;
    int answer = kAnswerNeutral;
    if (IsRosterIndex(id) && Roster) {
        const int leader = order.Other;
        // A leader outside the roster counts as affinity -1 and so gets the reluctant answer.
        // Otherwise 90 and up is willing, 60 to 89 neutral and below 60 reluctant. The affinity
        // changes only the answer; the order is followed either way.
        const int affinity = IsRosterIndex(leader) ? Roster->Record(id).Affinity[leader] : -1;
        answer = affinity >= 90 ? kAnswerWilling : affinity < 60 ? kAnswerReluctant : kAnswerNeutral;
    }
    auto prefer = [&](int field) {
        if (IsMonsterParticipant(id))
            Monsters.AdjustBattleTactics(id, field, 1);
        else if (IsRosterIndex(id) && Roster)
            Roster->AdjustBattleTactics(id, field, 1);
    };
    // Every free order slot gets the order.
    auto fill = [&](int kind) {
        // Up to four copies are stored, ending at the first that isn't accepted. Only a refusal of
        // the first copy changes the answer: with two free slots, two are stored, the third is
        // refused and the answer stays as it was.
        int stored = QueueOrderFor(id, kind, order.Step);
        if (stored == 0) answer = kAnswerNoSlot;
        for (int n = 0; n < 3 && stored == 1; ++n) stored = QueueOrderFor(id, kind, order.Step);
    };
    switch (order.Value) {
    case 78: prefer(2); break;
    case 79: prefer(3); break;
    case 80: fill(BattleCommandAttack); break;
    case 81: {
        const int target = order.Step;
        bool spell;
        // With no target, any usable magic will do. A target on the fighter's own side needs a
        // strengthening, healing or cure spell, and one on the other side an offensive spell.
        if (target == -1)
            spell = FindNextUsableOf(id, -1, true) != -1;
        else if (SideOf(target) == SideOf(id))
            spell = FindNextSpellOf(id, -1, SpellGroupStrengthening) != -1 ||
                    FindNextSpellOf(id, -1, SpellGroupHealing) != -1 || FindNextSpellOf(id, -1, SpellGroupCure) != -1;
        else
            spell = FindNextSpellOf(id, -1, SpellGroupOffensive) != -1;
        if (!spell) return kAnswerNoSpell;
        if (QueueOrderFor(id, BattleCommandMagic, target) == 0) answer = kAnswerNoSlot;
        break;
    }
    case 82: fill(BattleCommandSkill); break;
    case 83:
    case 84:
        // Fleeing replaces the current command at once, where the attack, magic and skill orders
        // are put in the order list.
        SetCommandState(id, BattleCommandFlee, -1, 0, -1, -1);
        SetWaitTicks(id, -1);
        break;
    default: break;
    }
    return answer;
}

// Returns 1 if the command got a new target and 0 if it can't be redirected. The state is changed
// only in the success case.
int CBattle::RetargetAreaCommand(int id)
{
    const FighterState* state = StateOf(id);
    if (!state) return 0;
    bool area = state->Command == BattleCommandSkill && state->ActionType == 99;
    if (!area && (state->Command == BattleCommandAttack || state->Command == BattleCommandMagic ||
                  state->Command == BattleCommandItem) && state->Argument >= 0) {
        ItemRecord item;
        CopyParticipantItem(item, id, state->Argument);
        for (int use : {29, 42, 64, 66, 69, 70, 71, 72, 76, 81, 82})
            if (item.UseAction[0] == use) area = true;
    }
    // The new target is drawn from the old target's side, so a command aimed at enemies stays
    // aimed at enemies.
    const int side = GetSide(state->Target);
    if (!area || side < 0) return 0;
    // With nobody left on that side the command is dropped like any other.
    const int target = PickRandomMember(side);
    if (target == -1) return 0;
    StateOf(id)->Target = target;
    return 1;
}

// Each attack entry in the fighter's action queue that carries this parameter gets its own draw,
// and the sword grows when it comes out 0 of 0 to 5. The local copy keeps the new stage, so two
// lucky entries raise it by two.
void CBattle::CursedSwordGrows(int id, int parameter)
{
    if (!IsRosterIndex(id) || !Roster) return;
    ItemRecord sword;
    Roster->GetWeapon(sword, id);
    if (sword.Id != kCursedSword) return;
    for (int position = 0; const BattleQueueEntry* entry = GetActionEntry(id, position); ++position) {
        if (entry->Parameter != parameter || entry->Type != ActionAttack || RandomRange(0, 5) != 0) continue;
        const int stage = sword.UseAction[0];
        // Stages 14 to 21 can grow, which also keeps the message index within 0-7. Stage 14
        // becomes 15 with the first message, 21 becomes 22 with the last, and at 22 growth stops.
        if (stage < 14 || stage > 21) continue;
        sword.UseAction[0] = stage + 1;
        int equipment[5];
        Roster->GetEquipment(equipment, id);
        // The stage was raised in a local copy, so the sword must be written back to its place in
        // the equipment to last.
        Roster->SetItemAt(id, equipment[PosWeapon], sword);
        if (id == Roster->GetPlayerIndex()) ShowMessage(kSwordMessages[stage - 14], "確定");
    }
}
