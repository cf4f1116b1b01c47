// The target a deciding fighter turns to: every enemy weighed by what the
// fighter's classes look for, every ally by the help the fighter can give
// it, with noise, bent towards what the chosen action needs and, on the
// player's side, towards the enemies the weapon reaches.
#include <cstdlib>
#include <initializer_list>
#include <vector>

#include "base/random.h"
#include "battle/battle.h"
#include "battle/battle_ids.h"
#include "battle/battle_types.h"
#include "game/battle_fighter_state.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/item_record.h"

namespace {

constexpr int kTroubles = CondPoison | CondParalysis | CondSilence | CondCharm;

struct Scored {
    int Id;
    int Score;
};

bool In(int value, std::initializer_list<int> list)
{
    for (int v : list)
        if (v == value) return true;
    return false;
}

// The first entry with the highest score; null for an empty list.
const Scored* Best(const std::vector<Scored>& list)
{
    const Scored* best = nullptr;
    for (const Scored& entry : list)
        if (!best || entry.Score > best->Score) best = &entry;
    return best;
}

}  // namespace

// Scores both sides, bends the scores towards the chosen action and returns the best id, which may
// be an ally or the fighter itself. With no enemy standing the result is -1, even if an ally needs
// help.
int CBattle::ChooseTarget(int id, const FighterState& pending, int side) const
{
    std::vector<Scored> allies;
    std::vector<Scored> enemies;
    for (int member : Formation[side & 1])
        if (member != -1) allies.push_back({member, 0});
    for (int member : Formation[1 - (side & 1)])
        if (member != -1) enemies.push_back({member, 0});
    // Past this point the enemy list is never empty, which is why bestEnemy is used below without
    // a null test.
    if (enemies.empty()) return -1;

    const int noise = GetDecisionNoise(id);
    // Every call draws anew, so neighbouring grades overlap: with noise 20 a grade of 80 gives 60
    // to 80 and one of 70 gives 50 to 70, and the lesser candidate can win.
    auto R = [noise] { return RandomRange(0, noise); };

    int own[2];
    GetHPMP(own, id);
    const int attack = AttackPowerOf(id);
    int abilities[4];
    EffectiveAbilitiesOf(abilities, id);
    const int agility = abilities[2];
    int classes[2];
    ClassesOf(classes, id);
    int alignment[4];
    AlignmentOf(alignment, id);

    // 2. The enemies by the fighter's classes.
    for (Scored& e : enemies) {
        int hpmp[2];
        GetHPMP(hpmp, e.Id);
        const int hp = hpmp[0];
        const int defence = DefencePowerOf(e.Id);
        int theirs[4];
        AlignmentOf(theirs, e.Id);
        int evasion;
        // Fighters outside the roster have their evasion derived from agility: 50 gives 50 / 5 +
        // 10 = 20.
        if (IsRosterIndex(e.Id) && Roster) {
            evasion = Roster->GetEvasion(e.Id);
        } else {
            int their[4];
            EffectiveAbilitiesOf(their, e.Id);
            evasion = their[2] / 5 + 10;
        }
        int& s = e.Score;
        // The limits are absolute hit points, not a share of the maximum, so an enemy with a low
        // maximum gets this bonus even when unhurt.
        if (hp < 20)
            s += 80 - R();
        else if (hp < 40)
            s += 70 - R();
        // a over b over c by two thresholds, each term divided by n.
        auto tier = [&](bool first, bool second, int n) {
            // The noise is taken off before the division, which drops the remainder: 80 less a
            // draw of 5, divided by 4, adds 18.
            s += first ? (80 - R()) / n : second ? (70 - R()) / n : (65 - R()) / n;
        };
        auto byDefence = [&](int n) { s += defence < attack ? (80 - R()) / n : (70 - R()) / n; };
        // With agility 80, an evasion below 10 takes the top grade and one below 16 the middle.
        auto byEvasion = [&](int n) { tier(evasion < agility / 8, evasion < agility / 5, n); };
        switch (classes[0]) {
        case ClassWarrior:
            s += hp > own[0] ? 80 - R() : 70 - R();
            tier(defence < attack, defence < 2 * attack, 1);
            break;
        case ClassMagic:
            // The two axes are graded separately and both added. Only the size of the gap counts
            // here, so a gap of 40 takes the middle grade in either direction.
            for (int k : {AlignOrder, AlignGood}) {
                const int d = std::abs(theirs[k] - alignment[k]);
                tier(d > 50, d > 30, 1);
            }
            break;
        case ClassPriest:
            byDefence(1);
            for (int k : {AlignOrder, AlignGood}) s += std::abs(theirs[k] - alignment[k]) > 30 ? (80 - R()) / 2 : (70 - R()) / 2;
            break;
        case ClassThief:
            byDefence(1);
            byEvasion(1);
            break;
        default: break;
        }
        // The second class's alignment gaps: lawful against chaotic, good
        // against evil, whichever the fighter leans to.
        const int d1 = alignment[AlignOrder] > 50 ? alignment[AlignOrder] - theirs[AlignOrder]
                                                  : alignment[AlignChaos] - theirs[AlignChaos];
        const int d2 = alignment[AlignGood] > 50 ? alignment[AlignGood] - theirs[AlignGood]
                                                 : alignment[AlignEvil] - theirs[AlignEvil];
        switch (classes[1]) {
        case ClassWarrior: tier(defence < attack, defence < 2 * attack, 2); break;
        case ClassMagic:
            for (int d : {d1, d2}) tier(d > 50, d > 0, 4);
            break;
        case ClassPriest:
            byDefence(6);
            for (int d : {d1, d2}) tier(d > 30, d > 0, 6);
            break;
        case ClassThief:
            byDefence(4);
            byEvasion(4);
            break;
        default: break;
        }
    }

    // 3. The allies by the help the fighter can give.
    const bool cure = FindNextItemOf(id, -1, ItemGroupCure) != -1 || FindNextSpellOf(id, -1, SpellGroupCure) != -1;
    const bool heal = FindNextItemOf(id, -1, ItemGroupHP) != -1 || FindNextSpellOf(id, -1, SpellGroupHealing) != -1;
    const bool restore = FindNextItemOf(id, -1, ItemGroupMP) != -1 || FindNextSpellOf(id, -1, SpellGroupMP) != -1;
    for (Scored& l : allies) {
        int hpmp[2];
        int maxima[2];
        GetHPMP(hpmp, l.Id);
        GetMaxHPMP(maxima, l.Id);
        const int hp = hpmp[0], mp = hpmp[1], maxHP = maxima[0], maxMP = maxima[1];
        const bool troubled = TestFlags(l.Id, kTroubles) != 0;
        const bool self = l.Id == id;
        int& s = l.Score;
        // These three lines assign instead of adding, so several needs at once do not pile up; the
        // last one that applies replaces the others with a fresh draw.
        if (cure && troubled) s = 70 - R();
        if (heal && hp < maxHP / 5) s = 70 - R();
        if (restore && mp < maxMP / 5) s = 70 - R();
        // The first class counts twice, the second once (a priest's and a
        // thief's second class by their own divisors).
        for (int c = 0; c < 2; ++c) {
            const int times = c == 0 ? 2 : 1;
            switch (classes[c]) {
            case ClassWarrior:
                // A warrior's class weighs only the fighter's own wounds. With a maximum of 120
                // the urgent band lies below 20 hit points and the milder one below 30.
                if (self && heal) {
                    if (hp < maxHP / 6)
                        s += times * (90 - R());
                    else if (hp < maxHP / 4)
                        s += times * (c == 0 ? 70 - R() : 80 - R());
                }
                break;
            case ClassMagic:
                if (self && restore) {
                    // The urgent limit is a fixed 10 points. Above it, the first class reacts
                    // below a third of the maximum and the second already below half.
                    if (mp <= 10)
                        s += times * (100 - R());
                    else if (mp < (c == 0 ? maxMP / 3 : maxMP / 2))
                        s += times * (c == 0 ? 70 - R() : 90 - R());
                }
                break;
            case ClassPriest:
                // Any ally counts here, not just the fighter itself. The branches exclude each
                // other: a priest who can heal never gets to the last one, even if the ally is
                // unhurt but short of magic points.
                if (troubled && cure) {
                    s += times * (90 - R());
                } else if (heal) {
                    if (hp < maxHP / 3)
                        s += c == 0 ? 2 * (100 - R()) : (100 - R()) / 2;
                    else if (hp < maxHP / 2)
                        s += c == 0 ? 2 * (80 - R()) : (80 - R()) / 2;
                } else if (restore && mp < maxMP / 2) {
                    s += c == 0 ? 2 * (80 - R()) : (80 - R()) / 2;
                }
                break;
            case ClassThief:
                if (troubled && cure) {
                    s += times * (65 - R());
                } else if (heal) {
                    // Only the first class has this urgent band; for a second class everything
                    // below a quarter scores the same 60 less noise.
                    if (c == 0 && hp < maxHP / 6)
                        s += 2 * (70 - R());
                    else if (hp < maxHP / 4)
                        s += c == 0 ? 2 * (65 - R()) : 60 - R();
                } else if (restore && mp < maxMP / 6) {
                    s += c == 0 ? 2 * (70 - R()) : 60 - R();
                }
                break;
            default: break;
            }
        }
    }

    // 4 and 5. Tactics and noise.
    if (TacticsFieldOf(id, 2))
        for (Scored& e : enemies) e.Score += 60 - R();
    for (Scored& e : enemies) e.Score += R();
    // Allies without any need get noise too, so their scores do not all stay at 0.
    for (Scored& l : allies) l.Score += R();

    // 6. The chosen action bends the scores towards the side it is meant for.
    enum { Unchanged, Enemies, Allies } towards = Unchanged;
    const int type = pending.ActionType;
    if (type == ActionAttack || type == 96 || type == 97 || type == 99) {
        towards = Enemies;
    } else if (type == 98) {
        // Type 98 is always aimed at the fighter itself, whatever the scores say.
        return id;
    } else if (type == ActionDefend) {
        towards = Allies;
    } else if ((type == ActionSpell || type == ActionItem) && pending.Argument != -1) {
        ItemRecord item;
        CopyParticipantItem(item, id, pending.Argument);
        const int use = item.UseAction[0];
        if (type == ActionSpell) {
            // A spell whose use is in neither list leaves the scores unbent. Items differ: any use
            // not listed for enemies counts as help for allies, except 41, which bends nothing.
            if (In(use, {59, 60, 63, 65, 66, 67, 69, 70, 71, 72, 73, 74, 79, 83, 84, 85, 86, 87, 88, 89, 90}))
                towards = Enemies;
            else if (In(use, {61, 62, 64, 68, 75, 76, 77, 78, 81, 82}))
                towards = Allies;
        } else if (In(use, {37, 38, 39, 40, 42, 54, 55, 56, 57, 92, 95, 96, 97, 98, 99, 100, 104})) {
            towards = Enemies;
        } else if (use != 41) {
            towards = Allies;
        }
    }
    if (towards != Unchanged) {
        std::vector<Scored>& favoured = towards == Enemies ? enemies : allies;
        std::vector<Scored>& other = towards == Enemies ? allies : enemies;
        for (Scored& entry : favoured) entry.Score += 60 - R();
        // The other side is set to 0 but stays in the running, so it can still win when the
        // favoured scores are not above 0.
        for (Scored& entry : other) entry.Score = 0;
    }

    // 7. An ally that needs help more than any enemy draws the fighter.
    const Scored* bestEnemy = Best(enemies);
    const Scored* bestAlly = Best(allies);
    // A tie goes to the enemy.
    if (bestAlly && bestAlly->Score > bestEnemy->Score) return bestAlly->Id;

    // 8 and 9. The player's side reaches for the enemies its weapon reaches.
    if (GetSide(id) != 0 || TestFlags(id, CondCharm)) return bestEnemy->Id;
    ItemRecord weapon;
    WeaponOf(weapon, id, -1);
    const int row = FormationIndex(id) / 3;
    bool reached = false;
    for (Scored& e : enemies) {
        // The distance is both row numbers plus one, row 0 being the front. From row 1 to an enemy
        // in row 1 it is 3, so the weapon needs a reach of at least 3.
        if (FormationIndex(e.Id) / 3 + row + 1 > weapon.Reach) continue;
        // Reach is a bonus, not a filter: an enemy out of reach still wins if it leads by more
        // than 60. The scores change here, so the best enemy has to be looked up again at the end.
        e.Score += 60;
        reached = true;
    }
    if (!reached) return PickFrontRowTarget(bestEnemy->Id);
    return Best(enemies)->Id;
}

// Picks with equal odds among the occupied cells 0-2 of side 1, the side facing the fighters that
// get this far in ChooseTarget. When that row is empty the fallback, there the best-scored enemy,
// is returned.
int CBattle::PickFrontRowTarget(int fallback) const
{
    int front[3];
    int n = 0;
    for (int cell = 0; cell < 3; ++cell)
        if (Formation[1][cell] != -1) front[n++] = Formation[1][cell];
    return n == 0 ? fallback : front[RandomRange(0, n - 1)];
}
