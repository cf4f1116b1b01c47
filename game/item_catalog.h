// The item catalogue: copies of the static item table's records, item names,
// texts and prices, strengthening and enhancing, usability, the world-presence
// flags of unique items, the growing stone's level and the random picks of
// rare items for rewards and treasure.
#pragma once

#include <cstdint>

#include "game/action_type.h"
#include "game/item_enums.h"
#include "game/item_record.h"
#include "platform/cstring.h"
#include "platform/geometry.h"

class CDibSurface;

namespace platform {
class CFile;
}

class CItemCatalog {
public:
    CItemCatalog();
    ~CItemCatalog();
    CItemCatalog(const CItemCatalog&) = delete;
    CItemCatalog& operator=(const CItemCatalog&) = delete;

    // --- The catalogue block of the saved game ---
    static constexpr int kSaveSize = 1668;
    int Save(platform::CFile& file) const;
    int Load(platform::CFile& file);
    // Takes the block from its whole saved bytes (GetSaveSize of them), as
    // Load does after reading them; 1, or 0 when it refuses them.
    int LoadBlock(const char* block);
    int GetSaveSize() const { return kSaveSize; }

    // --- Records and texts ---
    // A copy of the table's record; the growing stone grows with its level.
    // An id outside the table gives an empty record.
    void GetItemRecord(ItemRecord& out, int id) const;
    void FormatItemName(CString& out, const ItemRecord& record) const;
    void GetItemName(CString& out, int id) const;
    void GetDescription(CString& out, int id) const;
    void GetCategoryText(CString& out, int id) const;
    void GetHandsText(CString& out, int id) const;
    // --- Presence of unique items in the world ---
    void ClearPresence();
    // Every tracked unique item that is present in the world but free gets
    // registered again (day 20 of each month).
    void ReregisterTrackedItems();
    void SetItemPresent(int id, int flag);
    int IsItemPresent(int id) const;
    int IsUniqueItem(int id) const;

    // --- Prices, strengthening and enhancing ---
    int ComputePrice(const ItemRecord& record) const;
    int GetItemPrice(int id) const;
    int GetStrengthenCost(const ItemRecord& record) const;
    int GetEnhanceCost(const ItemRecord& record, int kind) const;
    bool StrengthenItem(ItemRecord& record) const;
    bool EnhanceItem(ItemRecord& record, int kind) const;
    int GetAttackPower(const ItemRecord& record) const;
    int GetDefencePower(const ItemRecord& record) const;

    // --- Usability ---
    int CanUseItem(const ItemRecord& record, int character) const;
    int CanCharacterUse(int id, int character) const;
    int IsConsumable(int id) const;

    // --- Random picks; each marks the item picked as present ---
    int PickRareItem(int nation, int kind, int fallback);
    int PickLegendaryTreasure();
    int PickItemByValue(int nation, int value) const;

    // --- Icons and the explanation popup ---
    // The item's 32 x 32 icon at x, y of the surface, index 0 transparent.
    void DrawRecordIcon(CDibSurface& surface, int x, int y, const ItemRecord& record) const;
    void DrawItemIcon(CDibSurface& surface, int x, int y, int id) const;
    // The same; with a check other than -1, an item the player's adventurer
    // can't use is crossed out with a checkerboard of colour 11.
    void DrawRecordIconChecked(CDibSurface& surface, platform::POINT position, const ItemRecord& record,
                               int check) const;
    void DrawItemIconChecked(CDibSurface& surface, platform::POINT position, int id, int check) const;
    // Opens the explanation popup on a copy of the record (or the table's
    // record of the id); returns after the player's key or click.
    void ExplainItem(const ItemRecord& record) const;
    void ExplainItemById(int id) const;

    // --- The battle's action types ---
    void GetActionType(ActionTypeRecord& out, int actionId) const;

    // --- Saved state ---
    int32_t PresenceLow[272];   // ids 0-271
    int32_t PresenceHigh[144];  // ids 302-445
    int32_t GrowingStoneLevel;  // growing stones won so far

private:
    int PickRareTreasure(int nation);
    int PickRareEquipment(int nation);
    int PickLegendaryItem();
    int MarkPicked(int id);
};
