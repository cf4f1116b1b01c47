// The rescue of a fallen player by a companion who pays for the healing, and
// getting back on one's feet.
#include <algorithm>

#include "adventure/town_manager.h"
#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/game_sounds.h"
#include "game/party_record.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/cstring.h"

namespace {

// The pending scripted event of the town guards: nobody comes.
constexpr int kGuardsEvent = 900;

constexpr int kRescueBlockingBits = CharFlagKidnapped | CharFlagToRescue | CharFlagEscorted | CharFlagArrested
    | CharFlagFugitive | CharFlagJailbreak;

// Lines by sex (0 man, 1 woman) and whether the rescuer is the spouse; the
// empty line ends a set.
const char* const kBeforeLines[2][2][3] = {
    {{"不會死的！", "一定會幫忙的．．．", ""}, {"不會死的！", "即使喪命也會幫忙的．．．", ""}},
    {{"我一定會幫你的。", "振作點．．．", ""}, {"你不要死啊．．．", "我一定會幫你的。", ""}},
};
const char* const kAfterLines[2][2][4] = {
    {{"沒問題吧？", "醒來了，太好了。", "沒有你就糟糕了。", ""},
     {"沒問題吧？", "不會讓你死第二次，我會守護著你。", "", ""}},
    {{"已經沒問題了。", "醒來了，太好了。", "沒有你的話我會寂寞的。", ""},
     {"真的活過來了嗎？", "太好了．．．。", "不要亂來，我是很需要你的。", ""}},
};

template <int N>
void Speak(const char* const (&lines)[N], const CString& speaker)
{
    for (const char* line : lines) {
        if (*line)
            ShowMessage(line, speaker);
    }
}

}  // namespace

int CCharRoster::RescueFallenPlayer()
{
    const int player = PlayerIndex;
    if (player < 0 || player >= kRosterSize)
        return -1;
    if (static_cast<long long>(Record(player).Age) + 1 >= Record(player).Lifespan || PendingEvent == kGuardsEvent)
        return -1;

    const int fee = 10000 + RandomRange(0, 1000);
    PartyRecord party;
    GetParty(party, player);
    int rescuer = -1;
    for (int i = 0; i < party.MemberCount; ++i) {
        const int member = party.Members[i];
        const CharRecord& record = Record(member);
        if ((record.Flags & (CharFlagDead | kRescueBlockingBits)) || record.Gold <= fee
            || record.Affinity[player] <= 0)
            continue;
        if (rescuer == -1 || record.Affinity[player] > Record(rescuer).Affinity[player])
            rescuer = member;
    }
    if (rescuer == -1 || RandomRange(0, 10) + 55 >= Record(rescuer).Affinity[player])
        return -1;

    CGame& game = *GetGame();
    CWorld& world = *game.m_pWorld;
    CTownManager& towns = *game.m_pTowns;
    StopGameMusic();
    PayGold(rescuer, fee);
    // The days below pass as in town (they heal the party); the frame keeps
    // the fall's menus until the rescue is over.
    const int fallenMode = Screen().GetMode();
    Screen().SetModeQuietly(ModeTown);

    // To a castle town whose nation's pass the party holds.
    int town = -1;
    const int current = Record(player).CurrentTown;
    const int nation = current >= 0 && current < kTownCount ? towns.GetTownNation(current) : -1;
    if (nation >= 0 && nation < kNationCount && world.Passes[nation])
        town = towns.FindCastleTown(nation);
    for (int n = 0; town == -1 && n < kNationCount; ++n) {
        if (world.Passes[n])
            town = towns.FindCastleTown(n);
    }
    SetCurrentTown(player, town >= 0 ? town : 0);
    for (int i = 0; i < party.MemberCount; ++i) {
        CharRecord& record = Record(party.Members[i]);
        if (!(record.Flags & CharFlagDead) && static_cast<long long>(record.Age) + 1 >= record.Lifespan)
            ++record.Lifespan;
    }

    towns.HideTownView();
    const int sex = Record(rescuer).Sex == 1 ? 1 : 0;
    const int spouse = Record(player).Spouse == rescuer ? 1 : 0;
    const CString name = GetName(rescuer);
    Speak(kBeforeLines[sex][spouse], name);
    SetFlags(player, CharFlagRecovering);
    world.AdvanceDays(RandomRange(60, 90), -1);
    RecoverFromCollapse(player);
    world.WithdrawLastFallenAdventurer();
    towns.ShowTownView(1);
    Speak(kAfterLines[sex][spouse], name);
    // A whole change to town: its menus, bars, palette and music.
    Screen().SetModeQuietly(fallenMode);
    Screen().SetMode(ModeTown);
    return rescuer;
}

void CCharRoster::RecoverFromCollapse(int index)
{
    CharRecord& record = Record(index);
    record.Flags &= ~(CharFlagDead | CharFlagRecovering);
    record.HP = std::clamp(10, 0, std::max(record.MaxHP, 0));
    record.MP = std::clamp(10, 0, std::max(record.MaxMP, 0));
}
