// The item catalogue. Only what the world calls is here yet.
#pragma once

class CItemCatalog {
public:
    // Clears every item's presence flag (a new world).
    void ClearPresence();
    // Every tracked unique item that is present in the world but free gets
    // registered again (day 20 of each month).
    void ReregisterTrackedItems();
};
