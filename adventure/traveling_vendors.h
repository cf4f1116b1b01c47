// The travelling vendors: their records and their daily update.
#pragma once

#include <cstddef>
#include <cstdint>

// One vendor, saved raw.
struct VendorRecord {
    int32_t InUse;
    uint8_t State;       // 0 away, 1 standing on a road
    char Name[19];       // code page 950, zero terminated
    int32_t Countdown;   // days until the vendor arrives or leaves
    int32_t Road;        // -1 away
    int32_t Visits;      // 0-5
    int32_t Goods[5];    // item ids, -1 empty
};

static_assert(sizeof(VendorRecord) == 56, "VendorRecord is part of a file format");
static_assert(offsetof(VendorRecord, Countdown) == 24);
static_assert(offsetof(VendorRecord, Goods) == 36);

class CTravelingVendors {
public:
    void OnDayPassed();

    VendorRecord Vendors[4] = {};
    // The vendor whose stall the player was offered; -1 none.
    int OfferedVendor = -1;
};
