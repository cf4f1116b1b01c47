/*
 * Keeps the travelling vendors, each either away (State 0, Road -1) or standing on a road (State
 * 1) until its Countdown runs out. PlaceVendor and SendAway switch between the two and set the
 * next countdown. A meeting runs through OfferedVendor: FindVendorOnRoad sets it, then AskToVisit
 * and OpenShop act on it and do nothing when it is -1.
 */
#include "adventure/traveling_vendors.h"

#include <cstring>

#include "base/saved_block.h"
#include "base/random.h"
#include "game/screen.h"
#include "platform/dbcs.h"
#include "platform/file.h"

const char* const VendorNameTable[kVendorCount] = {
    "柏加索斯坐騎烏爾姆的店", "懷邦使者達利的店", "莎哈朗的氣球", "辛巴利飛行船"};

// PlaceVendor draws an index from 0 to 18, so the draw has to follow any change of this table's
// length.
const int32_t VendorRoadTable[19] = {0, 1, 2, 4, 5, 7, 8, 9, 10, 12, 13, 15, 16, 17, 18, 19, 20, 21, 26};

const int32_t VendorGoodsTable[16] = {264, 265, 266, 267, 268, 269, 270, 271,
                                      414, 415, 416, 417, 418, 419, 420, 421};

namespace {

constexpr int kStallFacility = 33118;  // "流動商人"

const char* const kGreetings[3] = {
    "如何？要不要去看？有很多珍奇道具呢。",
    "真是奇遇呀，又見面了。怎麼樣？要不要去看？",
    "常遇到你嘛，怎麼樣？要不要去看？",
};

// The name in the record's field: at most 18 bytes, never half a character.
void StoreName(char (&field)[kVendorNameSize], const char* name)
{
    std::memset(field, 0, sizeof field);
    const int length = static_cast<int>(std::strlen(name));
    int used = 0;
    while (used < length) {
        const int next = platform::DbcsCharLength(name, used, length);
        // With 17 bytes used, a two-byte character would make 19 and is left out whole. AskToVisit
        // shows the uncut name from the table.
        if (used + next > kVendorNameSize - 1) break;
        used += next;
    }
    std::memcpy(field, name, static_cast<size_t>(used));
}

bool IsVendor(int vendor) { return vendor >= 0 && vendor < kVendorCount; }

}  // namespace

CTravelingVendors::CTravelingVendors()
{
    std::memset(Vendors, 0, sizeof Vendors);
    for (int v = 0; v < kVendorCount; ++v) InitVendor(v);
    OfferedVendor = -1;
}

void CTravelingVendors::InitVendor(int vendor)
{
    VendorRecord& record = Vendors[vendor];
    record.InUse = 1;
    for (int32_t& item : record.Goods) item = -1;
    SendAway(vendor);
    // Replaces the 100 to 149 days just set by SendAway with 0 to 99, so the first arrivals come
    // sooner. It must therefore follow that call.
    record.Countdown = RandomRange(0, 9) * 10 + RandomRange(0, 9);
    if (RandomRange(0, 9) == 5) record.Countdown = 0;
    StoreName(record.Name, VendorNameTable[vendor]);
    record.Visits = 0;
}

void CTravelingVendors::SendAway(int vendor)
{
    if (!IsVendor(vendor)) return;
    VendorRecord& record = Vendors[vendor];
    record.State = 0;
    // 4 * 10 + 9 + 100 = 149 days at most, 100 at least.
    record.Countdown = RandomRange(0, 4) * 10 + RandomRange(0, 9) + 100;
    record.Road = -1;
}

// The vendor being placed is excepted because its State is already 1 and its Road just drawn. It
// would otherwise match itself and the draw would never end.
bool CTravelingVendors::IsRoadTaken(int road, int except) const
{
    for (int v = 0; v < kVendorCount; ++v) {
        if (v != except && Vendors[v].State == 1 && Vendors[v].Road == road) return true;
    }
    return false;
}

void CTravelingVendors::PlaceVendor(int vendor)
{
    VendorRecord& record = Vendors[vendor];
    record.State = 1;
    record.Countdown = RandomRange(30, 59);
    do {
        record.Road = VendorRoadTable[RandomRange(0, 18)];
    } while (IsRoadTaken(record.Road, vendor));
    for (int32_t& item : record.Goods) item = -1;
    bool drawn[16] = {};
    int count = 0;
    // A repeated index uses up one of the ten draws, so a vendor can end with fewer than five
    // goods. The remaining entries stay -1.
    for (int draw = 0; draw < 10 && count < 5; ++draw) {
        const int index = RandomRange(0, 15);
        if (drawn[index]) continue;
        drawn[index] = true;
        record.Goods[count++] = VendorGoodsTable[index];
    }
}

int CTravelingVendors::FindVendorOnRoad(int road)
{
    OfferedVendor = -1;
    for (int v = 0; v < kVendorCount; ++v) {
        // Only 21 to 29 of the 30 values pass, a chance of 30 percent, rolled only for a vendor
        // standing on this road.
        if (Vendors[v].State == 1 && Vendors[v].Road == road && RandomRange(0, 29) > 20) {
            OfferedVendor = v;
            return v;
        }
    }
    return -1;
}

int CTravelingVendors::AskToVisit()
{
    if (!IsVendor(OfferedVendor)) return 0;
    VendorRecord& record = Vendors[OfferedVendor];
    ShowMessage(kGreetings[record.Visits < 2 ? record.Visits : 2], VendorNameTable[OfferedVendor]);
    // Counted whether or not the player accepts. The third and later meetings share the last
    // greeting.
    if (record.Visits < 5) ++record.Visits;
    return AskYesNo("要去看看嗎？") ? 1 : 0;
}

void CTravelingVendors::OpenShop()
{
    if (!IsVendor(OfferedVendor)) return;
    Screen().OpenFacilitySheet(kStallFacility);
    SendAway(OfferedVendor);
}

// The records are written as raw memory, so a change to the layout of VendorRecord changes the
// saved format. OfferedVendor is not saved.
int CTravelingVendors::Save(platform::CFile& file) const { return WriteSavedBlock(file, Vendors, sizeof Vendors); }

int CTravelingVendors::Load(platform::CFile& file)
{
    return ReadSavedBlock(file, sizeof Vendors, [this](const char* block) { return LoadBlock(block); });
}

int CTravelingVendors::LoadBlock(const char* block)
{
    std::memcpy(Vendors, block, sizeof Vendors);
    return 1;
}
