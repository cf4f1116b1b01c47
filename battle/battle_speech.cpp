// Speech lines by speaker and situation, and the battle's sounds panned to
// the side of the fighter that makes them.
#include "base/random.h"
#include "battle/battle.h"
#include "battle/battle_ids.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/screen.h"
#include "resources/battle_speech_lines.h"

namespace {

// Turns a speaker and a situation into a line number, a line number into text, and a sound type
// into an effect played on the fighter's side. A line number is the situation's base plus a
// speaker offset: 0 to 11 for roster characters, 12 to 21 for talking monsters. ChooseSpeechLine
// builds the number and GetSpeechText takes it apart again, so both must agree on this layout.
constexpr int kLinesPerSituation = 22;
constexpr int kPanLeft = -4000;
constexpr int kPanRight = 4000;

// The speaker offset of a talking monster type, -1 for one that never speaks.
int MonsterSpeakerOffset(int type)
{
    // Types 1106 to 1109 share one speaker. The offsets start at 12, behind the two blocks of six
    // for characters, and must stay below kLinesPerSituation.
    switch (type) {
    case 1070: return 12;
    case 1074: return 13;
    case 1084: return 14;
    case 1106:
    case 1107:
    case 1108:
    case 1109: return 15;
    case 1113: return 16;
    case 1114: return 17;
    case 1115: return 18;
    case 1116: return 19;
    case 1118: return 20;
    case 1110: return 21;
    default: return -1;
    }
}

// Effects of sound types 0-48; 0 none, -1 chosen by the fighter.
constexpr int kSoundEffects[49] = {
    937, 962, -1,  904, 957, 958, 959, 904, 899, 903, 912, 898, 964, 906, -1,  905, 0,
    851, 818, 808, 870, 871, 872, 873, 874, 875, 876, 877, 878, 879, 880, 881, 882, 883,
    884, 885, 886, 887, 888, 889, 890, 891, 892, 972, 971, 973, 970, 856, 984,
};

// The swing of weapon kinds 0-6.
constexpr int kSwingEffects[7] = {800, 801, 804, 803, 802, 805, 806};

// Monsters have a fixed cry by type. Others get one of two at random, and an id without a roster
// record uses the pair for a Sex other than 1.
int DeathCry(const CBattle& battle, int id)
{
    if (IsMonsterParticipant(id)) {
        switch (battle.GetTypeId(id)) {
        case 1080:
        case 1088:
        case 1096:
        case 1104:
        case 1113:
        case 1114:
        case 1115:
        case 1116:
        case 1118: return 811;
        case 1112: return 910;
        default: return 914;
        }
    }
    const bool female = IsRosterIndex(id) && battle.Roster && battle.Roster->Record(id).Sex == 1;
    const bool first = RandomRange(0, 1) == 1;
    if (female) return first ? 938 : 939;
    return first ? 910 : 911;
}

}  // namespace

// Returns -1 when nothing is to be said. For characters, one time in three the class picks the
// line: situation 250, Sex 1 and class 2 give 250 + 6 + 2 + 2 = 260. Otherwise the result is 256
// or 257.
int CBattle::ChooseSpeechLine(int id, int situation) const
{
    if (!Settings.DialogueOn) return -1;
    if (IsSceneOrGroup(id)) return -1;
    if (IsMonsterParticipant(id)) {
        const int offset = MonsterSpeakerOffset(GetTypeId(id));
        return offset < 0 ? -1 : situation + offset;
    }
    if (!IsRosterIndex(id) || !Roster) return -1;
    const CharRecord& record = Roster->Record(id);
    int line = situation + (record.Sex == 1 ? 6 : 0);
    if (RandomRange(1, 3) == 1) {
        const int cls = record.FirstClass;
        // An undecided class has no line of its own: the general lines serve.
        return cls >= 0 && cls <= 3 ? line + 2 + cls : line + RandomRange(0, 1);
    }
    return line + RandomRange(0, 1);
}

const char* CBattle::GetSpeechText(int line)
{
    for (const resources::BattleSpeechSituation& row : resources::kBattleSpeech) {
        const int offset = line - row.Situation;
        if (offset < 0 || offset >= kLinesPerSituation) continue;
        if (row.Lines[offset]) return row.Lines[offset];
        // A missing line falls back to the first block of six of its group: offset 9 uses 3,
        // offset 19 uses 1. Offsets below 6 stand in for themselves, so the result can be null.
        const int standIn = offset < 12 ? offset % 6 : (offset - 12) % 6;
        return row.Lines[standIn];
    }
    return "!?";
}

void CBattle::PlayBattleSound(int id, int type)
{
    if (type < 0 || type > 48) return;
    int pan = 0;
    // Types 0 and 1, and sounds of the scene or a group, stay in the middle.
    if (!IsSceneOrGroup(id) && type > 1) pan = GetSide(id) == 0 ? kPanLeft : kPanRight;
    int effect = kSoundEffects[type];
    if (type == 2) {
        effect = DeathCry(*this, id);
    } else if (type == 14) {
        int kind = IsRosterIndex(id) && Roster ? Roster->GetWeaponKind(id) : 0;
        // A weapon kind outside the table sounds like kind 6; a fighter without a roster entry
        // swings as kind 0.
        if (kind < 0 || kind > 6) kind = 6;
        effect = kSwingEffects[kind];
    }
    if (effect > 0) Screen().PlayEffect(effect, pan);
}
