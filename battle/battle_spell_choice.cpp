// Which spell or item a fighter uses on its target: spells scored by the
// fighter's alignment against the situation, potions for allies in need,
// and the spell the wisdom orb casts.
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "base/random.h"
#include "battle/battle.h"
#include "battle/battle_ids.h"
#include "battle/battle_types.h"
#include "game/action_type.h"
#include "game/battle_fighter_state.h"
#include "game/char_enums.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_record.h"

namespace {

// Chooses by score: each candidate starts at 0, rules that match the situation add to it, and the
// highest total wins. ChooseSpell and ChooseOrbSpell read the same snapshot from ReadSituation,
// whose weights come from the fighter's alignment plus random noise, while ChooseItem scores only
// a few remedies. The pending target must be set beforehand, and its side decides which rules
// apply. The choosers may also rewrite the pending action or target, so callers have to read both
// again.
constexpr int kIdleAction = 106;
// The conditions that make an ally count as troubled, for spells and items alike.
constexpr int kTroubles = CondPoison | CondParalysis | CondSilence | CondCharm;

// Slot is the item slot to use, or -1 for orb spells, which come from no slot.
struct Candidate {
    int Slot;
    int UseAction;
    int Score;
};

// The use-actions the orb may cast, in the order it weighs them.
constexpr int kOrbSpells[30] = {59, 63, 62, 66, 61, 65, 60, 67, 68, 69, 73, 74, 70, 71, 72,
                                75, 77, 78, 79, 81, 76, 82, 86, 83, 84, 90, 85, 89, 87, 88};

// Adds to every candidate whose use-action is listed.
void Add(std::vector<Candidate>& list, std::initializer_list<int> uses, int amount)
{
    // Uses that are not among the candidates are ignored, so rules can name spells the fighter
    // lacks.
    for (Candidate& c : list)
        if (std::find(uses.begin(), uses.end(), c.UseAction) != uses.end()) c.Score += amount;
}

}  // namespace

// The values a spell choice weighs, read at the moment of the choice.
struct CBattle::SpellSituation {
    // In order: average HP of the own side and the enemy, total HP of both, the own side's average
    // maximum HP and average MP, total attack of both sides, and the own side's average attack.
    int hs, he, Hs, He, ms, mp, As, Ae, as;
    // The target's HP, maximum HP, MP and attack power, then the MP of the fighter who is
    // choosing.
    int t, tm, tmp, ta, pm;
    bool Ally, Self, Troubled;
    int Target;
    // Weights for order, chaos, good and evil, in that order.
    int Wo, Wc, Wg, We;
};

CBattle::SpellSituation CBattle::ReadSituation(int id, int target, int side, int noise) const
{
    SpellSituation s{};
    // Sides are 0 and 1, so side has to be one of these for the other to come out right.
    const int enemy = 1 - side;
    int pair[2];
    SideHPMPAverage(pair, side);
    s.hs = pair[0];
    s.mp = pair[1];
    SideHPMPAverage(pair, enemy);
    s.he = pair[0];
    SideHPMPTotal(pair, side);
    s.Hs = pair[0];
    SideHPMPTotal(pair, enemy);
    s.He = pair[0];
    SideMaxHPMPAverage(pair, side);
    s.ms = pair[0];
    s.As = SideAttackTotal(side);
    s.Ae = SideAttackTotal(enemy);
    s.as = SideAttackAverage(side);
    GetHPMP(pair, target);
    s.t = pair[0];
    s.tmp = pair[1];
    GetMaxHPMP(pair, target);
    s.tm = pair[0];
    s.ta = AttackPowerOf(target);
    GetHPMP(pair, id);
    s.pm = pair[1];
    s.Ally = SideOf(target) == side;
    s.Self = target == id;
    s.Target = target;
    s.Troubled = TestFlags(target, kTroubles) != 0;
    int alignment[4];
    AlignmentOf(alignment, id);
    // An alignment of 90 with noise 4 gives a weight from 18 to 22. Each weight draws its own
    // noise, so two calls in the same situation can choose differently.
    s.Wo = alignment[AlignOrder] / 5 + RandomRange(0, noise);
    s.Wc = alignment[AlignChaos] / 5 + RandomRange(0, noise);
    s.Wg = alignment[AlignGood] / 5 + RandomRange(0, noise);
    s.We = alignment[AlignEvil] / 5 + RandomRange(0, noise);
    return s;
}

// Counts the members of the given side who share a column with id, skipping empty cells.
int CBattle::LineCount(int id, int side) const
{
    int n = 0;
    for (int other : Formation[side & 1])
        if (other != -1 && InSameColumn(id, other)) ++n;
    return n;
}

// The walk ChooseItem uses; ChooseSpell passes true for the last argument instead.
int CBattle::FindNextUsableItem(int id, int after) const { return FindNextUsableOf(id, after, false); }

// Gives -1 for an unknown use-action, which is how ChooseOrbSpell drops spells it cannot cast.
int CBattle::GetActionScript(int useAction)
{
    ActionTypeRecord record;
    GetGame()->m_pItems->GetActionType(record, useAction);
    return record.Id == -1 ? -1 : record.Script;
}

// Returns an item slot, or -1 for no choice. The action becomes idle when there is no single
// target or no candidate, but is left alone when the best score is 0.
int CBattle::ChooseSpell(int id, FighterState& pending, int side) const
{
    const int target = pending.Target;
    if (target == -1 || IsSceneOrGroup(target)) {
        pending.ActionType = kIdleAction;
        return -1;
    }
    side &= 1;
    // Half the noise that ChooseOrbSpell uses, so these choices scatter less.
    const int noise = GetDecisionNoise(id) / 2;
    std::vector<Candidate> list;
    ItemRecord item;
    for (int slot = FindNextUsableOf(id, -1, true); slot != -1; slot = FindNextUsableOf(id, slot, true)) {
        CopyParticipantItem(item, id, slot);
        // Only the first use-action of an item is scored.
        list.push_back({slot, item.UseAction[0], 0});
    }
    for (int slot = FindNextItemOf(id, -1, ItemGroupSpellLike); slot != -1;
         slot = FindNextItemOf(id, slot, ItemGroupSpellLike)) {
        CopyParticipantItem(item, id, slot);
        list.push_back({slot, item.UseAction[0], 0});
    }
    if (list.empty()) {
        pending.ActionType = kIdleAction;
        return -1;
    }
    int alignment[4];
    AlignmentOf(alignment, id);
    // Use 72 gains points only for a fighter with both chaos and evil at 90 or more.
    const bool x = alignment[AlignChaos] >= 90 && alignment[AlignEvil] >= 90;
    const SpellSituation s = ReadSituation(id, target, side, noise);
    const int Wo = s.Wo, Wc = s.Wc, Wg = s.Wg, We = s.We;
    // Gives nothing for a condition the target already has, so it is not cast twice.
    auto unless = [&](int condition, int amount) { return TestFlags(s.Target, condition) ? 0 : amount; };

    if (s.Ally) {
        if (s.hs < s.ms * 2 / 3) Add(list, {41, 76, 82}, Wg);
        if (s.Troubled) Add(list, {41, 77}, Wg);
        // The two health tests add up. A target with 30 of 100 HP passes both, 30 < 33 and 30 <
        // 66, so use 75 gets Wg twice; with 50 HP it gets it once.
        if (s.t < s.tm / 3) {
            Add(list, {41}, 50);
            Add(list, {75}, Wg);
            Add(list, {76, 82}, Wg / 2);
            // These uses count here although they are aimed at the enemy: the end of the method
            // moves their target to the other side.
            if (s.Self) Add(list, {86, 87, 90}, We);
        }
        if (s.t < s.tm * 2 / 3) {
            Add(list, {41}, 50);
            Add(list, {75}, Wg);
            if (s.Self) Add(list, {86, 87, 90}, We);
        }
        Add(list, {41}, (Wo + Wc + Wg) / 3);
        Add(list, {61}, unless(CondFloat, Wo));
        Add(list, {62}, unless(CondAgilityUp, Wo));
        Add(list, {68}, unless(CondAttackUp, Wc));
        Add(list, {78, 81}, unless(CondMagicDefenseUp, Wg));
    } else {
        const int ahead = LineCount(id, 1 - side);
        const int blocking = LineCount(id, side);
        // Scores use 65 by the enemies in the fighter's column, less its own side's members there.
        // With Wo 20, two enemies and one ally, line(Wo / 2, Wo / 3) adds 10 * 2 - 6 * 1 = 14. The
        // sum can be negative.
        auto line = [&](int k, int j) { Add(list, {65}, k * ahead - j * blocking); };
        // The enemy has more than twice the average HP and over one and a half times the total
        // attack.
        if (s.he > s.hs * 2 && s.Ae > s.As * 3 / 2) {
            Add(list, {41}, 50);
            if (x) Add(list, {72}, 2 * Wc);
            Add(list, {60}, 2 * Wo);
            line(Wo / 2, Wo / 3);
        }
        // Compares totals, not averages, so numbers count as well. Both this block and the one
        // before can apply, and their points add up.
        if (s.He > s.Hs && s.Ae > s.As) {
            Add(list, {41}, Wc);
            if (x) Add(list, {72}, Wc);
            Add(list, {71}, 2 * Wc);
            Add(list, {70}, Wc);
            Add(list, {60}, 2 * Wo);
            Add(list, {66}, Wo);
            line(Wo / 2, Wo / 3);
        }
        // A target this strong also passes the weaker test further down and collects from both:
        // use 60 gets Wo here, Wo there and Wo / 2 from the base points.
        if (s.t > s.hs * 2 && s.ta > s.as) {
            Add(list, {41}, 50);
            if (x) Add(list, {72}, Wc / 2);
            Add(list, {70, 71}, Wc / 2);
            Add(list, {79}, Wg);
            if (s.tmp > s.mp) Add(list, {63}, Wo);
            Add(list, {60}, Wo);
            Add(list, {67}, unless(CondCharm, Wc));
            Add(list, {83}, unless(CondPoison, We));
            Add(list, {84}, unless(CondParalysis, We));
            Add(list, {88}, We);
        }
        if (s.t > s.hs && s.ta > s.as) {
            Add(list, {41}, 50);
            Add(list, {87}, We);
            Add(list, {79}, Wg);
            if (s.tmp > s.mp) Add(list, {63}, Wo);
            Add(list, {60}, Wo);
            Add(list, {83}, unless(CondPoison, We));
        }
        // Base points for an enemy target, given whatever the balance of strength.
        Add(list, {41}, 50);
        Add(list, {59, 66}, Wo);
        line(Wo / 4, Wo / 6);
        if (s.tmp > s.mp) Add(list, {63}, Wo / 2);
        Add(list, {60}, Wo / 2);
        Add(list, {67}, unless(CondCharm, Wc / 2));
        Add(list, {69, 73, 74}, Wc);
        Add(list, {70}, Wc / 2);
        Add(list, {71}, Wc / 3);
        if (x) Add(list, {72}, Wc / 4);
        Add(list, {79}, Wg / 3);
        Add(list, {83}, unless(CondPoison, We / 2));
        Add(list, {84}, unless(CondParalysis, We / 2));
        // Compares the target's MP with the fighter's own, where use 63 compares it with the
        // side's average.
        if (s.tmp > s.pm) Add(list, {86}, We);
        Add(list, {85, 87, 90}, We / 2);
        Add(list, {88}, We / 3);
    }

    // Only a higher score replaces the best, so the earlier candidate wins a tie.
    const Candidate* best = &list.front();
    for (const Candidate& c : list)
        if (c.Score > best->Score) best = &c;
    if (best->Score == 0) return -1;
    // Some uses do not keep the pending target: 85 to 87 go to a random enemy and 90 to the
    // healthiest one. This also turns them away from an ally or the fighter itself.
    if (best->UseAction == 85 || best->UseAction == 86 || best->UseAction == 87)
        pending.Target = PickRandomMember(1 - side);
    else if (best->UseAction == 90)
        pending.Target = FindHealthiestMember(1 - side);
    return best->Slot;
}

// Returns an item slot or -1. Scores are given only when the target is on the fighter's own side;
// against an enemy they stay 0 and the result is -1.
int CBattle::ChooseItem(int id, FighterState& pending, int side) const
{
    const int target = pending.Target;
    if (target == -1 || IsSceneOrGroup(target)) {
        pending.ActionType = kIdleAction;
        return -1;
    }
    side &= 1;
    int abilities[4];
    EffectiveAbilitiesOf(abilities, id);
    // The noise range shrinks as the ability grows: 50 gives 10, and 100 gives 0, raised to 1. At
    // most 20 is taken from a base of 22 or 25, so a matching rule never scores below 2.
    const int v = std::clamp(20 - abilities[1] / 5, 1, 20);
    std::vector<Candidate> list;
    ItemRecord item;
    for (int slot = FindNextUsableItem(id, -1); slot != -1; slot = FindNextUsableItem(id, slot)) {
        CopyParticipantItem(item, id, slot);
        list.push_back({slot, item.UseAction[0], 0});
    }
    if (list.empty()) {
        // With no usable item the fighter attacks a random enemy instead, while a missing target
        // only makes it idle.
        pending.ActionType = ActionAttack;
        pending.Target = PickRandomMember(1 - side);
        return -1;
    }
    if (SideOf(target) == side) {
        // Each addition draws its own noise.
        auto add = [&](int use, int base) {
            for (Candidate& c : list)
                if (c.UseAction == use) c.Score += base - RandomRange(0, v);
        };
        int hpmp[2];
        int maxima[2];
        GetHPMP(hpmp, target);
        GetMaxHPMP(maxima, target);
        if (TestFlags(target, kTroubles)) {
            // Use 28 is also scored for low HP and low MP, so it can overtake the others when
            // several needs meet, despite its lower base.
            add(27, 25);
            add(28, 22);
        }
        if (hpmp[0] < maxima[0] / 2) {
            add(25, 25);
            // For low HP, use 28 counts only when the fighter treats itself.
            if (target == id) add(28, 22);
        }
        if (hpmp[1] < maxima[1] / 2) {
            add(26, 25);
            add(28, 22);
        }
    }
    const Candidate* best = &list.front();
    for (const Candidate& c : list)
        if (c.Score > best->Score) best = &c;
    return best->Score == 0 ? -1 : best->Slot;
}

// Returns a use-action, not a slot. Once an enemy target and a castable spell are there, it
// returns a spell even if the scores are 0.
int CBattle::ChooseOrbSpell(int id, FighterState& pending) const
{
    const int side = SideOf(id);
    const int target = pending.Target;
    if (target == -1 || IsSceneOrGroup(target)) {
        pending.ActionType = kIdleAction;
        return -1;
    }
    const SpellSituation s = ReadSituation(id, target, side, GetDecisionNoise(id));
    const int Wo = s.Wo, Wc = s.Wc, Wg = s.Wg, We = s.We;
    auto unless = [&](int condition, int amount) { return TestFlags(s.Target, condition) ? 0 : amount; };
    std::vector<Candidate> list;
    for (int use : kOrbSpells)
        if (GetActionScript(use) != -1) list.push_back({-1, use, 0});
    // Pending is left unchanged here, unlike the case without a target.
    if (list.empty()) return -1;

    if (s.Ally) {
        if (s.hs < s.ms / 2) Add(list, {76, 82}, Wg);
        if (s.Troubled) Add(list, {77}, Wg);
        // The first threshold is half the maximum HP, where ChooseSpell uses a third. As there, a
        // target below it also passes the two-thirds test.
        if (s.t < s.tm / 2) {
            Add(list, {75}, Wg);
            Add(list, {76, 82}, Wg / 2);
            if (s.Self) Add(list, {86, 87, 90}, We);
        }
        if (s.t < s.tm * 2 / 3) {
            Add(list, {75}, Wg);
            if (s.Self) Add(list, {86, 87, 90}, We);
        }
        for (Candidate& c : list) {
            switch (c.UseAction) {
            case 61: c.Score += unless(CondFloat, Wo); break;
            case 62: c.Score += unless(CondAgilityUp, Wo); break;
            case 68: c.Score += unless(CondAttackUp, Wc); break;
            case 78:
            case 81: c.Score += unless(CondMagicDefenseUp, Wg); break;
            // Spells without a rule of their own still get half the good weight, including attack
            // spells on an ally.
            default: c.Score += Wg / 2; break;
            }
        }
        // With nothing scored, the tie rule below would take the last castable spell of the list,
        // so use 75 is returned instead.
        if (std::all_of(list.begin(), list.end(), [](const Candidate& c) { return c.Score == 0; })) return 75;
    } else {
        const int ahead = LineCount(id, 1 - side);
        if (s.he > s.hs * 2 && s.Ae > s.As * 3 / 2) {
            Add(list, {60}, 2 * Wo);
            // Only enemies in the column count; unlike in ChooseSpell, members of the own side
            // take nothing off.
            Add(list, {65}, Wo * ahead);
            Add(list, {72}, 2 * Wc);
        }
        if (s.He > s.Hs && s.Ae > s.As) {
            Add(list, {60}, 2 * Wo);
            Add(list, {65}, Wo / 2 * ahead);
            Add(list, {66}, Wo);
            Add(list, {70, 72}, Wc);
            Add(list, {71}, 2 * Wc);
        }
        if (s.t > s.hs * 2 && s.ta > s.as) {
            Add(list, {60}, Wo);
            if (s.tmp > s.mp) Add(list, {63}, Wo);
            Add(list, {67}, unless(CondCharm, Wc));
            Add(list, {70}, Wc);
            Add(list, {71, 72}, Wc / 2);
            Add(list, {79}, Wg);
            Add(list, {83}, unless(CondPoison, We));
            Add(list, {84}, unless(CondParalysis, We));
            Add(list, {88}, We);
        }
        if (s.t > s.hs && s.ta > s.as) {
            Add(list, {60}, Wo / 2);
            if (s.tmp > s.mp) Add(list, {63}, Wo);
            Add(list, {67}, unless(CondCharm, Wc / 2));
            Add(list, {70}, Wc / 2);
            Add(list, {71}, Wc / 3);
            Add(list, {79}, Wg / 2);
            Add(list, {83}, unless(CondPoison, We));
            Add(list, {84}, unless(CondParalysis, We / 2));
            Add(list, {87, 90}, We);
            Add(list, {88}, We / 2);
        }
        Add(list, {59, 66}, Wo);
        Add(list, {60}, Wo / 2);
        if (s.tmp > s.mp) Add(list, {63}, Wo / 2);
        Add(list, {67}, unless(CondCharm, Wc / 2));
        Add(list, {69}, Wc);
        Add(list, {70}, Wc / 2);
        Add(list, {71}, Wc / 3);
        Add(list, {72}, Wc / 4);
        Add(list, {79}, Wg / 3);
        Add(list, {83}, unless(CondPoison, We / 2));
        Add(list, {84}, unless(CondParalysis, We / 2));
        Add(list, {85, 87, 90}, We / 2);
        if (s.tmp > s.pm) Add(list, {86}, We);
        Add(list, {88}, We / 3);
    }

    // The later entry wins a tie.
    const Candidate* best = &list.front();
    for (const Candidate& c : list)
        if (c.Score >= best->Score) best = &c;
    // Redirects the same uses as ChooseSpell, so an ally target is replaced by an enemy.
    if (best->UseAction == 85 || best->UseAction == 86 || best->UseAction == 87)
        pending.Target = PickRandomMember(1 - side);
    else if (best->UseAction == 90)
        pending.Target = FindHealthiestMember(1 - side);
    return best->UseAction;
}
