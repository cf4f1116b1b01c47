// The day's calendar of a castle town (founding days, the tournament, the
// auction letter, the arena) and the challengers who come for the masters'
// orbs the player carries.
#include "adventure/town_manager.h"
#include "adventure/town_player.h"
#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/screen.h"

using namespace towns_detail;

namespace {

// The founding day of each nation: month, day.
const int kFoundingDays[4][2] = {{6, 11}, {4, 21}, {10, 23}, {1, 16}};

// The orb ids must stay consecutive and in the order of the abilities, because FindOrbSeeker
// subtracts the first id to get an ability index.
constexpr int kFirstOrb = 261;
constexpr int kLastOrb = 263;
constexpr int kOrbEvent = 910;

}  // namespace

// EventToday limits this to one event a day. The result is 1 for a held heir trial and whatever
// the tournament or arena returns; the lottery, the letter and an orb challenge give 0 although
// they use up the day.
int CTownManager::CheckFestivals(int year, int month, int day)
{
    if (EventToday || Screen().GetMode() != ModeTown)
        return 0;
    const int town = PlayerTown();
    if (!IsTown(town))
        return 0;
    if (Town(town).Castle) {
        const int nation = Town(town).Nation;
        // The nation test comes first to keep the index within the four founding days.
        if (nation < 4 && month == kFoundingDays[nation][0] && day == kFoundingDays[nation][1]) {
            EventToday = 1;
            // An heir trial takes the place of the lottery, but only for a player staying at the
            // inn.
            if (CurrentFacility == FACILITY_INN && Roster().TryHeirTrial())
                return 1;
            RunLottery();
            return 0;
        }
        // The tournament moves round the nations yearly: year 1002 leaves 2, so nation 2 holds it.
        if (month == 8 && day == 10 && nation == year % 4) {
            EventToday = 1;
            return OpenTournament();
        }
        if (month == 12 && day == 22 && CurrentFacility == FACILITY_INN && nation < 4) {
            const CharRecord& player = Roster().Record(Player());
            // A player who falls short does not use up the day, and the checks below still run.
            if (player.TownStanding[town] > 69 && player.Alignment[nation] >= 90) {
                EventToday = 1;
                DeliverAuctionInvitation();
                return 0;
            }
        }
        // Only even years can match, and each nation has its turn every eight years: 1004 % 8 is
        // 4, which gives nation 2.
        if (month == 2 && day == 8 && nation * 2 == year % 8) {
            EventToday = 1;
            return OpenArena();
        }
    }
    // Returns before the reset below, which would wipe the challenge just set up.
    if (CurrentFacility == FACILITY_NONE && CheckOrbs(town))
        return 0;
    OrbItem = OrbSlot = OrbSeeker = -1;
    return 0;
}

// A carried orb draws a challenger with chance 1 in 64, slot by slot.
bool CTownManager::CheckOrbs(int town)
{
    const int player = Player();
    for (int slot = 0; slot < 16; ++slot) {
        const int id = Roster().Record(player).Items[slot].Id;
        // The id tests come first, so a random number is drawn only for an orb.
        if (id < kFirstOrb || id > kLastOrb || NextRandom() % 64 != 0)
            continue;
        // If an orb's draw succeeds but nobody can come for it, the search ends and later slots
        // are not tried.
        if (!FindOrbSeeker(town, id))
            return false;
        StartOrbEvent(town, slot);
        EventToday = 1;
        return true;
    }
    return false;
}

// Chooses the character in this town with the highest ability matching the orb, among the first 32
// suitable ones in roster order. On a tie the earlier one stays. OrbSeeker is set only on success.
bool CTownManager::FindOrbSeeker(int town, int orb)
{
    if (town == kFairyTown)
        return false;
    // The mask also asks about empty, dead and child, which the wanted value omits, so the
    // comparison demands that those three flags are clear.
    const int mask = CharFilterAlone | CharFilterIdle | CharFilterNoRequest | CharFilterNotClient | CharFilterNotSpecial
                     | CharFilterEmpty | CharFilterDead | CharFilterChild;
    const int wanted = CharFilterAlone | CharFilterIdle | CharFilterNoRequest | CharFilterNotClient | CharFilterNotSpecial;
    // Orb 262 gives 1, the intelligence.
    const int ability = orb - kFirstOrb;  // strength, intelligence, agility
    int seeker = -1;
    int best = 0;
    int found = 0;
    CCharRoster& roster = Roster();
    for (int i = 0; i < kRosterSize && found < 32; ++i) {
        if (!roster.IsUsed(i) || roster.Record(i).CurrentTown != town || roster.GetCategoryFlags(i, mask) != wanted)
            continue;
        ++found;
        // The first suitable character is taken even with an ability of 0.
        if (seeker < 0 || roster.Record(i).Ability[ability] > best) {
            seeker = i;
            best = roster.Record(i).Ability[ability];
        }
    }
    if (seeker < 0)
        return false;
    OrbSeeker = seeker;
    return true;
}

// The event is only posted here, so the orb's id and slot are kept in members beside the seeker
// that FindOrbSeeker stored.
void CTownManager::StartOrbEvent(int town, int slot)
{
    if (town == kFairyTown)
        return;
    OrbItem = Roster().Record(Player()).Items[slot].Id;
    OrbSlot = slot;
    Roster().PostPendingEvent(kOrbEvent, 0);
}
