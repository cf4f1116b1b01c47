// The world's daily events, the first step of every day: the clocks of the
// demons, returned monsters and tracked items, the demons' revival, the
// monsters' return, the spirits and the thieves' guild, the tracked items,
// and the countdowns of the heir trials and of the world's destroyer.
#include <cstdint>

#include "game/screen.h"
#include "game/world.h"

void CWorld::RunWorldEvents()
{
    AdvanceHistoryClocks();
    UpdateDemons();
    UpdateReturnedMonsters();
    UpdateSpirits();
    UpdateThievesGuild();
    UpdateTrackedItems();
    CountDownTrials();
    if (WorldDestroyerDays >= 0)
        --WorldDestroyerDays;
}

void CWorld::AdvanceHistoryClocks()
{
    for (int32_t& clock : DemonClock)
        clock = (clock < 0 ? 0 : clock) + 1;
    for (int32_t& clock : MonsterClock)
        clock = (clock < 0 ? 0 : clock) + 1;
    for (int i = 0; i < 5; ++i) {
        if (TrackedTimer[i] < 0)
            TrackedTimer[i] = 0;
        if (TrackedState[i] == 0)
            ++TrackedTimer[i];
    }
}

void CWorld::CountDownTrials()
{
    for (int32_t& days : HeirTrialDays) {
        if (days < 0)
            continue;
        if (--days == -1)
            ShowMessage("國王試鍊的資格被取消了。", "確定");
    }
}
