// Whether a candidate accepts a leader's invitation, judged on its affinity.
#include "game/char_roster.h"

// Judges an invitation by known affinity or, between strangers (-1), by compatibility, and fills
// out with acceptance, first meeting and a grade from 0 to 2.
void CCharRoster::GetRecruitAnswer(int out[3], int leader, int candidate) const
{
    const int affinity = Record(candidate).Affinity[leader];
    int counted = affinity;
    int accepts = 1;
    int firstMeeting = 0;
    if (affinity == -1) {
        counted = GetCompatibility(candidate, leader);
        // A candidate two or more levels higher needs 90; 95 accepts, then drops to 65 and grade
        // 1.
        if (GetLevel(candidate) > GetLevel(leader) + 1) {
            accepts = counted >= 90 ? 1 : 0;
            counted -= 30;
        } else {
            accepts = counted >= 60 ? 1 : 0;
        }
        firstMeeting = 1;
    } else if (affinity < 60) {
        out[0] = out[1] = out[2] = 0;
        return;
    }
    out[0] = accepts;
    out[1] = firstMeeting;
    out[2] = !accepts ? 0 : counted >= 90 ? 2 : counted >= 60 ? 1 : 0;
}
