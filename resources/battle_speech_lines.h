// The battle's speech lines: each situation (a multiple of 50) owns 22 line
// numbers, situation + 0 to + 21, by speaker.
#pragma once

namespace resources {

struct BattleSpeechSituation {
    int Situation;
    // By offset: 0-1 men, 2-5 men of class 0-3, 6-7 women, 8-11 women of
    // class 0-3, 12-21 the talking monsters. A null entry speaks as the
    // line it stands in for (see the table's head).
    const char* Lines[22];
};

constexpr int kBattleSpeechSituationCount = 56;
extern const BattleSpeechSituation kBattleSpeech[kBattleSpeechSituationCount];

}  // namespace resources
