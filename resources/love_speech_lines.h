// The lines of love and marriage. Lines by sex are indexed [sex] (0 men,
// 1 women) after any reason; each line fits a field of 128 bytes with its
// zero.
#pragma once

namespace resources {

// The partner accepts the player's proposal.
extern const char* const ProposalAcceptLines[2][21];
// The partner's answer when the player calls off the wedding it had asked
// for.
extern const char* const WeddingRefusedLines[2][20];
// An adventurer proposes to the player.
extern const char* const ProposalToPlayerLines[2][5];
// The adventurer's answer when the player declines its proposal.
extern const char* const ProposalDeclinedLines[2][5];
// A suitor of the player's own sex declares its love.
extern const char* const LoveConfessionLines[2][5];
// The suitor's answer when the player accepts.
extern const char* const LoveAcceptedLines[2][5];
// The suitor's answer when the player declines.
extern const char* const LoveDeclinedLines[2][5];
// The partner refuses the player's proposal: they are not close enough.
extern const char* const ProposalTooCloseLines[2][4];
// The partner refuses the player's proposal, by reason: 0-7 the partner's
// preference that was not met, 8 the proposer is of the same sex.
extern const char* const ProposalRefusalLines[9][2][4];

}  // namespace resources
