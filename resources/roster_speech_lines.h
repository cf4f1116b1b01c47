// The roster's speech lines for shops, recruiting and talk. Lines by sex
// are indexed [sex] (0 men, 1 women) after any band.
#pragma once

namespace resources {

// The shopkeeper to a caught shoplifter.
extern const char* const ShopkeeperLines[6];
// A busy candidate turns the player down, by sex (only the first three are
// spoken).
extern const char* const RecruitBusyLines[2][5];
// A candidate refuses the player: first meeting, known before; by sex.
extern const char* const RecruitRefusalLines[2][2][5];
// A candidate accepts the player: first meeting with warmth 1 and 2, known
// before with warmth 1 and 2; by sex.
extern const char* const RecruitAcceptLines[4][2][5];
// A follower leaves the player: two men's lines, then two women's.
extern const char* const CompanionLeavingLines[4];
// One who broke out of jail.
extern const char* const TalkJailbreakLines[2][4];
// A fugitive.
extern const char* const TalkFugitiveLines[2][4];
// The client of a live request.
extern const char* const TalkClientLines[2][4];
// One who has taken a request.
extern const char* const TalkOnRequestLines[2][4];
// A captive to be rescued.
extern const char* const TalkRescuedLines[2][4];
// One in training.
extern const char* const TalkTrainingLines[2][4];
// A party leader.
extern const char* const TalkLeaderLines[2][7];
// A follower of another leader, by its affinity to the leader (below 60,
// 60-79, 80 and more); %A is the leader's name.
extern const char* const TalkFollowerLines[3][2][4];
// A member of the speaker's party, by its affinity to the speaker (below 60,
// 60-79, 80 and more).
extern const char* const TalkCompanionLines[3][2][5];
// Anyone else: advice.
extern const char* const TalkAdviceLines[2][11];

}  // namespace resources
