// What decides whether two adventurers are family or share a party, taken
// from their records once, so that passes over every pair of slots test it
// without reaching into the records again.
#pragma once

#include <cstdint>

#include "game/char_enums.h"
#include "game/char_record.h"

struct CharTies {
    bool used;
    int32_t spouse;
    int32_t father;
    int32_t mother;
    int32_t partyLink;
};

inline CharTies TiesOf(const CharRecord& record)
{
    return {record.Id != -1, record.Spouse, record.Father, record.Mother, record.PartyLink};
}

// Spouses, parent and child, or children of one father or one mother.
inline bool AreFamily(int a, const CharTies& ta, int b, const CharTies& tb)
{
    if (ta.spouse == b || tb.spouse == a)
        return true;
    if (ta.father == b || ta.mother == b || tb.father == a || tb.mother == a)
        return true;
    return (ta.father != -1 && ta.father == tb.father) || (ta.mother != -1 && ta.mother == tb.mother);
}

// Both used, and one the other's leader or both following one leader.
inline bool AreSameParty(int a, const CharTies& ta, int b, const CharTies& tb)
{
    if (!ta.used || !tb.used || ta.partyLink == -1 || tb.partyLink == -1)
        return false;
    if (ta.partyLink == kPartyLeader && tb.partyLink == a)
        return true;
    if (tb.partyLink == kPartyLeader && ta.partyLink == b)
        return true;
    return ta.partyLink != kPartyLeader && ta.partyLink == tb.partyLink;
}
