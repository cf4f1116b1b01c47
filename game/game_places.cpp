// Places of the player: the word for the place, and the command id of the
// place, by which the help is chosen.
#include "adventure/town_manager.h"
#include "game/game.h"
#include "game/screen.h"
#include "platform/cstring.h"

// Turns the player's place into a help command or a display word in two stages: the screen's mode
// decides first, and a mode without its own case falls through to the town manager's current
// facility, used as a table index.
int CGame::GetHelpCommand() const
{
    switch (Screen().GetMode()) {
    case ModeDungeon: return 33109;
    case ModeBattle: return 32865;
    case ModeOutsideTown:
    case ModeTravelling: return 32840;
    case ModeTournament: return 33119;
    case ModeArena: return 33120;
    default: break;
    }
    // Slot 0 holds the same command as the fallback; slots 7 and 8 share one.
    static const int kFacilityCommands[9] = {33113, 32831, 32832, 32833, 32834, 32835, 32837, 32838, 32838};
    const int facility = m_pTowns ? m_pTowns->CurrentFacility : 0;
    return facility >= 1 && facility <= 8 ? kFacilityCommands[facility] : 33113;
}

CString CGame::GetPlaceName() const
{
    switch (Screen().GetMode()) {
    case ModeBattle: return " 戰鬥";
    case ModeOutsideTown: return "城鎮外";
    case ModeTravelling: return "移動中";
    case ModeTournament: return "武鬥會";
    case ModeArena: return "競技場";
    default: break;
    }
    static const char* const kFacilityWords[9] = {" 廣場", " 旅館", "武器店", "道具店", " 寺院",
                                                  "訓練所", "情報站", " 自宅", " 自宅"};
    const int facility = m_pTowns ? m_pTowns->CurrentFacility : 0;
    // A facility outside 1-8 takes slot 0: 3 gives the fourth word, 9 the first.
    return kFacilityWords[facility >= 1 && facility <= 8 ? facility : 0];
}
