// The travelling vendors' day: a vendor whose time is up arrives on a road
// or leaves it.
#include "adventure/traveling_vendors.h"

void CTravelingVendors::OnDayPassed()
{
    for (int v = 0; v < kVendorCount; ++v) {
        if (Vendors[v].Countdown <= 0) {
            if (Vendors[v].State == 0)
                PlaceVendor(v);
            else
                SendAway(v);
        }
        --Vendors[v].Countdown;
    }
}
