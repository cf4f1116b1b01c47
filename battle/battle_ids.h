// Participant ids of the battle: every battle operation names a participant
// by one integer, sorted in this order: 9999 and above (the scene and the
// two groups, no fighters), 2000-2127 (a monster slot), else a roster index.
#pragma once

constexpr int MONSTER_TYPE_FIRST = 1000;  // + index into a monster set
constexpr int MONSTER_TYPE_LAST = 1127;
constexpr int PARTICIPANT_MONSTER_FIRST = 2000;
constexpr int PARTICIPANT_MONSTER_LAST = 2127;
constexpr int PARTICIPANT_SCENE = 9999;
constexpr int PARTICIPANT_GROUP_UNDER = 10000;
constexpr int PARTICIPANT_GROUP_OVER = 10001;

// Battle menu commands (the frame's battle menu, 32866-32873).
constexpr int kFirstBattleMenuCommand = 32866;
constexpr int kLastBattleMenuCommand = 32873;

inline bool IsSceneOrGroup(int id) { return id >= PARTICIPANT_SCENE; }
inline bool IsMonsterParticipant(int id)
{
    return id >= PARTICIPANT_MONSTER_FIRST && id <= PARTICIPANT_MONSTER_LAST;
}
inline bool IsMonsterType(int id) { return id >= MONSTER_TYPE_FIRST && id <= MONSTER_TYPE_LAST; }
inline bool IsRosterIndex(int id) { return id >= 0 && id < 256; }
