// The daily expiry of the news: an item lasts its days from its start date,
// counted in the 365-day year, across the end of a month and of the year. An
// item may be told up to a month before it starts (the world announces some
// two weeks ahead); it runs out only once its days from the start are over.
#include "adventure/town_manager.h"
#include "game/world.h"

namespace {

// The day of the 365-day year, 0-364; out-of-range dates are brought in.
int DayOfYear(int month, int day)
{
    if (month < 1 || month > 12)
        month = 1;
    int days = 0;
    for (int m = 1; m < month; ++m)
        days += CWorld::DaysPerMonth[m - 1];
    return days + day - 1;
}

constexpr int kLeadDays = 31;

}  // namespace

void CTownManager::ExpireNews(int month, int day)
{
    if (NewsCount == 0)
        return;
    const int today = DayOfYear(month, day);
    for (int slot = 0; slot < kNewsSlots; ++slot) {
        if (NewsChance[slot] == -1)
            continue;
        // Days since the item began, within one year's wrap.
        const int elapsed = ((today - DayOfYear(NewsMonth[slot], NewsDay[slot])) % 365 + 365) % 365;
        if (elapsed < NewsDuration[slot] || elapsed > 365 - kLeadDays)
            continue;
        NewsChance[slot] = -1;
        NewsText[slot][0] = 0;
        --NewsCount;
    }
}
