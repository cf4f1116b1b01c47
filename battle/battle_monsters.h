// The monster fighters of a battle: nine slots filled from monster records,
// with the monster half of every fighter operation.
#pragma once

#include <cstdint>

#include "game/battle_fighter_state.h"
#include "game/battle_queue_entry.h"
#include "platform/cstring.h"
#include "resources/monster_table.h"

// One monster fighter.
struct MonsterSlot {
    int32_t TypeId;
    char Name[28];
    int32_t FirstClass;
    int32_t SecondClass;
    int32_t Alignment[4];
    int32_t Abilities[4];
    int32_t SmallValue;
    int32_t Gold;
    int32_t DropItem;
    int32_t DropChance;      // in 1/10000
    int32_t MaxHP;
    int32_t MaxMP;
    int32_t HeldItems[8];
    int32_t AttackPower;
    int32_t DefencePower;
    int32_t MagicDefence[4];
    int32_t BodySheet[5];
    int32_t RecordTactics;
    int32_t KindWord;
    int32_t HP;
    int32_t MP;
    int32_t Flags;
    int32_t BattleFlags;
    ParticipantSprite Sprite;
    int32_t Side;
    int32_t Tactics;
    BattleQueueEntry EventQueue[10];
    BattleQueueEntry ActionQueue[10];
    int32_t ConditionTurns[8];
    FighterState State;      // PendingOrders unused
};

constexpr int kMonsterSlotCount = 9;
constexpr int kShadowClassMask = 7;
constexpr int kKindNoShadow = 0x10000;
constexpr int kKindFloats = 0x20000;

// True for the shadow classes of the large monsters.
inline bool IsLargeShadowClass(int kindWord)
{
    return (kindWord & kShadowClassMask) == 5 || (kindWord & kShadowClassMask) == 7;
}

class CBattleMonsters {
public:
    CBattleMonsters();

    // The record of index 0-127 in a monster set (1, 2 and 3 their own; 6
    // reads set 2; any other set 0), or the one record that a special player
    // name asks for; null for an index outside the set.
    static const MonsterRecord* GetMonsterRecord(int index, int monsterSet);
    static CString GetTypeName(int type, int monsterSet);

    // Slots are numbered from 0; the count goes back to 0 when a battle
    // places its enemies.
    void ResetSlots() { m_nCount = 0; }
    int GetCount() const { return m_nCount; }
    // A new monster fighter of the type on the side: its participant id, or
    // -1 when the type has no record or all nine slots are taken.
    int AddMonster(int type, int monsterSet, int side);
    // The slot of a monster participant id, null for any other id.
    MonsterSlot* Slot(int id);
    const MonsterSlot* Slot(int id) const;

    CString GetName(int id) const;

    // Conditions.
    void SetCondition(int id, int bit);
    void ClearCondition(int id, int bit);
    void ClearAllConditions(int id);
    int TickConditions(int id);
    int HasPermanentFloat(int id) const;

    // Values.
    void GetEffectiveAbilities(int out[4], int id) const;
    int GetAttackPower(int id) const;
    int ApplyAttribute(int id, int attribute, int amount, int raise) const;
    int ApplyMagicDefence(int id, int attribute, int amount) const;
    int DamageHP(int id, int amount);
    int DamageMP(int id, int amount);
    void AdjustBattleTactics(int id, int field, int delta);

    // Held items.
    int FindNextUsableMagic(int id, int after) const;
    int FindNextUsableItem(int id, int after) const;
    int HasItem(int id, int item, int flag) const;
    int RemoveItem(int id, int item, int flag);
    int GetDropItem(int id) const;

    // Queues (as the roster's: 1 appended, 0 refused).
    int AppendBattleEvent(int id, int other, int parameter, int type, int value, int step);
    int AppendBattleAction(int id, int other, int parameter, int type, int value, int step);
    void RemoveBattleEvent(int id, int position);
    void RemoveBattleAction(int id, int position);
    void EndBattleActionWithParameter(int id, int parameter);

    // The command ends; monsters have no orders to take next.
    void FinishBattleCommand(int id);

private:
    int FindNextHeld(int id, int after, bool magic) const;

    MonsterSlot m_slots[kMonsterSlotCount];
    int m_nCount = 0;
};
