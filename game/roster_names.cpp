// Names for new adventurers and their parents, taken in list order per
// nation from round-robin counters.
#include <cstdint>

#include "game/char_roster.h"
#include "platform/cstring.h"
#include "resources/name_lists.h"

namespace {

// The counter's entry, a counter out of range (from a damaged file) starting
// the list again; the counter moves on to the next entry.
int TakeEntry(int32_t& counter, int count)
{
    const int entry = counter >= 0 && counter < count ? counter : 0;
    counter = (entry + 1) % count;
    return entry;
}

}  // namespace

void CCharRoster::NameFromLists(CString& out, int32_t counters[16], int nation, int sex)
{
    out.Empty();
    if (nation < 0 || nation >= resources::kNameListNations)
        return;  // only the four nations have names of their own
    int32_t* counter = counters + 4 * nation;
    if (sex == 1) {
        out = resources::WomenNames[nation][TakeEntry(counter[2], resources::kWomenCount)];
        return;
    }
    out = resources::MenFirstParts[nation][TakeEntry(counter[0], resources::kMenFirstCount)];
    out += resources::MenSecondParts[nation][TakeEntry(counter[1], resources::kMenSecondCount)];
}

void CCharRoster::MakeRandomName(CString& out, int nation, int sex) { NameFromLists(out, NameCounters, nation, sex); }

void CCharRoster::MakeRandomParentName(CString& out, int nation, int sex)
{
    NameFromLists(out, ParentNameCounters, nation, sex);
}
