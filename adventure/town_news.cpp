// The townsfolk's news list and the rumours they tell.
#include <cstring>

#include "adventure/town_manager.h"
#include "adventure/town_player.h"
#include "base/random.h"
#include "game/screen.h"
#include "platform/cstring.h"
#include "resources/town_rumours.h"

using namespace towns_detail;

// Keeps the news in parallel arrays indexed by slot, where a chance of -1 marks a free slot and
// NewsCount follows the filled ones. AddNews puts an item in the first free slot and drops it when
// its text is empty or the list is full. TellRumour reads the same slots and turns to the fixed
// rumours only when no news was told.
void CTownManager::AddNews(NewsItem item)
{
    if (item.Text.IsEmpty() || NewsCount >= kNewsSlots)
        return;
    const int slot = FindFreeNewsSlot();
    if (slot < 0)
        return;
    NewsChance[slot] = item.Chance;
    NewsMonth[slot] = item.Month;
    NewsDay[slot] = item.Day;
    NewsDuration[slot] = item.Duration;
    NewsTown[slot] = item.Town;
    std::memset(NewsText[slot], 0, kNewsTextSize);
    // The last byte stays zero from the memset, so a text cut to this length still ends.
    std::strncpy(NewsText[slot], item.Text, kNewsTextSize - 1);
    ++NewsCount;
}

int CTownManager::FindFreeNewsSlot() const
{
    for (int slot = 0; slot < kNewsSlots; ++slot) {
        if (NewsChance[slot] == -1)
            return slot;
    }
    return -1;
}

namespace {

void TellRumourRow(const resources::Rumour& row)
{
    ShowMessage(row.Text, CString("城鎮的傳言- ") + row.Speaker);
}

}  // namespace

void CTownManager::TellRumour(int always)
{
    const int town = PlayerTown();
    bool told = false;
    for (int slot = 0; slot < kNewsSlots; ++slot) {
        if (NewsChance[slot] == -1 || NewsTown[slot] == town)
            continue;
        // Every item has its own roll, so one call may show several messages.
        if (NewsChance[slot] >= RandomRange(0, 100) && NewsText[slot][0]) {
            ShowMessage(NewsText[slot], "城鎮的人");
            told = true;
        }
    }
    if (told)
        return;
    if (town == kFairyTown) {
        if (RandomRange(0, 100) < 66) {
            TellRumourRow(resources::kFairyRumours[RandomRange(0, resources::kFairyRumourCount - 1)]);
            return;
        }
    } else if (RandomRange(0, 100) < 33) {
        TellRumourRow(resources::kTownRumours[RandomRange(0, resources::kTownRumourCount - 1)]);
        return;
    }
    // A failed roll in the fairy town also ends here, with a general rumour instead of a fairy
    // one.
    if (always == 1)
        TellRumourRow(resources::kTownRumours[RandomRange(0, resources::kTownRumourCount - 1)]);
}
