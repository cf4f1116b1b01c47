// A bandit gang after its battle with the party: beaten, it rests long and
// comes back a rank higher; having won, it rests a little.
#include "adventure/bandit_gangs.h"
#include "base/random.h"
#include "game/screen.h"

namespace {

const char* const kBeatenLines[4] = {
    "可惡，下次一定要得到。先暫放你那兒好了，給我記住!!",
    "還真難搞，不過那不是因為你能力強!!而是那個武器太好了!!",
    "啐，今天只好先退下了。可惡，眼看就要到手了。",
    "我們先試試你有沒有資格擁有那個武器，下次可不會手下留情了!!",
};

bool IsGang(int gang) { return gang >= 0 && gang < kGangCount; }

}  // namespace

void CBanditGangs::OnGangBeaten(int gang)
{
    if (!IsGang(gang)) return;
    ShowMessage(kBeatenLines[RandomRange(0, 3)], GangNameTable[gang]);
    BanditGangEntry& entry = Gangs[gang];
    entry.State = GangResting;
    entry.DayTimer = RandomRange(200, 219);
    entry.TargetRoad = -1;
    entry.Rank = (entry.Rank + 1) % 10;
}

void CBanditGangs::OnGangWon(int gang)
{
    if (!IsGang(gang)) return;
    BanditGangEntry& entry = Gangs[gang];
    entry.State = GangResting;
    entry.DayTimer = 15;
    entry.TargetRoad = -1;
}
