// What no day may break in the requests and what they touch: a live record
// names no empty slot, the engine's index of the involved and the clients
// agrees with the records, no unique item is both carried and on sale, and
// no captive waits in two boxes.
#pragma once

#include <initializer_list>
#include <set>
#include <string>

#include "adventure/dungeon.h"
#include "adventure/dungeon_records.h"
#include "adventure/scenario_manager.h"
#include "adventure/scenario_records.h"
#include "adventure/town_manager.h"
#include "game/char_roster.h"
#include "game/item_catalog.h"
#include "game/item_record.h"
#include "resources/dungeon_tables.h"

namespace testing_support {

// The engine's answer about a character, found the slow way over every record.
inline bool NamedByLiveRecord(const CScenarioManager& scenarios, int ch, bool clientOnly)
{
    for (const ScenarioRecord* r : scenarios.Records) {
        if (CScenarioManager::IsLive(*r) && (r->Client == ch || (!clientOnly && (r->Taker == ch || r->Target == ch))))
            return true;
    }
    return false;
}

// The first of the invariants that fails, or an empty text when they all hold.
inline std::string BrokenRequestInvariant(const CScenarioManager& scenarios, const CCharRoster& roster, const CTownManager& towns,
                            const CItemCatalog& items, const CDungeon& dungeons)
{
    for (int i = 0; i < 256; ++i) {
        const ScenarioRecord& r = *scenarios.Records[i];
        if (!CScenarioManager::IsLive(r))
            continue;
        for (int who : {r.Client, r.Taker, r.Target}) {
            if (who >= 0 && who < 256 && !roster.IsUsed(who))
                return "record " + std::to_string(i) + " names the empty slot " + std::to_string(who);
        }
    }
    for (int ch = 0; ch < 256; ++ch) {
        if (scenarios.IsCharacterInvolved(ch) != NamedByLiveRecord(scenarios, ch, false)
            || scenarios.IsClient(ch) != NamedByLiveRecord(scenarios, ch, true))
            return "the index is wrong about " + std::to_string(ch);
        if (!roster.IsUsed(ch))
            continue;
        for (const ItemRecord& item : roster.Record(ch).Items) {
            if (item.Id == -1 || !items.IsUniqueItem(item.Id))
                continue;
            for (int town = 0; town < 17; ++town) {
                if (towns.IsItemInTownShops(town, item.Id))
                    return "unique item " + std::to_string(item.Id) + " is carried and on sale";
            }
        }
    }
    std::set<int> captives;
    for (int d = 0; d < kDungeonCount; ++d) {
        for (const DungeonTreasureBox& box : dungeons.GetState(d).Boxes) {
            if (box.Present && box.Kind == 2 && !captives.insert(box.Content).second)
                return "captive " + std::to_string(box.Content) + " is in two boxes";
        }
    }
    return "";
}

}  // namespace testing_support
