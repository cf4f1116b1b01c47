// The daily update of the travelling vendors. Not built yet. The vendors
// are not kept: none arrives or leaves.
#include "adventure/traveling_vendors.h"

void CTravelingVendors::OnDayPassed() {}
