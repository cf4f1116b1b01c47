// The travelling vendors: four merchants who come and go on the roads. While
// one stands on a road, a party travelling it may meet it and visit its
// stall of up to five rare goods; then it moves on. Saved as one block.
#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {
class CFile;
}

constexpr int kVendorCount = 4;
constexpr int kVendorNameSize = 19;

struct VendorRecord {
    int32_t InUse;
    uint8_t State;  // 0 away, 1 standing on a road
    char Name[kVendorNameSize];
    int32_t Countdown;  // days until it arrives or leaves
    int32_t Road;       // -1 away
    int32_t Visits;     // 0-5
    int32_t Goods[5];   // item ids, -1 empty
};
static_assert(sizeof(VendorRecord) == 56, "VendorRecord is part of the saved game");
static_assert(offsetof(VendorRecord, Name) == 5);
static_assert(offsetof(VendorRecord, Countdown) == 24);
static_assert(offsetof(VendorRecord, Goods) == 36);

extern const char* const VendorNameTable[kVendorCount];
extern const int32_t VendorRoadTable[19];
extern const int32_t VendorGoodsTable[16];

class CTravelingVendors {
public:
    CTravelingVendors();

    void OnDayPassed();
    // The vendor standing on the road, offered to the party, or -1.
    int FindVendorOnRoad(int road);
    // The offered vendor's greeting and question; 1 when the party visits.
    int AskToVisit();
    // The offered vendor's stall; the vendor leaves after it.
    void OpenShop();

    void InitVendor(int vendor);
    void SendAway(int vendor);
    void PlaceVendor(int vendor);
    bool IsRoadTaken(int road, int except) const;

    int Save(platform::CFile& file) const;
    int Load(platform::CFile& file);
    // Takes the block from its whole saved bytes (GetSaveSize of them), as
    // Load does after reading them; 1, or 0 when it refuses them.
    int LoadBlock(const char* block);
    static size_t GetSaveSize() { return sizeof(VendorRecord) * kVendorCount; }

    VendorRecord Vendors[kVendorCount];
    int OfferedVendor = -1;
};
