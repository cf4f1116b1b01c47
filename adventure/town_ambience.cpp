// The ambient sounds of the town the player stands in.
#include <cstdint>

#include "adventure/town_manager.h"
#include "adventure/town_player.h"
#include "base/random.h"
#include "game/screen.h"

using namespace towns_detail;

namespace {

// Six effects per town 0-16; row 17 near a demon's or a monster's lair.
const int kTownAmbienceTable[18][6] = {
    {700, 701, 702, 703, 704, 705}, {700, 701, 702, 703, 704, 705}, {700, 701, 702, 703, 704, 705},
    {700, 701, 702, 703, 704, 705}, {700, 701, 702, 703, 704, 705}, {700, 701, 702, 703, 704, 705},
    {700, 710, 711, 703, 710, 711}, {700, 701, 702, 703, 704, 705}, {713, 701, 713, 703, 713, 705},
    {701, 713, 713, 703, 713, 713}, {700, 701, 702, 703, 704, 705}, {710, 711, 702, 710, 711, 705},
    {700, 701, 702, 703, 704, 705}, {700, 701, 702, 703, 704, 705}, {700, 701, 702, 703, 704, 705},
    {700, 712, 702, 712, 704, 712}, {706, 707, 708, 709, 718, 719}, {714, 714, 716, 717, 834, 841},
};

}  // namespace

// Plays one effect drawn from the six of the town's row, and nothing when the player is not in a
// town.
void CTownManager::PlayTownAmbience()
{
    const int town = PlayerTown();
    if (!IsTown(town))
        return;
    int row = town;
    const int32_t* slots = TownDungeonTable[town];
    // These are the slots where UpdateSpecialDungeons puts the lairs: 52-56 in slot 5, 58-61 in
    // slot 4. Dungeon 57 and the caves 62-64 can also take slot 5, but they leave the town its own
    // row.
    if ((slots[5] >= 52 && slots[5] <= 56) || (slots[4] >= 58 && slots[4] <= 61))
        row = 17;
    const int effect = kTownAmbienceTable[row][RandomRange(0, 5)];
    // The second value moves in steps of 50 between -2000 and 2000; a draw of -3 gives -150.
    Screen().PlayEffect(effect, RandomRange(-40, 40) * 50);
}
