// A fighter's own decision: whether it can act at all, and in which broad
// way (attack, magic, item, flight), with the noise that makes a hurt, drained
// or dull fighter erratic; and the side statistics and member pickers the
// decision reads.
#include <algorithm>
#include <cstring>
#include <initializer_list>
#include <iterator>

#include "base/random.h"
#include "battle/battle.h"
#include "battle/battle_ids.h"
#include "battle/battle_monsters.h"
#include "battle/battle_types.h"
#include "game/battle_fighter_state.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/item_record.h"
#include "game/screen.h"

namespace {

// Picks one fighter's next order and stores it. DecideCommand works on a copy of the fighter's
// state: conditions and flags may force an order, a missing target is chosen,
// ChooseCommandCategory then settles the broad kind if it is still open, and CommandToAction gives
// the wait. The category comes from scores built on class, tactics, usable magic and items and the
// target's condition, blurred by random amounts whose size GetDecisionNoise sets. The side totals
// and pickers walk Formation, where -1 marks an empty cell. The lookups serve monsters and roster
// characters alike by testing which kind the id is.
constexpr int kIdleAction = 106;
constexpr int kWantedBit = 0x2000;
constexpr int kStateBits = 0xFF00;

// The weights of attack, magic and item by class (warrior, magic, priest, thief).
constexpr int kClassWeights[4][3] = {{90, 65, 70}, {65, 90, 80}, {80, 80, 80}, {80, 70, 80}};

// Rejects -1 (no target) as well as scene and group ids, so that side, flag and HP lookups are
// made only for a single fighter.
bool IsFighterId(int id) { return id != -1 && !IsSceneOrGroup(id); }

}  // namespace

// --- Side statistics and pickers ---

int CBattle::SideCount(int side) const { return side == 0 ? Side0Count : Side1Count; }

int CBattle::SideAttackTotal(int side) const
{
    int total = 0;
    for (int id : Formation[side & 1])
        if (id != -1) total += AttackPowerOf(id);
    return total;
}

int CBattle::SideAttackAverage(int side) const
{
    // SideCount takes any nonzero side as side 1, while the formation lookup uses the lowest bit;
    // masking here keeps count and total on the same side.
    const int count = SideCount(side & 1);
    const int total = SideAttackTotal(side);
    // An empty side returns its total undivided, which avoids a division by zero.
    return count != 0 ? total / count : total;
}

// Adds up a pair of values over one side. The caller passes the member function that fills the
// pair, HP first and MP second, so current values and maxima share this loop.
void CBattle::SideSums(int out[2], int side, void (CBattle::*values)(int[2], int) const) const
{
    out[0] = out[1] = 0;
    for (int id : Formation[side & 1]) {
        if (id == -1) continue;
        int pair[2];
        (this->*values)(pair, id);
        out[0] += pair[0];
        out[1] += pair[1];
    }
}

void CBattle::SideHPMPTotal(int out[2], int side) const { SideSums(out, side, &CBattle::GetHPMP); }

void CBattle::SideMaxHPMPTotal(int out[2], int side) const { SideSums(out, side, &CBattle::GetMaxHPMP); }

void CBattle::SideHPMPAverage(int out[2], int side) const
{
    SideHPMPTotal(out, side);
    DivideByCount(out, side);
}

void CBattle::SideMaxHPMPAverage(int out[2], int side) const
{
    SideMaxHPMPTotal(out, side);
    DivideByCount(out, side);
}

// Turns totals into averages in place, rounding down: 100 HP over 3 members gives 33. With no
// members the totals are left as they are.
void CBattle::DivideByCount(int out[2], int side) const
{
    if (const int count = SideCount(side & 1)) {
        out[0] /= count;
        out[1] /= count;
    }
}

int CBattle::PickRandomMember(int side) const
{
    // Occupied cells are packed together first so that each member is equally likely wherever the
    // gaps are; the array must have room for a full formation row.
    int members[9];
    int n = 0;
    for (int id : Formation[side & 1])
        if (id != -1) members[n++] = id;
    return n == 0 ? -1 : members[RandomRange(0, n - 1)];
}

int CBattle::FindHealthiestMember(int side) const
{
    int best = -1;
    int bestHP = 0;
    for (int id : Formation[side & 1]) {
        if (id == -1) continue;
        int hpmp[2];
        GetHPMP(hpmp, id);
        // The strict comparison keeps the earlier member on a tie and never picks one with 0 HP,
        // so a side with nobody above 0 gives -1.
        if (hpmp[0] > bestHP) {
            best = id;
            bestHP = hpmp[0];
        }
    }
    return best;
}

// --- What a fighter is ---

void CBattle::ClassesOf(int out[2], int id) const
{
    // 4 stands for no class. It lies just past the rows of kClassWeights, and
    // ChooseCommandCategory skips it.
    out[0] = out[1] = 4;
    if (IsMonsterParticipant(id)) {
        if (const MonsterSlot* slot = Monsters.Slot(id)) {
            out[0] = slot->FirstClass;
            out[1] = slot->SecondClass;
        }
    } else if (IsRosterIndex(id) && Roster) {
        out[0] = Roster->Record(id).FirstClass;
        out[1] = Roster->Record(id).SecondClass;
    }
}

void CBattle::AlignmentOf(int out[4], int id) const
{
    std::memset(out, 0, 4 * sizeof(int));
    if (IsMonsterParticipant(id)) {
        if (const MonsterSlot* slot = Monsters.Slot(id)) std::memcpy(out, slot->Alignment, 4 * sizeof(int));
    } else if (IsRosterIndex(id) && Roster) {
        std::memcpy(out, Roster->Record(id).Alignment, 4 * sizeof(int));
    }
}

int CBattle::TacticsFieldOf(int id, int field) const
{
    if (IsRosterIndex(id) && Roster) return Roster->GetTacticsField(id, field);
    const MonsterSlot* slot = IsMonsterParticipant(id) ? Monsters.Slot(id) : nullptr;
    return slot ? TacticsField(slot->Tactics, field) : 0;
}

int CBattle::FindNextUsableOf(int id, int after, bool magic) const
{
    if (IsMonsterParticipant(id))
        return magic ? Monsters.FindNextUsableMagic(id, after) : Monsters.FindNextUsableItem(id, after);
    if (!IsRosterIndex(id) || !Roster) return -1;
    return magic ? Roster->FindNextUsableMagic(id, after) : Roster->FindNextUsableItem(id, after);
}

// Returns the next slot after the given one whose item or spell belongs to the group, or -1. Start
// with -1 and pass the last result back in to continue.
int CBattle::FindNextOfGroup(int id, int after, int group) const
{
    struct Group {
        bool Magic;
        std::initializer_list<int> UseActions;
    };
    // The group number is the index into this table, so the rows must stay in the order of the
    // spell and item group constants. The flag says whether to walk magic or items; the numbers
    // are the use actions that belong.
    static const Group kGroups[] = {
        {true, {41, 59, 60, 63, 65, 66, 67, 69, 70, 71, 72, 79, 85, 87, 88, 90}},
        {false, {41, 56, 57}},
        {true, {75, 76, 82, 85, 87, 90}},
        {false, {25, 28, 29}},
        {true, {77}},
        {false, {27, 28}},
        {true, {61, 62, 78, 81}},
        {true, {86}},
        {false, {26, 28}},
        {false, {37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 51, 52, 53, 54, 55, 92, 95, 96, 97, 98, 99, 100, 104}},
    };
    if (group < 0 || group >= static_cast<int>(std::size(kGroups))) return -1;
    const Group& g = kGroups[group];
    for (int slot = FindNextUsableOf(id, after, g.Magic); slot != -1; slot = FindNextUsableOf(id, slot, g.Magic)) {
        ItemRecord item;
        CopyParticipantItem(item, id, slot);
        // Only the first use action decides the group.
        const int use = item.UseAction[0];
        if (std::find(g.UseActions.begin(), g.UseActions.end(), use) == g.UseActions.end()) continue;
        // The line strike is an attack item only while a line is free.
        if (group == ItemGroupAttack && use == 98 && !AnyTargetInLine(id)) continue;
        return slot;
    }
    return -1;
}

int CBattle::FindNextSpellOf(int id, int after, int group) const { return FindNextOfGroup(id, after, group); }

int CBattle::FindNextItemOf(int id, int after, int group) const { return FindNextOfGroup(id, after, group); }

// --- The decision ---

int CBattle::GetDecisionNoise(int id) const
{
    // Ids 0 to 3 skip the formula and get the smallest noise.
    if (id >= 0 && id <= 3) return 1;
    int abilities[4];
    EffectiveAbilitiesOf(abilities, id);
    int hpmp[2];
    int maxima[2];
    GetHPMP(hpmp, id);
    GetMaxHPMP(maxima, id);
    // Runs from 0 at full HP to 20 at none, and a fighter without a maximum counts as half
    // drained. With 30 of 100 HP, full MP and a second ability of 50, the noise is 20 - 10 + 14 +
    // 0 = 24.
    const int h = maxima[0] == 0 ? 10 : 20 - 20 * hpmp[0] / maxima[0];
    const int m = maxima[1] == 0 ? 10 : 20 - 20 * hpmp[1] / maxima[1];
    return std::clamp(20 - abilities[1] / 5 + h + m, 1, 60);
}

// Scores attack, magic and item in two stages: a[] holds what the fighter leans towards, b[] what
// makes sense against this target. Both use the order attack, magic, item.
int CBattle::ChooseCommandCategory(int id, const FighterState& pending) const
{
    const int target = pending.Target;
    if (!IsFighterId(target)) return BattleCommandIdle;
    const int noise = GetDecisionNoise(id);
    // Each call draws afresh, so every score gets its own error between 0 and the noise.
    auto r = [noise] { return RandomRange(0, noise); };

    int a[3] = {0, 0, 0};
    int classes[2];
    ClassesOf(classes, id);
    for (int c = 0; c < 2; ++c) {
        if (classes[c] < 0 || classes[c] >= 4) continue;
        // The second class counts half. Classes 0 and 3 give attack 90 + 80 / 2 = 130 before
        // noise.
        for (int k = 0; k < 3; ++k) a[k] += c == 0 ? kClassWeights[classes[c]][k] - r() : (kClassWeights[classes[c]][k] - r()) / 2;
    }

    const bool offensiveSpell = FindNextSpellOf(id, -1, SpellGroupOffensive) != -1;
    if (TacticsFieldOf(id, 2)) a[0] += 60 - r();
    if (TacticsFieldOf(id, 3)) a[1] += 60 - r();
    if (TacticsFieldOf(id, 1) == 7) {
        if ((classes[0] == 1 || classes[0] == 2) && offensiveSpell)
            a[1] += 60 - r();
        else if (classes[0] >= 0 && classes[0] <= 3)
            a[0] += 60 - r();
    }

    int side = GetSide(id);
    // A charmed fighter judges friend and foe from the other side and gives up magic.
    if (TestFlags(id, CondCharm)) {
        side = 1 - side;
        a[1] = 0;
    }
    const bool spellLikeItem = FindNextItemOf(id, -1, ItemGroupSpellLike) != -1;
    // An item that works like a spell keeps the magic score alive even without a usable spell.
    if (FindNextUsableOf(id, -1, true) == -1 && !spellLikeItem) a[1] = 0;
    if (FindNextUsableOf(id, -1, false) == -1) a[2] = 0;

    int b[3] = {0, 0, 0};
    // A target on the fighter's own side calls for help rather than harm, so each kind of aid the
    // fighter can give adds its leaning again.
    if (GetSide(target) == side) {
        if (TestFlags(target, CondParalysis | CondPoison | CondSilence | CondCharm)) {
            if (FindNextSpellOf(id, -1, SpellGroupCure) != -1) b[1] += a[1];
            if (FindNextItemOf(id, -1, ItemGroupCure) != -1) b[2] += a[2];
        }
        int hpmp[2];
        int maxima[2];
        GetHPMP(hpmp, target);
        GetMaxHPMP(maxima, target);
        if (hpmp[0] < maxima[0] / 2) {
            if (FindNextSpellOf(id, -1, SpellGroupHealing) != -1) b[1] += a[1];
            if (FindNextItemOf(id, -1, ItemGroupHP) != -1) b[2] += a[2];
        }
        if (FindNextSpellOf(id, -1, SpellGroupMP) != -1) b[1] += a[1];
        if (FindNextItemOf(id, -1, ItemGroupMP) != -1) b[2] += a[2];
        if (FindNextSpellOf(id, -1, SpellGroupStrengthening) != -1) b[1] += a[1] / 2;
        // A rare confused blow at a friend: noise 1 never passes, noise 60 passes 59 times in 200.
        if (RandomRange(1, 200) < noise) b[0] += 100 - r();
    } else {
        b[0] += a[0];
        if (offensiveSpell || spellLikeItem) b[1] += a[1];
        int own[2];
        int other[2];
        GetHPMP(own, id);
        GetHPMP(other, target);
        // Attack counts twice against a target whose defence is below the fighter's attack and
        // whose HP is under half the fighter's own.
        if (DefencePowerOf(target) < AttackPowerOf(id) && other[0] < own[0] / 2) b[0] += a[0];
    }

    const int level = TacticsFieldOf(id, 0);
    int willingness = level / 2;
    if (id == CommandActor) {
        willingness = 0;
    } else if (IsRosterIndex(id) && Roster) {
        const int leader = Roster->Record(id).PartyLink;
        // Affinity to the linked leader lowers the wish to flee: level 6 with affinity 50 gives 6
        // - 200 / 100 = 4.
        if (leader >= 0 && leader < 256) willingness = level - 4 * Roster->Record(id).Affinity[leader] / 100;
    }
    int ownHP[2];
    int enemyHP[2];
    SideHPMPTotal(ownHP, side);
    SideHPMPTotal(enemyHP, 1 - side);
    // Flight needs more than double the HP on the other side. A willingness of 4 then passes on
    // rolls 1 to 3 of 8, and 0 never passes.
    if (enemyHP[0] > 2 * ownHP[0] && RandomRange(1, 8) < willingness) return BattleCommandFlee;

    // Ties go to item first, then magic, then attack.
    if (b[2] >= b[1] && b[2] >= b[0]) return BattleCommandItem;
    if (b[1] >= b[0]) return BattleCommandMagic;
    return BattleCommandAttack;
}

void CBattle::DecideCommand(int id)
{
    FighterState* state = StateOf(id);
    if (!state) return;
    // The choices are made on a copy, and the order is stored through SetCommandState once it is
    // complete.
    FighterState pending = *state;
    pending.Extra = 0;
    int side = GetSide(id);
    if (TestFlags(id, CondCharm)) side = 1 - side;

    if (TestFlags(id, CondParalysis)) {
        pending.Command = BattleCommandIdle;
        pending.Target = PARTICIPANT_SCENE;
        pending.ActionType = kIdleAction;
    }
    if (!(Roster && id == Roster->GetPlayerIndex()) && FlagWord(id)) {
        const int flags = *FlagWord(id);
        // Any bit of 0xFF00 other than 0x2000 forces defence, unless 0x2000 is set too or the
        // fighter is already fleeing. The player's own character is exempt.
        if (!(flags & kWantedBit) && (flags & kStateBits & ~kWantedBit) && pending.Command != BattleCommandFlee) {
            pending.Command = BattleCommandDefend;
            pending.Target = PARTICIPANT_SCENE;
            pending.ActionType = ActionDefend;
        }
    }
    // An order against a fighter who is out is dropped whole, so that target, command and action
    // are chosen again below.
    if (IsFighterId(pending.Target) && TestFlags(pending.Target, kFlagOut)) {
        pending.Command = BattleCommandNone;
        pending.Target = -1;
        pending.ActionType = 0;
    }
    if (pending.Command == BattleCommandNone) pending.ActionType = 0;

    bool choose = true;
    if (pending.Target == -1) {
        pending.Target = ChooseTarget(id, pending, side);
        if (pending.Target == -1) {
            pending.Command = BattleCommandIdle;
            pending.ActionType = kIdleAction;
            choose = false;
        }
    }
    // An action type of 0 means the action is still open. A command that was already given is
    // kept, and only its action is chosen.
    if (choose && pending.ActionType == 0) {
        if (pending.Command == BattleCommandNone) pending.Command = ChooseCommandCategory(id, pending);
        ChooseAction(id, pending.Command, pending, side);
    }
    const int wait = CommandToAction(id, pending.Command, pending, side);
    NotePlannedItem(id, pending.Argument);
    SetCommandState(id, pending.Command, pending.Target, pending.ActionType, pending.Argument, pending.Extra);
    state->WaitTicks = wait;
    if (GetSide(id) == 0) Screen().RefreshWindows(UPDATE_STATE);
}
