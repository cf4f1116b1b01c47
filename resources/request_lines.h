// The request boards' lines: the hosts' words when a request is taken or
// given up, the inn master's plea to the carrier of a famous item, and the
// companions' opinions of a request by its type. Every line is a fixed
// field of code page 950 bytes, its terminating zero included.
#pragma once

namespace resources {

constexpr int kRequestLineSize = 64;

// The host's words on a taken request, by board (0 the inn, 1 the dark
// guild): pleased and trusting at the inn, curt and threatening at the guild.
extern const char RequestAcceptLines[2][5][kRequestLineSize];
// The host's words on a request given up, by board: disappointed reproaches
// at the inn, scorn at the guild.
extern const char RequestGiveUpLines[2][5][kRequestLineSize];

// The inn master presses a hard request on the carrier of a famous item:
// the items in the order they are asked about, each with its two lines (%s
// the item's name where a line names it).
struct HardRequestPlea {
    int item;
    char lines[2][kRequestLineSize];
};
constexpr int kHardRequestPleas = 7;
extern const HardRequestPlea HardRequestPleas[kHardRequestPleas];

// The companions' opinions: 16 groups of request types, each with 24 lines
// indexed (opinion + 3 x sex) x 4 + variant; opinion 0 indifferent, 1
// approving, 2 disapproving; sex 0 a man, 1 a woman.
constexpr int kOpinionGroups = 16;
constexpr int kOpinionLines = 24;
extern const char OpinionLineTable[kOpinionGroups][kOpinionLines][kRequestLineSize];
// The request types of each group (-1 where a group has one type).
extern const int OpinionGroupTypes[kOpinionGroups][2];
// A request of no group: what a man, then a woman, says.
extern const char OpinionLineUnknown[2][kRequestLineSize];

}  // namespace resources
