// The reward a new request offers: gold by its type and its target's level,
// or now and then an item of about that value.
#include "adventure/scenario_manager.h"
#include "adventure/scenario_records.h"
#include "adventure/town_manager.h"
#include "base/random.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"

namespace {

// Prices a step by a formula for its type, then in one case out of three tries to exchange the
// gold for an item, returned as minus its id. Type and Town must be filled first, and so must the
// target, opponent, item, step number or destination that the formula reads. Anyone outside the
// roster counts as level 0, which leaves just the fixed part of the price.
int LevelOf(int index) { return IsRequestCharacter(index) ? GetGame()->m_pRoster->GetLevel(index) : 0; }

// The value of driving out monsters of the index: 1000 e + f.
int ExpulsionValue(int monster)
{
    // Monster 75 is worth 3 * 1000 + 2500 = 5500. An unlisted one keeps e at 10 but gets the
    // higher f, so it is worth 13000 against 12500 for monster 12.
    int e = 10;
    int f = 2500;
    switch (monster) {
    case 75: e = 3; break;
    case 99: e = 4; break;
    case 0: case 4: case 6: e = 5; break;
    case 1: case 3: case 7: case 8: case 30: e = 6; break;
    case 2: case 5: case 9: case 10: case 11: case 31: e = 7; break;
    case 21: case 24: e = 8; break;
    case 32: e = 9; break;
    case 12: case 19: case 72: case 73: e = 10; break;
    case 22: case 90: case 98: e = 11; break;
    case 33: case 91: e = 12; break;
    case 36: e = 13; break;
    case 13: e = 14; break;
    case 14: e = 15; break;
    case 34: e = 16; break;
    case 41: e = 28; break;
    case 42: e = 32; break;
    case 39: e = 36; break;
    case 40: e = 42; break;
    default: f = 3000; break;
    }
    return 1000 * e + f;
}

// This is added to a fixed 10000, so boss 74 brings 12000 to 13000 in all.
int SubjugationValue(int boss)
{
    switch (boss) {
    case 74: return RandomRange(2000, 3000);
    case 81: case 89: return RandomRange(4000, 5000);
    case 82: case 97: return RandomRange(3000, 4000);
    case 83: return RandomRange(1000, 2000);
    case 84: return RandomRange(0, 1000);
    case 105: return RandomRange(1800, 2600);
    default: return RandomRange(0, 500);
    }
}

}  // namespace

int CScenarioManager::ComputeReward(int i)
{
    if (CreationFailed) return 0;
    const ScenarioRecord& r = *Records[i];
    CGame& game = *GetGame();
    int amount = 0;
    switch (r.Type) {
    case ScenarioRobbery:
        amount = 600 * LevelOf(r.Target) + 2000 + RandomRange(0, 100);
        break;
    case ScenarioAssassination:
    case ScenarioAssassinationForHire:
    case ScenarioRevenge:
        amount = 1600 * LevelOf(r.Target) + 4000 + RandomRange(0, 1000);
        break;
    case ScenarioKidnapping:
    case ScenarioKidnappingForHire:
        amount = 1600 * LevelOf(r.Target) + 2000 + RandomRange(0, 1000);
        break;
    case ScenarioRescue:
        // Priced by the opponent, not by the person to be freed: level 10 gives 19000 to 20000.
        amount = 1600 * LevelOf(r.Opponent) + 3000 + RandomRange(0, 1000);
        break;
    case ScenarioExpulsion:
    case ScenarioExpulsion2:
        amount = ExpulsionValue(r.Opponent) + RandomRange(0, 1000);
        break;
    case ScenarioItemSearch:
        // A tenth of the price, rounded down: an item of 25000 gives 6500 to 7500.
        amount = game.m_pItems->GetItemPrice(r.Item) / 10 + 4000 + RandomRange(0, 1000);
        break;
    case ScenarioPersonSearch:
        amount = 800 * LevelOf(r.Target) + 2000 + RandomRange(0, 1000);
        break;
    case ScenarioSubjugation:
    case ScenarioSubjugation2:
        amount = 10000 + SubjugationValue(r.Opponent);
        break;
    case ScenarioArrest:
        // Returns before the exchange below, so the reward stays in gold.
        return 1400 * LevelOf(r.Target) + RandomRange(0, 1000);
    case ScenarioWantedNotice:
    case ScenarioWantedNotice2:
        // Grows with the step number. Step 0 at level 10 gives 12000 to 15000 plus twice
        // Destination; step 1 doubles the first part. Dividing last keeps the rounding loss below
        // one gold piece.
        return (r.Step + 1) * RandomRange(800, 1000) * LevelOf(r.Target) * 3 / 2 + 2 * r.Destination;
    case ScenarioJailbreak:
        // Priced like a rescue, by the level of the prisoner to be freed.
        amount = 1600 * LevelOf(r.Target) + 4000 + RandomRange(0, 1000);
        break;
    default:
        break;  // a journey: priced by its distance once the step is filled
    }
    // A journey arrives here with an amount of 0 and can be given an item too.
    if (RandomRange(0, 2) == 0) {
        const int item = game.m_pItems->PickItemByValue(game.m_pTowns->GetTownNation(r.Town), amount);
        // The sign tells the two kinds of reward apart: item 130 is returned as -130. If no item
        // is found, the gold stands.
        if (item != -1) return -item;
    }
    return amount;
}
