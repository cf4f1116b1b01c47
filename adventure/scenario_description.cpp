// The description of a request step, from the texts of its text id.
#include <algorithm>
#include <cstring>
#include <vector>

#include "adventure/dungeon.h"
#include "adventure/scenario_manager.h"
#include "adventure/scenario_records.h"
#include "adventure/scenario_rules.h"
#include "adventure/town_manager.h"
#include "base/expand_template.h"
#include "base/random.h"
#include "battle/battle_monsters.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/text_field.h"
#include "platform/cstring.h"
#include "resources/monster_table.h"
#include "resources/scenario_texts.h"

using namespace scenario_rules;

namespace {

// Further texts under the same id are ignored.
constexpr int kMaxTextsPerId = 5;

CString DungeonName(int destination)
{
    const int d = DungeonOf(destination);
    return d == -1 ? CString() : CDungeon::GetDungeonName(d);
}

CString TownName(int town)
{
    CString name;
    if (IsTownDestination(town))
        GetTownName(name, town);
    return name;
}

}  // namespace

// Collects the names the request can mention, draws one of the texts with its text id, fills in
// the placeholders and stores the result in the record. The returned pointer is the record's own
// field, so it changes with the record.
const char* CScenarioManager::BuildDescription(int i)
{
    CGame& game = *GetGame();
    ScenarioRecord& record = *Records[i];
    const CString taker = GetTakerName(i);
    const CString client = GetClientName(i);
    CString item;
    if (IsRequestItem(record.Item))
        game.m_pItems->GetItemName(item, record.Item);
    const CString target = IsCharacter(record.Target) ? game.m_pRoster->GetName(record.Target) : CString();
    CString opponent;
    CString destination;
    CString place;
    // The type decides how the numbers are read: Destination is a town or a dungeon, and Opponent
    // a character or a monster. A name that does not apply to the type stays empty.
    switch (record.Type) {
    case 0: case 1: case 10: case 11:
        destination = TownName(record.Destination);
        CTownManager::GetPlaceCaption(place, record.Place);
        break;
    case 20: case 30: case 40: case 41: case 42: case 50: case 51: case 110: case 140: case 141:
        destination = TownName(record.Destination);
        break;
    case 60:
        if (IsCharacter(record.Opponent))
            opponent = game.m_pRoster->GetName(record.Opponent);
        destination = DungeonName(record.Destination);
        break;
    case 70: case 71: case 100: case 101: {
        const int nation = game.m_pTowns->GetTownNation(record.Town);
        // The monster is looked up with the nation of the request's town; if there is none, the
        // opponent's name stays empty.
        if (const MonsterRecord* monster = CBattleMonsters::GetMonsterRecord(record.Opponent, nation))
            opponent = ReadTextField(monster->Name, sizeof monster->Name);
        destination = DungeonName(record.Destination);
        break;
    }
    case 80: case 81:
        destination = DungeonName(record.Destination);
        break;
    case 130:
        if (IsCharacter(record.Opponent))
            opponent = game.m_pRoster->GetName(record.Opponent);
        destination = DungeonName(record.Destination);
        break;
    default:
        break;
    }

    std::vector<const char*> texts;
    // An entry with id -1 closes the table, so no text can use that id.
    for (const resources::ScenarioText* entry = resources::ScenarioTextTable; entry->Id != -1; ++entry) {
        if (entry->Id == record.TextTemplate && texts.size() < kMaxTextsPerId)
            texts.push_back(entry->Text);
    }
    if (texts.empty()) {
        std::memset(record.Description, 0, sizeof record.Description);
        return record.Description;
    }
    // The draw is made on every call, so building the same step again may give another wording.
    const char* pattern = texts[RandomRange(0, static_cast<int>(texts.size()) - 1)];

    const CString* const values[] = {&taker, &client, &item, &target, &opponent, &destination, &place};
    // Every entry gets an empty text first, so a placeholder without a value here expands to
    // nothing instead of reading a null pointer.
    TemplateValue table[kTemplateValueCount] = {};
    for (TemplateValue& value : table)
        value.text = "";
    size_t longest = 0;
    for (int k = 0; k < 7; ++k) {
        // The order of values fixes the numbers the texts use: taker is 10, client 11, item 12,
        // target 13, opponent 14, destination 15 and place 16. Reordering the list would swap
        // names in the texts.
        table[10 + k].text = *values[k];
        longest = std::max(longest, static_cast<size_t>(values[k]->GetLength()));
    }
    // Room for every placeholder at its longest value; the field then takes
    // what fits, cut at a character boundary.
    const size_t placeholders = std::count(pattern, pattern + std::strlen(pattern), '%');
    // A pattern of 40 bytes with 2 placeholders and a longest value of 12 gets 40 + 2 * 12 + 1 =
    // 65 bytes, the last for the terminator.
    std::vector<char> expanded(std::strlen(pattern) + placeholders * longest + 1);
    ExpandTemplate(pattern, expanded.data(), table);
    StoreTextField(record.Description, sizeof record.Description, sizeof record.Description - 1, expanded.data());
    return record.Description;
}
