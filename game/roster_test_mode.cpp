// The hidden test mode: test bits chosen by the world's name and the player
// character's name.
#include <cstring>

#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/world.h"

// Returns 1 as soon as one bit of mask is among those the two names unlock, so a mask of several
// bits asks for any of them, not for all.
int CCharRoster::TestSpecialMode(int mask) const
{
    const int player = PlayerIndex;
    CGame* game = GetGame();
    // The index is checked here because Record(player) is read further down.
    if (player < 0 || player >= kRosterSize || !game || !game->m_pWorld) return 0;
    if (std::strcmp(game->m_pWorld->WorldName, "R8P2WOL") != 0) return 0;
    const char* name = Record(player).Name;
    auto is = [name](const char* code) { return std::strcmp(name, code) == 0; };
    int bits = 0;
    // Gives every bit but TestFlagNoDamage, so a query for that bit alone still returns 0.
    if (is("銅壺"))
        bits = ~TestFlagNoDamage;
    else if (is("GoodsScan@@@"))
        bits = TestFlagItemPicker;
    else if (is("CavernSurvey@") || is("D.MOSTEVAN!") || is("W.BRANTOL!"))
        bits = TestFlagNoDamage | TestFlagDungeonPicker | TestFlagLight;
    else if (is("FoeScanner@@@"))
        bits = TestFlagMonsterPicker;
    return (mask & bits) != 0 ? 1 : 0;
}
