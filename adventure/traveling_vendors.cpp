// The daily update of the travelling vendors and their stalls. Not built
// yet. The vendors are not kept: none arrives, so none stands on a road.
#include "adventure/traveling_vendors.h"

void CTravelingVendors::OnDayPassed() {}

int CTravelingVendors::FindVendorOnRoad(int /*road*/)
{
    OfferedVendor = -1;
    return -1;
}

int CTravelingVendors::AskToVisit() { return 0; }

void CTravelingVendors::OpenShop() {}

void CTravelingVendors::SendAway(int /*vendor*/) {}
