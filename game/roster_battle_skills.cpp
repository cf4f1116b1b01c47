// What a character can do in a battle beyond striking: its special skills
// and the spells and items it can use now.
#include <algorithm>

#include "game/action_type.h"
#include "game/battle_fighter_state.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_enums.h"
#include "game/item_record.h"
#include "platform/cstring.h"

namespace {

// Answers what a fighter may do now: the name and price of its special skills, and which carried
// magic or items it can use. Skills share their numbers with the classes, so a skill is open to
// whoever has the class of that number. FindNextUsable does the searching for both the magic and
// the item lists.
constexpr int kFirstBattleUseAction = 24;
// Whoever bears this name uses the special skills for nothing.
constexpr const char* kFreeSkillName = "QUILLFEN";

}  // namespace

CString CCharRoster::GetSpecialSkillName(int skill)
{
    static const char* const kNames[4] = {"衝撞攻擊", "分斷敵方隊形", "全體祝福", "背後偷襲"};
    return skill >= 0 && skill < 4 ? CString(kNames[skill]) : CString();
}

int GetSpecialSkillOfClass(int charClass)
{
    return charClass >= ClassMagic && charClass <= ClassThief ? charClass : 0;
}

int CCharRoster::GetSpecialSkillCost(int index, int skill) const
{
    // Tested ahead of the skill's range and the classes, so for this name even a skill number
    // outside 0 to 3 costs 0.
    if (GetName(index) == kFreeSkillName) return 0;
    if (skill < 0 || skill > 3) return -1;
    const CharRecord& record = Record(index);
    const bool first = record.FirstClass == skill;
    const bool second = record.SecondClass == skill;
    if (first && second) return 10;
    if (first) return 20;
    if (second) return 30;
    return -1;
}

// Start with -1 and pass each returned slot back as after to walk through the usable slots; -1
// ends the walk.
int CCharRoster::FindNextUsable(int index, int after, bool magic) const
{
    if (after >= kCarriedSlots - 1) return -1;
    int hpmp[2];
    int abilities[4];
    GetHPMP(hpmp, index);
    GetEffectiveAbilities(abilities, index);
    const CItemCatalog& items = *GetGame()->m_pItems;
    for (int slot = std::max(after + 1, 0); slot < kCarriedSlots; ++slot) {
        ItemRecord item;
        GetItemAt(item, index, slot);
        if (item.Id == -1 || (item.Category == CategoryMagicMedium) != magic) continue;
        if (item.UseAction[0] < kFirstBattleUseAction) continue;
        bool able = true;
        for (int a = 0; a < 4; ++a) able = able && item.AbilityMinimum[a] <= abilities[a];
        if (!able) continue;
        ActionTypeRecord action;
        items.GetActionType(action, item.UseAction[0]);
        // HP must stay above zero while MP may be used up: with 10 of each, a cost of 10 HP fails
        // but 10 MP passes.
        if (action.HPCost < hpmp[0] && action.MPCost <= hpmp[1]) return slot;
    }
    return -1;
}

int CCharRoster::FindNextUsableMagic(int index, int after) const { return FindNextUsable(index, after, true); }

int CCharRoster::FindNextUsableItem(int index, int after) const { return FindNextUsable(index, after, false); }

int CCharRoster::GetTacticsField(int index, int field) const { return TacticsField(Record(index).BattleTactics, field); }
