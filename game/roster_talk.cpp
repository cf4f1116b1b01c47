// What a character answers when the player talks to it.
#include "adventure/scenario_manager.h"
#include "base/expand_template.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/speech_pick.h"
#include "platform/cstring.h"
#include "resources/roster_speech_lines.h"

namespace {

// Answers the player by testing the character's situation in a fixed order, from arrest down to
// general advice, and the first state that applies decides the line. Most lines are picked by sex,
// and those of party members also by affinity.
constexpr const char* kSilence = "..............................（沈默不語）";

// The band of an affinity: below 60, 60-79, 80 and more.
int AffinityBand(int affinity) { return affinity < 60 ? 0 : affinity < 80 ? 1 : 2; }

}  // namespace

void CCharRoster::TalkTo(CString& out, int speaker, int target)
{
    CScenarioManager& scenarios = *GetGame()->m_pScenarios;
    const CharRecord& record = Record(target);
    const int sex = SpeechSex(record.Sex);
    const int link = record.PartyLink;
    // The order is the priority: an arrested character who is also a client stays silent.
    if (record.Flags & CharFlagArrested) {
        out = kSilence;
    } else if (record.Flags & CharFlagJailbreak) {
        out = AnyLine(resources::TalkJailbreakLines[sex]);
    } else if (record.Flags & CharFlagFugitive) {
        out = AnyLine(resources::TalkFugitiveLines[sex]);
    } else if (scenarios.IsClient(target)) {
        out = AnyLine(resources::TalkClientLines[sex]);
    } else if (HasRequest(target)) {
        out = AnyLine(resources::TalkOnRequestLines[sex]);
    } else if (record.Flags & CharFlagKidnapped) {
        out = kSilence;
    } else if (record.Flags & CharFlagToRescue) {
        out = AnyLine(resources::TalkRescuedLines[sex]);
    } else if (record.Activity == ActivityTraining) {
        out = AnyLine(resources::TalkTrainingLines[sex]);
    } else if (link == kPartyLeader) {
        out = AnyLine(resources::TalkLeaderLines[sex]);
    } else if (link >= 0 && link < kRosterSize && link != PlayerIndex) {
        TemplateValue values[kTemplateValueCount] = {};
        const CString leader = GetName(link);
        values[10].text = leader;
        char expanded[512];
        // Uses the follower's affinity to its leader, while the companion branch uses the affinity
        // to the speaker. An affinity of 79 gives band 1, and 80 gives band 2.
        ExpandTemplate(AnyLine(resources::TalkFollowerLines[AffinityBand(record.Affinity[link])][sex]), expanded, values);
        out = expanded;
    } else if (IsSameParty(speaker, target)) {
        out = AnyLine(resources::TalkCompanionLines[AffinityBand(record.Affinity[speaker])][sex]);
    } else {
        out = AnyLine(resources::TalkAdviceLines[sex]);
    }
    // The experience goes to the player even when the answer was silence; -1 means there is no
    // player to index.
    if (PlayerIndex != -1)
        AddExperience(PlayerIndex, AbilityCharisma, 10);
}
