// Whole battles that the fighters decide for themselves: a warrior, a
// mage, a priest and a thief against a pack of beasts, over 500 seeds.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <map>

#include "battle/battle.h"
#include "battle/battle_ids.h"
#include "battle/battle_monsters.h"
#include "battle/battle_types.h"
#include "game/battle_fighter_state.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/item_enums.h"
#include "game/item_record.h"
#include "tests/battle/battle_runner.h"

namespace {

using testing_support::BattleRunner;

// A monster below this HP draws every fighter's blows (the target choice
// adds the most for it).
constexpr int kNearlyDead = 40;

struct Tally {
    // The priest's decisions while an ally is below half its HP: its heals
    // and its strikes, [0] while a monster above kNearlyDead still stands,
    // [1] once every monster left is nearly dead.
    int priestHeals[2] = {0, 0};
    int priestStrikes[2] = {0, 0};
    int mageCasts = 0;
    int mageStrikes = 0;
    std::map<int, int> mageSpells;  // by use-action
    int astray = 0;                 // commands aimed at nobody standing
    int watchdog = 0;
};

void GiveSpell(CharRecord& c, int slot, int useAction, bool spell)
{
    ItemRecord& item = c.Items[slot];
    item = ItemRecord{};
    item.Id = 250;
    item.Category = spell ? CategoryMagicMedium : CategoryHealPotion;
    item.UseAction[0] = useAction;
    item.UseAction[1] = item.UseAction[2] = item.UseAction[3] = -1;
}

enum { Warrior, Mage, Priest, Thief };

// The monsters are the test's own, not the tables' (whose values follow the
// game's balance): packs of two to nine of one kind of beast, with the
// values Pin gives them.
constexpr int kPacks[][9] = {
    {1004, -1, 1004, -1, 1004, 1004, 1004, 1004, -1},
    {1004, -1, -1, -1, 1004, -1, -1, -1, -1},
    {1004, 1004, 1004, 1004, 1004, 1004, 1004, 1004, -1},
    {1004, 1004, 1004, 1004, 1004, 1004, 1004, 1004, 1004},
    {1004, 1004, 1004, 1004, 1004, 1004, -1, 1004, -1},
};

// A beast on the ground with no spells or items, sturdy enough (200 HP)
// that the mage's area spells, which kill at their end, don't win before
// anyone is hurt, and striking hard enough (20) that someone is.
void Pin(CBattle& battle, int id)
{
    MonsterSlot& m = *battle.Monsters.Slot(id);
    const int32_t alignment[4] = {40, 60, 50, 50};
    const int32_t abilities[4] = {14, 6, 8, 5};
    m.FirstClass = m.SecondClass = ClassWarrior;
    std::copy_n(alignment, 4, m.Alignment);
    std::copy_n(abilities, 4, m.Abilities);
    m.HP = m.MaxHP = 200;
    m.MP = m.MaxMP = 0;
    std::fill(std::begin(m.HeldItems), std::end(m.HeldItems), -1);
    m.AttackPower += 20 - battle.Monsters.GetAttackPower(id);  // the bare hands' own counted
    m.DefencePower = 10;
    std::fill(std::begin(m.MagicDefence), std::end(m.MagicDefence), 3);
    m.Tactics = m.RecordTactics = 0x31;  // flight level 1, second level 3
    m.KindWord = 1;
    m.BattleFlags &= ~BattleFlagFloating;
    m.State.Lift = 0;
    m.Flags &= ~CondFloat;
}

void Play(uint32_t seed, bool lawfulMage, Tally& tally)
{
    BattleRunner r(seed);
    std::array<CharRecord*, 4> party;
    // Frail enough that the mage's spells don't win before anyone is hurt.
    for (int i = 0; i < 4; ++i) {
        party[i] = &r.AddCharacter(i, i, i % 2, 60);
        party[i]->AttackPower = 40;
        party[i]->MP = party[i]->MaxMP = 200;
    }
    party[Mage]->AttackPower = 5;  // no match for the monsters with a staff
    GiveSpell(*party[Mage], 0, 59, true);
    GiveSpell(*party[Mage], 1, 69, true);
    const int32_t lawful[4] = {90, 10, 50, 50};
    const int32_t chaotic[4] = {10, 90, 50, 50};
    std::copy_n(lawfulMage ? lawful : chaotic, 4, party[Mage]->Alignment);
    GiveSpell(*party[Priest], 0, 75, true);
    GiveSpell(*party[Priest], 1, 77, true);
    GiveSpell(*party[Thief], 0, 25, false);
    r.MakeParty({0, 1, 2, 3}, {0, 4, 5, 1});
    r.battle->SetInputTime(10);
    r.keepTrace = false;
    r.Start(kPacks[seed % std::size(kPacks)]);
    CBattle& battle = *r.battle;
    for (int id : battle.Formation[1])
        if (id != -1) Pin(battle, id);

    int waits[4];
    for (int step = 0; battle.IsRunning; ++step) {
        if (step == 20000) {
            ++tally.watchdog;
            return;
        }
        for (int i = 0; i < 4; ++i) waits[i] = battle.StateOf(i)->WaitTicks;
        r.Step();
        for (int i = 0; i < 4; ++i) {
            const FighterState& s = *battle.StateOf(i);
            if (waits[i] != -1 || s.WaitTicks == -1 || battle.FormationIndex(i) == -1) continue;
            const bool nobody = s.Target == -1 ? s.ActionType != 106
                                               : s.Target != PARTICIPANT_SCENE && battle.FormationIndex(s.Target) == -1;
            tally.astray += nobody;
            const bool spell = s.ActionType == ActionSpell;
            if (i == Mage) {
                tally.mageCasts += spell;
                tally.mageStrikes += s.ActionType == ActionAttack;
                if (spell) ++tally.mageSpells[party[Mage]->Items[s.Argument].UseAction[0]];
            } else if (i == Priest) {
                bool wounded = false;
                for (int a = 0; a < 4; ++a)
                    wounded = wounded || (battle.FormationIndex(a) != -1 && party[a]->HP < party[a]->MaxHP / 2);
                if (!wounded) continue;
                bool strongFoe = false;
                for (int id : battle.Formation[1]) {
                    int hpmp[2];
                    if (id == -1 || battle.FormationIndex(id) == -1) continue;
                    battle.GetHPMP(hpmp, id);
                    strongFoe = strongFoe || hpmp[0] >= kNearlyDead;
                }
                tally.priestHeals[!strongFoe] += spell && battle.GetSide(s.Target) == 0;
                tally.priestStrikes[!strongFoe] += s.ActionType == ActionAttack;
            }
        }
    }
}

}  // namespace

TEST(AiBattleTest, AMixedPartyDecidesSensiblyOver500Seeds)
{
    Tally lawful, chaotic;
    for (uint32_t seed = 1; seed <= 500; ++seed) {
        Play(seed, true, lawful);
        Play(seed, false, chaotic);
    }
    for (const Tally* t : {&lawful, &chaotic}) {
        EXPECT_EQ(t->watchdog, 0);
        EXPECT_EQ(t->astray, 0);
        EXPECT_GT(t->mageCasts, t->mageStrikes);
        // While an ally is hurt and the monsters still stand strong, the
        // priest heals more than it strikes.
        EXPECT_GT(t->priestHeals[0], t->priestStrikes[0]);
    }
    // Beside the lawful mage's bolt it does so over the whole battle. The
    // chaotic mage's quake strikes every monster at once: by the time an
    // ally is hurt, the monsters left are as often all nearly dead, and
    // finishing one off then outweighs healing an ally not yet down to a
    // third of its HP, so that priest strikes about as often as it heals.
    EXPECT_GT(lawful.priestHeals[0] + lawful.priestHeals[1], lawful.priestStrikes[0] + lawful.priestStrikes[1]);
    EXPECT_GT(chaotic.priestStrikes[1], chaotic.priestHeals[1]);
    // The lawful mage favours the bolt (59), the chaotic one the blast (69).
    EXPECT_GT(lawful.mageSpells[59], 2 * lawful.mageSpells[69]);
    EXPECT_GT(chaotic.mageSpells[69], 2 * chaotic.mageSpells[59]);
}
