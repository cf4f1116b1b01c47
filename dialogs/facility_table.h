// The facilities the facility sheet serves: each facility's caption string
// id, the pages it shows in order, and the place the town manager is told;
// and the row table of the list pages (the id behind each list row).
#pragma once

#include <cstdint>

// The page codes of the facility sheet.
enum FacilityPage : int {
    FACILITY_PAGE_BUY = 1,
    FACILITY_PAGE_SELL = 2,
    FACILITY_PAGE_POWERUP = 3,
    FACILITY_PAGE_STAY = 4,
    FACILITY_PAGE_INFO = 5,
    FACILITY_PAGE_JOIN = 6,
    FACILITY_PAGE_MISSION = 7,
    FACILITY_PAGE_HOUSE = 8,
    FACILITY_PAGE_CURE = 9,
    FACILITY_PAGE_DONATE = 10,
    FACILITY_PAGE_STRENGTH = 11,
    FACILITY_PAGE_INT = 12,
    FACILITY_PAGE_AGILITY = 13,
    FACILITY_PAGE_GINF = 14,
    FACILITY_PAGE_GIRA = 15,
    FACILITY_PAGE_GTEG = 16,
    FACILITY_PAGE_CHARISMA = 17,
    FACILITY_PAGE_STRAGE = 18,
    FACILITY_PAGE_EXHIBIT = 19,
    FACILITY_PAGE_MEMCHAN = 20,
    FACILITY_PAGE_GOLD = 21,
    FACILITY_PAGE_PROPOSE = 22,
    FACILITY_PAGE_REST = 23,
    FACILITY_PAGE_EXTEND = 24,
    FACILITY_PAGE_EDUCATION = 25,
    FACILITY_PAGE_TALK = 26,
    FACILITY_PAGE_CONTACT_JOIN = 27,
    FACILITY_PAGE_STEAL = 28,
    FACILITY_PAGE_ATTACK = 29,
    FACILITY_PAGE_COUNT = 29,
};

// The facility ids (caption strings) of the sheet's openers.
enum FacilityId : int {
    FACILITY_ID_INN = 33100,
    FACILITY_ID_WEAPON_SHOP = 33101,
    FACILITY_ID_ITEM_SHOP = 33102,
    FACILITY_ID_TEMPLE = 33103,
    FACILITY_ID_TRAINING_HALL = 33104,
    FACILITY_ID_INFORMATION_BROKER = 33106,
    FACILITY_ID_HOUSE = 33107,
    FACILITY_ID_CONTACT = 33112,
    FACILITY_ID_FAIRY_INN = 33115,
    FACILITY_ID_ROYAL_DEALER = 33117,
    FACILITY_ID_TRAVELLING_VENDOR = 33118,
};

constexpr int kFacilityRows = 11;

// 11 rows and a closing row of zeros: the caption id, then up to 30 page
// codes in the order the pages are added, ended by the first 0.
extern const int FacilityTable[kFacilityRows + 1][31];

// The row of the caption id; the closing zero row for an id not in the table.
const int* FindFacilityRow(int captionId);
// The FacilityKind the town manager is told for the caption id (0 for the
// contact sheet, the vendor's stall and an id not in the table).
int FacilityKindOf(int captionId);

// The ids behind a list page's rows: appended at the end, -1 for none.
template <int N>
struct RowIdTable {
    int32_t ids[N];
    int32_t count;
    int32_t selectedId;
    int32_t selectedRow;

    void Clear()
    {
        count = 0;
        for (int32_t& id : ids) id = -1;
        selectedId = -1;
        selectedRow = -1;
    }
    // The id is dropped when the table is full.
    void Push(int id)
    {
        if (count < N) ids[count++] = id;
    }
    int Get(int row) const { return row >= 0 && row < N ? ids[row] : -1; }
    // The row chosen in the list, and its id.
    void Select(int row)
    {
        selectedRow = row;
        selectedId = Get(row);
    }
    // Takes a row out: the ids behind it move up and the last becomes -1.
    void RemoveAt(int row)
    {
        if (row < 0 || row >= N) return;
        for (int i = row; i < N - 1; ++i) ids[i] = ids[i + 1];
        ids[N - 1] = -1;
        if (row < count) --count;
    }
};

using RowIdList = RowIdTable<256>;
