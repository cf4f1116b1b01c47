// What no day of a living world may break in the roster: gold, hit and magic
// points within their bounds, spouses linked both ways, parties led by a
// leader and at most six strong, nobody dead in a party, and each pair of
// alignments summing to 100.
#pragma once

#include <cstdio>
#include <string>

#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"

namespace testing_support {

// The first of the roster's invariants that fails, or an empty text when
// they all hold.
inline std::string BrokenRosterInvariant(const CCharRoster& roster)
{
    char where[64];
    for (int i = 0; i < kRosterSize; ++i) {
        if (!roster.IsUsed(i))
            continue;
        std::snprintf(where, sizeof where, " of %d", i);
        const CharRecord& c = roster.Record(i);
        if (c.Gold < 0 || c.Gold > CCharRoster::kMaxGold)
            return std::string("gold") + where;
        if (c.HP < 0 || c.HP > c.MaxHP || c.MP < 0 || c.MP > c.MaxMP)
            return std::string("hit or magic points") + where;
        if (c.Spouse != -1 && (!roster.IsUsed(c.Spouse) || roster.Record(c.Spouse).Spouse != i))
            return std::string("spouse link") + where;
        const int link = c.PartyLink;
        if (link != -1 && link != kPartyLeader
            && (link < 0 || link >= kRosterSize || !roster.IsUsed(link) || roster.Record(link).PartyLink != kPartyLeader))
            return std::string("party link") + where;
        if (link == kPartyLeader && roster.CountPartyMembers(i) > 6)
            return std::string("party size") + where;
        if ((c.Flags & CharFlagDead) && link != -1)
            return std::string("dead in a party") + where;
        if (c.Alignment[AlignOrder] + c.Alignment[AlignChaos] != 100 || c.Alignment[AlignGood] + c.Alignment[AlignEvil] != 100)
            return std::string("alignment") + where;
    }
    return "";
}

}  // namespace testing_support
