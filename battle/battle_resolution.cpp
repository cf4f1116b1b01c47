// Blows and effects turned into numbers: who protects an attacked
// character, whether a blow hits and what it takes, what a spell or an item
// does to its target, when a fighter has fallen, and poison.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <initializer_list>
#include <utility>

#include "base/random.h"
#include "battle/battle.h"
#include "battle/battle_ids.h"
#include "battle/battle_monsters.h"
#include "battle/battle_types.h"
#include "game/action_type.h"
#include "game/battle_fighter_state.h"
#include "game/battle_queue_entry.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_enums.h"
#include "game/item_record.h"

namespace {

// DeathCheck both queues this type and searches for it, so the two uses must stay equal or a
// second death could be queued.
constexpr int kDeathAction = 93;
// Caps a normal blow, the rolled strength of a spell and the damage of EffectDeath. The scene's
// damage number has three digits, so 999 is also the largest it can draw.
constexpr int kMaxShown = 999;

// Both ends belong to the range; a single type is written with First equal to Last.
struct ClassRange {
    int First, Last, Class;
};

// The ranges do not overlap, so their order does not matter. A new entry that overlapped an older
// one would lose to whichever stands first.
const ClassRange kMonsterClasses[] = {
    {1049, 1054, MClassHuman},     {1119, 1119, MClassHuman},     {1009, 1011, MClassDemon},
    {1036, 1036, MClassDemon},     {1068, 1069, MClassDemon},     {1072, 1072, MClassDemon},
    {1075, 1075, MClassDemon},     {1083, 1083, MClassDemon},     {1106, 1109, MClassDemon},
    {1012, 1014, MClassBeast},     {1015, 1018, MClassGiant},     {1046, 1046, MClassConstruct},
    {1064, 1067, MClassConstruct}, {1023, 1030, MClassSpirit},    {1048, 1048, MClassSpirit},
    {1070, 1070, MClassSpirit},    {1019, 1022, MClassUndead},    {1084, 1084, MClassUndead},
    {1091, 1091, MClassUndead},    {1098, 1098, MClassUndead},    {1034, 1035, MClassDragon},
    {1080, 1082, MClassDragon},    {1110, 1110, MClassDivine},    {1113, 1116, MClassDivine},
    {1118, 1118, MClassDivine},
};

// A type in no range, such as 1117 between the last two entries, gets MClassNone.
int ClassOfType(int type)
{
    for (const ClassRange& range : kMonsterClasses)
        if (type >= range.First && type <= range.Last) return range.Class;
    return MClassNone;
}

// The classes the bane kinds 24-29 strike harder, in kind order.
constexpr int kBaneClasses[6] = {MClassUndead, MClassBeast, MClassGiant, MClassSpirit, MClassConstruct, MClassDragon};

// Rolls 80 to 120 percent of power, rounded down: a power of 50 gives 40 to 60.
int Bonus(int power) { return RandomRange(80, 120) * power / 100; }

const CItemCatalog& Items() { return *GetGame()->m_pItems; }

}  // namespace

// --- The values resolution reads ---

int CBattle::AttackPowerOf(int id) const
{
    // Fighters live in two stores, Monsters and Roster, and these readers pick the store by id.
    // Here an id in neither reads as zero.
    if (IsMonsterParticipant(id)) return Monsters.GetAttackPower(id);
    return IsRosterIndex(id) && Roster ? Roster->GetAttackPower(id) : 0;
}

int CBattle::DefencePowerOf(int id) const
{
    if (IsMonsterParticipant(id)) {
        const MonsterSlot* slot = Monsters.Slot(id);
        return slot ? slot->DefencePower : 0;
    }
    return IsRosterIndex(id) && Roster ? Roster->GetDefencePower(id) : 0;
}

void CBattle::BaseAbilitiesOf(int out[4], int id) const
{
    // Zeroed first, so a caller that ignores a missing record still computes with defined values.
    std::fill(out, out + 4, 0);
    if (IsMonsterParticipant(id)) {
        if (const MonsterSlot* slot = Monsters.Slot(id)) std::copy(slot->Abilities, slot->Abilities + 4, out);
    } else if (IsRosterIndex(id) && Roster) {
        Roster->GetAbilities(out, id);
    }
}

void CBattle::EffectiveAbilitiesOf(int out[4], int id) const
{
    std::fill(out, out + 4, 0);
    if (IsMonsterParticipant(id))
        Monsters.GetEffectiveAbilities(out, id);
    else if (IsRosterIndex(id) && Roster)
        Roster->GetEffectiveAbilities(out, id);
}

void CBattle::WeaponOf(ItemRecord& out, int id, int slot) const
{
    // Slot -1 asks for the equipped weapon and any other value for a carried item. A slot out of
    // range falls back to bare hands.
    if (IsRosterIndex(id) && Roster) {
        if (slot == -1)
            Roster->GetWeapon(out, id);
        else if (slot >= 0 && slot < kCarriedSlots)
            Roster->GetItemAt(out, id, slot);
        else
            Items().GetItemRecord(out, kItemBareHands);
        return;
    }
    int item = -1;
    if (const MonsterSlot* monster = IsMonsterParticipant(id) ? Monsters.Slot(id) : nullptr) {
        // Monsters have no separate weapon call, so -1 means the first held item.
        const int held = slot == -1 ? 0 : slot;
        if (held >= 0 && held < 8) item = monster->HeldItems[held];
    }
    // An empty hand, a bad slot, a missing monster or an item id outside 0 to 299 all end as bare
    // hands.
    Items().GetItemRecord(out, item >= 0 && item < 300 ? item : kItemBareHands);
}

int CBattle::AlignmentBias(int id, int alignment, int amount, int favourHigh) const
{
    if (IsMonsterParticipant(id)) return Monsters.ApplyAttribute(id, alignment, amount, favourHigh);
    // Without a store the amount comes back unchanged instead of zero, so the caller's sum is not
    // wiped out.
    return IsRosterIndex(id) && Roster ? Roster->ApplyAlignmentBias(id, alignment, amount, favourHigh) : amount;
}

int CBattle::ReduceByMagicDefence(int id, int alignment, int amount) const
{
    if (IsMonsterParticipant(id)) return Monsters.ApplyMagicDefence(id, alignment, amount);
    return IsRosterIndex(id) && Roster ? Roster->ApplyMagicDefence(id, alignment, amount) : amount;
}

int CBattle::CommandOf(int id) const
{
    const FighterState* state = const_cast<CBattle*>(this)->StateOf(id);
    return state ? state->Command : BattleCommandNone;
}

// Sends event 111, with the healed fighter as its source, to the others on that side who are not
// out. Callers use it once healing has lifted HP above nine tenths of the maximum, and after the
// fixed restoring effects without that test.
void CBattle::TellSideNoHealNeeded(int id)
{
    const int side = GetSide(id) == 0 ? 0 : 1;
    for (int other : Formation[side])
        if (other != -1 && other != id && !TestFlags(other, kFlagOut)) QueueEvent(other, id, -1, 111, 0, 0);
}

// Other conditions, such as CondFloat or CondAttackUp, stay as they are.
void CBattle::CureFourConditions(int id)
{
    if (IsMonsterParticipant(id)) {
        Monsters.ClearCondition(id, CondPoison | CondParalysis | CondCharm | CondSilence);
    } else if (IsRosterIndex(id) && Roster) {
        Roster->ClearCondition(id, CondPoison | CondParalysis | CondCharm | CondSilence);
    }
}

// --- Classes and cover ---

int CBattle::IsOfMonsterClass(int id, int monsterClass) const
{
    // Negative ids must leave here, because the lookup below accepts any remaining number as a
    // type.
    if (IsSceneOrGroup(id) || id < 0) return 0;
    if (IsRosterIndex(id)) return monsterClass == MClassHuman;
    // An id that is neither a character nor a monster participant is looked up as a type number
    // itself.
    const int type = IsMonsterParticipant(id) ? GetTypeId(id) : id;
    return ClassOfType(type) == monsterClass;
}

int CBattle::CountCover(int id) const
{
    // Cells run in rows of three, row 0 nearest the enemy. Cover starts at 1 because ResolveAttack
    // divides by it, and it reaches at most 7.
    const int cell = FormationIndex(id);
    if (cell < 0 || IsSceneOrGroup(id)) return 1;
    const int32_t* cells = Formation[GetSide(id) == 0 ? 0 : 1];
    int cover = 1;
    // A neighbour in the same row adds 1 and a fighter in a row further forward adds 2. In cell 4
    // with cells 1, 3 and 5 filled, cover is 1 + 1 + 1 + 2 = 5.
    if (cell % 3 > 0 && cells[cell - 1] != -1) ++cover;
    if (cell % 3 < 2 && cells[cell + 1] != -1) ++cover;
    if (cell >= 3 && cells[cell - 3] != -1) cover += 2;
    if (cell >= 6 && cells[cell - 6] != -1) cover += 2;
    return cover;
}

// --- Protection ---

int CBattle::ChooseProtector(int attacked)
{
    // Protection is worked out for roster characters only; -1 means that nobody steps in.
    if (!IsRosterIndex(attacked) || !Roster) return -1;
    int candidates[9];
    int count = 0;
    for (int id : Formation[GetSide(attacked) == 0 ? 0 : 1])
        if (id != -1 && id != attacked) candidates[count++] = id;
    if (count == 0) return -1;
    // Ten random swaps mix the candidates, so formation order does not decide who is asked first.
    // With one candidate the swap has no effect.
    for (int n = 0; n < 10; ++n) {
        const int a = RandomRange(0, count - 1);
        const int b = RandomRange(0, count - 1);
        std::swap(candidates[a], candidates[b]);
    }
    // A fighter already defending this very target steps in without a roll. The charm test comes
    // after this, so a charmed character keeps a declared defender but gets no volunteers.
    for (int i = 0; i < count; ++i)
        if (CommandOf(candidates[i]) == BattleCommandDefend && GetTarget(candidates[i]) == attacked) return candidates[i];
    if (TestFlags(attacked, CondCharm)) return -1;
    int hp[2];
    GetHPMP(hp, attacked);
    for (int i = 0; i < count; ++i) {
        const int candidate = candidates[i];
        // The fighter in CommandActor does not volunteer, though it can still be chosen by the
        // Defend pass above.
        if (candidate == CommandActor) continue;
        int theirs[2];
        GetHPMP(theirs, candidate);
        // Volunteers come forward only if the victim has under 10 HP or under a third of their
        // own. A victim at 40 HP moves a candidate with 150 HP (40 < 50) but not one with 120 (40
        // < 40 fails).
        if (hp[0] >= 10 && !(hp[0] < theirs[0] / 3)) continue;
        int chance = 0;
        // Affinity above 50 becomes the chance. The comparison is strict, so an affinity of 70
        // gives 20 and succeeds on rolls 1 to 19. A candidate that is not a roster character stays
        // at 0 and cannot succeed.
        if (IsRosterIndex(candidate)) chance = std::max(0, Roster->Record(candidate).Affinity[attacked] - 50);
        if (RandomRange(1, 100) < chance) {
            // Volunteering costs 15 wait ticks; a fighter found by the Defend pass pays nothing.
            if (FighterState* state = StateOf(candidate)) state->WaitTicks += 15;
            return candidate;
        }
    }
    return -1;
}

// --- The physical blow ---

void CBattle::ApplyItemBlow(int& damage, int target, int attacker, const ActionTypeRecord& action,
                            int power, int& done)
{
    // The drains apply their own damage and set done, which tells ResolveAttack to stop. The other
    // effects only change the number and let the blow carry on.
    switch (action.Effect) {
    case EffectDrainHP: {
        damage = damage * power / 100;
        SetLastDamage(target, damage);
        DamageHP(target, damage);
        // Power is applied twice: a blow of 100 at power 50 takes 50 from the target and gives the
        // attacker 25. Negative damage stands for healing.
        const int heal = std::max(1, damage * power / 100);
        DamageHP(attacker, -heal);
        SetLastDamage(attacker, -heal);
        done = 1;
        break;
    }
    // The whole blow is moved from HP to MP, so the target's HP is not touched and power plays no
    // part.
    case EffectDrainMP:
        SetLastDamage(target, damage);
        DamageMP(target, damage);
        DamageMP(attacker, -damage);
        SetLastDamage(attacker, -damage);
        done = 1;
        break;
    case EffectScaled: damage = damage * power / 100; break;
    case EffectBonus: damage += Bonus(power); break;
    // The strength of the blow so far is thrown away and replaced.
    case EffectFixed: damage = Bonus(power); break;
    default: break;
    }
}

// Returns 0 for a miss or a target that cannot be struck, 1 for a hit and 2 for a critical one. In
// the entry, Other is the attacker, Value the weapon slot (-1 for the equipped one) and Step the
// slot of a second item joined to the blow, or -1. A mayMiss of zero skips the hit roll.
int CBattle::ResolveAttack(int target, const BattleQueueEntry& entry, int mayMiss)
{
    const int attacker = entry.Other;
    if (IsSceneOrGroup(target)) return 0;
    int attack = AttackPowerOf(attacker);
    int defence = DefencePowerOf(target);

    const int rowX = FormationIndex(attacker) / 3;
    const int rowT = FormationIndex(target) / 3;
    // Between sides the rows add up plus one, so row 1 against row 2 is 4 apart. Within a side
    // only the difference of rows counts.
    int distance = GetSide(attacker) != GetSide(target) ? rowX + rowT + 1 : std::abs(rowX - rowT);
    // A large body on either end brings the two one step closer, but not below 1.
    if (IsLargeShadowClass(GetShadowClass(attacker))) --distance;
    if (IsLargeShadowClass(GetShadowClass(target))) --distance;
    distance = std::max(distance, 1);

    ItemRecord weapon;
    WeaponOf(weapon, attacker, entry.Value);
    const bool sameHeight = (TestFlags(attacker, CondFloat) != 0) == (TestFlags(target, CondFloat) != 0);
    int chance = sameHeight ? 95 : 80;
    switch (weapon.Category) {
    case 1:
        chance = sameHeight ? 90 : 85;
        // Category 1 keeps 70 percent of its attack, and cover divides the other 30: cover 4 gives
        // 7 + 70 = 77 percent. The inner division drops its fraction first.
        if (sameHeight) attack = attack * (30 / CountCover(target) + 70) / 100;
        break;
    case 2:
        chance = sameHeight ? 85 : 90;
        // Category 2 suffers more from cover: at cover 4 it keeps 12 + 50 = 62 percent.
        if (sameHeight) attack = attack * (50 / CountCover(target) + 50) / 100;
        break;
    case 3: chance = sameHeight ? 90 : 95; break;
    default: break;
    }
    int abilities[4];
    BaseAbilitiesOf(abilities, attacker);
    chance += abilities[2] / 20;
    const int beyond = distance - weapon.Reach;
    // One row out of reach divides the chance by 4, two rows by 6. A chance of 95 one row too far
    // becomes 23.
    if (beyond > 0) chance /= 2 * beyond + 2;
    if (CommandOf(target) == BattleCommandDefend) defence *= 2;
    // The array is reused for the target, so the attacker's bonus has to be added before this
    // call.
    EffectiveAbilitiesOf(abilities, target);
    const int r1 = RandomRange(0, 100);
    const int r2 = RandomRange(0, 100);
    // The mean of two rolls gathers near 50, so small ability values seldom dodge. A dodge sets 0,
    // which the clamp below lifts to 5 before scaling.
    if (abilities[2] / 20 > (r1 + r2) / 2) chance = 0;
    // AttackScale is applied after the clamp and can carry the chance outside 5 to 98; at 50, a
    // chance of 98 becomes 49.
    chance = std::clamp(chance, 5, 98) * AttackScale / 100;
    if (GetActionType(target) == 97) chance /= 10;
    // The scale also works against defence: 50 doubles it. The lower bound of 1 prevents a
    // division by zero.
    defence = defence * 100 / std::max(AttackScale, 1);

    ActionTypeRecord special{};
    // An Id of -1 means no special action, and it stays so when the weapon has none.
    special.Id = -1;
    if (weapon.UseAction[0] != -1) Items().GetActionType(special, weapon.UseAction[0]);
    int power = special.Power;
    // These two effects charge the attacker for the swing. The cost is paid before the hit roll,
    // so a miss costs as much as a hit.
    if (special.Id != -1 && (special.Effect == EffectWeaponScaled || special.Effect == EffectWeaponBonus)) {
        if (special.HPCost > 0) {
            DamageHP(attacker, special.HPCost);
            SetLastDamage(attacker, special.HPCost);
            if (!TestFlags(attacker, kFlagOut)) QueueEvent(attacker, attacker, DecisionSerial, 7, 0, -1);
            // The serial moves on even when the attacker is out and no event was queued.
            ++DecisionSerial;
            // The HP cost can fell the attacker, but the blow is still resolved to the end.
            DeathCheck(attacker);
        }
        if (special.MPCost > 0) {
            int mp[2];
            GetHPMP(mp, attacker);
            // Too little MP weakens the effect instead of cancelling it: 6 MP against a cost of 10
            // turns a power of 50 into 30. MP must be read before the cost is taken.
            if (mp[1] < special.MPCost) power = mp[1] * power / special.MPCost;
            DamageMP(attacker, special.MPCost);
        }
        RefreshParticipantWindows(attacker);
    }

    if (mayMiss) {
        const int m1 = RandomRange(1, 100);
        const int m2 = RandomRange(1, 100);
        // The mean of two rolls pulls results to the middle, so chance is not a plain percentage:
        // 80 hits about 92 times in 100, and 20 only about 8.
        if ((m1 + m2) / 2 > chance) {
            SetLastDamage(target, 0);
            return 0;
        }
    }

    // Attack 100 against defence 80 gives (70 - 20) * 100 / 100 = 50, then 45 to 55 after the
    // roll.
    int damage = RandomRange(90, 110) * ((70 - defence / 4) * attack / 100) / 100;
    if (GetSide(attacker) == GetSide(target)) damage /= 5;
    if (entry.Type == 118) damage /= 3;
    if (entry.Type == 116) damage /= 2;
    // Defence of 280 or more makes the formula zero or negative, and the divisions above can round
    // down to zero.
    damage = std::max(damage, 1);

    int result = 1;
    // The strict comparison makes a CriticalChance of 10 succeed on rolls 1 to 9.
    if (RandomRange(1, 100) < weapon.CriticalChance) {
        damage *= 2;
        result = 2;
    }

    if (special.Id != -1) {
        switch (special.Effect) {
        case EffectPoison:
        case EffectParalysis:
            // The condition is bought with half the damage.
            if (RandomRange(1, 100) <= 15) {
                damage /= 2;
                SetCondition(target, special.Effect == EffectPoison ? CondPoison : CondParalysis);
            }
            break;
        case EffectWeaponScaled: damage = damage * power / 100; break;
        case EffectWeaponBonus: damage += Bonus(power); break;
        case EffectBaneType1040:
            if (IsMonsterParticipant(target) && GetTypeId(target) == 1040) damage += Bonus(power);
            break;
        default:
            // The effect number indexes kBaneClasses, so the bane kinds must stay consecutive and
            // in that array's order.
            if (special.Effect >= EffectBaneUndead && special.Effect <= EffectBaneDragon &&
                IsOfMonsterClass(target, kBaneClasses[special.Effect - EffectBaneUndead]))
                damage += Bonus(power);
            break;
        }
        // Drain, scaled, bonus and fixed effects of the weapon count only when its slot was named;
        // the equipped weapon skips them.
        if (entry.Value != -1) {
            int done = 0;
            ApplyItemBlow(damage, target, attacker, special, power, done);
            if (done) return result;
        }
    }

    if (entry.Step != -1) {
        ItemRecord second;
        CopyParticipantItem(second, attacker, entry.Step);
        ActionTypeRecord joined{};
        joined.Id = -1;
        if (second.Id != -1 && second.UseAction[0] != -1) Items().GetActionType(joined, second.UseAction[0]);
        if (joined.Id != -1) {
            int done = 0;
            ApplyItemBlow(damage, target, attacker, joined, joined.Power, done);
            // A drain has already dealt its damage, so the enhancements and the cap below are left
            // out.
            if (done) return result;
        }
    }

    // Each of the four enhancements counts half as much again, 10 becoming 15, and is then
    // adjusted by the target's own alignment and magic defence for that index.
    for (int k = 0; k < 4; ++k) {
        int value = weapon.Enhancement[k] * 3 / 2;
        if (value <= 0) continue;
        value = AlignmentBias(target, k, value, 0);
        damage += ReduceByMagicDefence(target, k, value);
    }

    damage = std::clamp(damage, -kMaxShown, kMaxShown);
    SetLastDamage(target, damage);
    DamageHP(target, damage);
    // A negative total heals the target, so its side may need to be told.
    if (damage < 0) {
        int hp[2], max[2];
        GetHPMP(hp, target);
        GetMaxHPMP(max, target);
        if (hp[0] > max[0] * 9 / 10) TellSideNoHealNeeded(target);
    }
    return result;
}

// --- Spells and item effects ---

int CBattle::ResolveEffectDamage(int target, int alignment, const BattleQueueEntry& entry)
{
    // Here Value is the id of an action type, not an item slot as in ResolveAttack. The result is
    // 1 if the effect took hold.
    const int caster = entry.Other;
    if (IsSceneOrGroup(target)) return 0;
    ActionTypeRecord action;
    Items().GetActionType(action, entry.Value);
    // Cleared early so that a failed effect does not leave the previous number behind.
    SetLastDamage(target, 0);
    if (action.Id == -1) return 0;
    const int power = action.Power;

    int amount = 0;
    // A scene or group as caster leaves the amount at 0; the fixed restoring effects below use
    // power directly and still work.
    if (!IsSceneOrGroup(caster)) amount = std::min(AlignmentBias(caster, alignment, power * RandomRange(80, 120) / 100, 1), kMaxShown);
    const bool large = IsLargeShadowClass(GetShadowClass(target));
    // Divine monsters resist outright, while a large body is immune in 10 rolls out of 11.
    const bool immune = IsOfMonsterClass(target, MClassDivine) || (large && RandomRange(0, 10) != 0);
    const int divisor = TestFlags(target, CondMagicDefenseUp) ? 2 : 1;
    // A high value favours the caster, in spite of the name. With a reduced amount and power both
    // 40, an effect needing half of power succeeds on 20 to 40 of a roll from 0 to 40.
    // CondMagicDefenseUp shrinks the roll to 0 to 20, leaving one result that works.
    const int resistance = RandomRange(0, ReduceByMagicDefence(target, alignment, amount) / divisor);
    SetLastDamage(target, 0);

    int hp[2], max[2];
    switch (action.Effect) {
    case EffectHealHP: {
        // Healing is biased by the target's alignment but not cut by its magic defence.
        const int heal = AlignmentBias(target, alignment, amount, 1);
        SetLastDamage(target, -heal);
        DamageHP(target, -heal);
        GetHPMP(hp, target);
        GetMaxHPMP(max, target);
        if (hp[0] > max[0] * 9 / 10) TellSideNoHealNeeded(target);
        return 1;
    }
    case EffectRestoreMP: {
        const int gain = AlignmentBias(target, alignment, amount, 1);
        DamageMP(target, -gain);
        SetLastDamage(target, -gain);
        return 1;
    }
    case EffectCure: CureFourConditions(target); return 1;
    case EffectRestoreAll:
    case EffectRestoreHP:
        // Restoring gives exactly the power, with no roll or bias, and only EffectRestoreAll
        // reaches MP.
        SetLastDamage(target, -power);
        if (action.Effect == EffectRestoreAll) DamageMP(target, -power);
        DamageHP(target, -power);
        CureFourConditions(target);
        TellSideNoHealNeeded(target);
        return 1;
    case EffectDrainHP: {
        const int m = ReduceByMagicDefence(target, alignment, amount) / divisor;
        DamageHP(target, m);
        SetLastDamage(target, m);
        // The caster gains half the damage but at least 1, even when the target lost nothing.
        const int heal = std::max(1, m / 2);
        DamageHP(caster, -heal);
        SetLastDamage(caster, -heal);
        return 1;
    }
    case EffectDrainMP: {
        const int m = ReduceByMagicDefence(target, alignment, amount) / divisor;
        DamageMP(target, m);
        SetLastDamage(target, m);
        // Unlike the HP drain, the full amount passes to the caster.
        DamageMP(caster, -m);
        SetLastDamage(caster, -m);
        return 1;
    }
    case EffectFloat:
        // Large bodies do not float, even when the immunity roll let them through.
        if (immune || large) return 0;
        // Casting on a floating target sets the condition again but reports no effect.
        if (TestFlags(target, CondFloat)) {
            SetCondition(target, CondFloat);
            return 0;
        }
        SetCondition(target, CondFloat);
        return 1;
    case EffectSilence:
        if (immune || resistance < power) return 0;
        SetCondition(target, CondSilence);
        return 1;
    // The three boosts land without an immunity or resistance test.
    case EffectAgilityUp: SetCondition(target, CondAgilityUp); return 1;
    case EffectAttackUp: SetCondition(target, CondAttackUp); return 1;
    case EffectMagicDefenceUp: SetCondition(target, CondMagicDefenseUp); return 1;
    case EffectCharm:
        if (immune || resistance < power / 2) return 0;
        SetCondition(target, CondCharm);
        for (int n = 0; n < 4; ++n) FinishCommand(target);
        return 1;
    case EffectPoison:
    case EffectParalysis:
        if (immune || resistance < power / 2) return 0;
        SetCondition(target, action.Effect == EffectPoison ? CondPoison : CondParalysis);
        return 1;
    case EffectDeath:
        if (immune) return 0;
        // Even a failed roll leaves one chance in 51.
        if (resistance < power / 2 && RandomRange(0, 50) > 0) return 0;
        // Delivered as ordinary HP damage rather than by setting a flag.
        SetLastDamage(target, kMaxShown);
        DamageHP(target, kMaxShown);
        return 1;
    case EffectExchangeHP: {
        if (immune || resistance < power / 2 || IsSceneOrGroup(caster)) return 0;
        int theirs[2], mine[2];
        // Both HP values must be read before either is written, or the second fighter would get
        // its own value back.
        GetHPMP(theirs, target);
        GetHPMP(mine, caster);
        for (const auto& [id, hpValue] : {std::pair{target, mine[0]}, std::pair{caster, theirs[0]}}) {
            int now[2];
            GetHPMP(now, id);
            if (IsMonsterParticipant(id))
                Monsters.Slot(id)->HP = hpValue;
            else if (IsRosterIndex(id) && Roster)
                Roster->SetHPMP(id, hpValue, now[1]);
            // Read back so that the number kept is the HP actually stored; the minus sign makes it
            // show as healing.
            GetHPMP(now, id);
            SetLastDamage(id, -now[0]);
        }
        return 1;
    }
    case EffectHoly:
        if (immune || !IsOfMonsterClass(target, MClassUndead) || resistance < power / 2) return 0;
        // Only the outcome is decided here; neither HP nor conditions change.
        return 1;
    default: {
        const int m = ReduceByMagicDefence(target, alignment, amount) / divisor;
        SetLastDamage(target, m);
        DamageHP(target, m);
        return 1;
    }
    }
}

// --- Death and poison ---

int CBattle::DeathCheck(int id)
{
    // Returns 1 whenever a fighter is at zero HP or below, whether or not a new death was queued.
    if (IsSceneOrGroup(id)) return 0;
    int hp[2];
    GetHPMP(hp, id);
    if (hp[0] > 0) return 0;
    if (TestFlags(id, kFlagOut)) return 1;
    // One death at a time: a second one queued behind a pending one would
    // kill a fighter that an elixir has just brought back.
    for (int position = 0; const BattleQueueEntry* action = GetActionEntry(id, position); ++position)
        if (action->Type == kDeathAction) return 1;
    // The serial is used up only if the queue took the action.
    if (QueueAction(id, id, DecisionSerial, kDeathAction, 0, -1)) ++DecisionSerial;
    return 1;
}

void CBattle::ApplyPoisonDamage(int id)
{
    if (IsSceneOrGroup(id)) return;
    int hp[2];
    GetHPMP(hp, id);
    // A fifth of the current HP but at least 5: 100 HP loses 20 and 12 HP loses 5, so poison can
    // finish off a weak fighter.
    const int damage = std::max(hp[0] / 5, 5);
    SetLastDamage(id, damage);
    DamageHP(id, damage);
}
