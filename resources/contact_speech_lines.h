// What adventurers say when the player approaches them: attacked on the
// spot, invited by someone they see through, and the masters offering their
// challenge. Lines by sex are indexed sex x count + n (0 men, 1 women).
#pragma once

namespace resources {

// An attacked adventurer outside the player's party: five men's retorts,
// then five women's.
extern const char* const AttackedStrangerLines[10];
// An attacked member of the player's party, betrayed: five men's, five women's.
extern const char* const AttackedPartyMemberLines[10];
// An invited adventurer who sees the kidnapper behind the invitation: three
// men's, three women's.
extern const char* const KidnapSuspicionLines[6];
// The same for one the player came to arrest.
extern const char* const ArrestSuspicionLines[6];
// The masters' challenge: master x 2 - 2 + sex.
extern const char* const MasterChallengeLines[6];

}  // namespace resources
