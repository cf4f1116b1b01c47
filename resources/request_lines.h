// The request boards' lines: the hosts' words when a request is taken or
// given up, the inn master's plea to the carrier of a famous item, and the
// companions' opinions of a request by its type. Every line fits a field of
// kRequestLineSize code page 950 bytes, its terminating zero included.
#pragma once

namespace resources {

constexpr int kRequestLineSize = 64;

// The host's words on a taken request, by board (0 the inn, 1 the dark
// guild): pleased and trusting at the inn, curt and threatening at the guild.
extern const char* const RequestAcceptLines[2][5];
// The host's words on a request given up, by board: disappointed reproaches
// at the inn, scorn at the guild.
extern const char* const RequestGiveUpLines[2][5];

// The inn master presses a hard request on the carrier of a famous item:
// the items in the order they are asked about, each with its two lines (%s
// the item's name where a line names it).
struct HardRequestPlea {
    int item;
    const char* lines[2];
};
constexpr int kHardRequestPleas = 7;
extern const HardRequestPlea HardRequestPleas[kHardRequestPleas];

// The companions' opinions: 16 groups of request types, each with 24 lines
// indexed (opinion + 3 x sex) x 4 + variant; opinion 0 indifferent, 1
// approving, 2 disapproving; sex 0 a man, 1 a woman.
constexpr int kOpinionGroups = 16;
constexpr int kOpinionLines = 24;
extern const char* const OpinionLineTable[kOpinionGroups][kOpinionLines];
// The request types of each group (-1 where a group has one type).
extern const int OpinionGroupTypes[kOpinionGroups][2];
// A request of no group: what a man, then a woman, says.
extern const char* const OpinionLineUnknown[2];

}  // namespace resources
