// The fixture of the fighters' choices: a started battle whose formations
// a test fills cell by cell with adventurers and monsters, and hand-made
// spells and items given to them.
#pragma once

#include <algorithm>
#include <cstdint>

#include "battle/battle_ids.h"
#include "game/battle_fighter_state.h"
#include "game/char_enums.h"
#include "game/item_enums.h"
#include "game/item_record.h"
#include "tests/battle/battle_test.h"

class AiTest : public FightTest {
protected:
    void SetUp() override
    {
        const int monsters[9] = {1004, kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone};
        Stand(monsters);
        Empty();
        battle.Monsters.ResetSlots();
    }
    // Both formations empty.
    void Empty()
    {
        for (auto& side : battle.Formation) std::fill(side, side + 9, kNone);
        battle.Side0Count = battle.Side1Count = 0;
    }
    // Stands the fighter in the cell of the side.
    int Put(int id, int side, int cell)
    {
        if (IsMonsterParticipant(id))
            battle.Monsters.Slot(id)->Side = side;
        else
            roster.Record(id).BattleSide = side;
        battle.Formation[side][cell] = id;
        ++(side == 0 ? battle.Side0Count : battle.Side1Count);
        return id;
    }
    // A fresh adventurer (indices from 5 on) in the cell.
    int Adventurer(int index, int side, int cell, int cls = ClassWarrior)
    {
        run.AddCharacter(index, cls);
        return Put(index, side, cell);
    }
    // A fresh monster of the type in the cell.
    int Monster(int side, int cell, int type = 1004) { return Put(battle.Monsters.AddMonster(type, 0, side), side, cell); }
    // A hand-made spell (a magic medium) or item in the adventurer's slot.
    void Give(int index, int slot, int useAction, bool spell = false, int weight = 0)
    {
        ItemRecord& item = roster.Record(index).Items[slot];
        item = ItemRecord{};
        item.Id = 250;
        item.Category = spell ? CategoryMagicMedium : CategoryHealPotion;
        item.UseAction[0] = useAction;
        item.UseAction[1] = item.UseAction[2] = item.UseAction[3] = -1;
        item.BattleWordC = weight;
    }
    void Alignment(int id, int order, int chaos, int good, int evil)
    {
        int32_t* values = IsMonsterParticipant(id) ? battle.Monsters.Slot(id)->Alignment : roster.Record(id).Alignment;
        values[AlignOrder] = order;
        values[AlignChaos] = chaos;
        values[AlignGood] = good;
        values[AlignEvil] = evil;
    }
    FighterState Pending(int target, int actionType = 0, int argument = -1) const
    {
        FighterState pending{};
        pending.Target = target;
        pending.ActionType = actionType;
        pending.Argument = argument;
        return pending;
    }
};
