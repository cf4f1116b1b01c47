// What a companion says when the player sends it away. Each line fits a
// 128-byte slot (code page 950, with its terminating zero). Lines by sex are
// indexed sex x n + variant (0 men, 1 women).
#pragma once

namespace resources {

constexpr int kPartingLineSlot = 128;

// The reward of a fulfilled request has not been shared yet: sex x 3 + 0-2.
extern const char* const RewardComplaintLines[6];
// sex x 9 + group x 3 + 0-2; group 0 the plea of a devoted companion, 1 its
// farewell, 2 its relief when the player gives in.
extern const char* const AffectionLines[18];
// Affinity below 60: cool farewells, sex x 5 + 0-4.
extern const char* const PartingLinesLow[10];
// Affinity 60-89: regretful farewells, sex x 5 + 0-4.
extern const char* const PartingLinesMiddle[10];

}  // namespace resources
