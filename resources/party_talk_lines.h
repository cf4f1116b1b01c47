// What the player's followers say in the party talk. Men are sex 0, women
// sex 1; r is a draw of 0-3 and the affinity level 0-3 (60 or less, 61-80,
// 81-90, above 90).
#pragma once

namespace resources {

// About the leader: sex x 16 + level x 4 + r. The spouse's table when the
// speaker's spouse is the player, the child's when the player is its father
// or mother, else the others'.
extern const char* const LeaderLinesOther[32];
extern const char* const LeaderLinesSpouse[32];
extern const char* const LeaderLinesChild[32];
// Refusals at level 0: the birthplace, and the hints and small talk; sex x
// 4 + r. The fourth of each sex is the silent answer.
extern const char* const BirthplaceRefusals[8];
extern const char* const TalkRefusals[8];
// The birthplace by home town 0-16: sex x 17 + town, one "%s" for the
// town's name.
extern const char* const BirthplaceLines[34];
// What the speaker looks for in a partner: sex x 32 + preference x 4 + r.
extern const char* const PreferenceLines[64];
// Small talk, row k of both tables on one subject.
extern const char* const ChatLinesMale[14];
extern const char* const ChatLinesFemale[14];

// Advice on requests, open from a minimum level; sorted by it and ended by
// a row whose minimum level is -1.
struct RequestHint {
    int minimumLevel;
    const char* men;
    const char* women;
};
extern const RequestHint RequestHints[24];

}  // namespace resources
