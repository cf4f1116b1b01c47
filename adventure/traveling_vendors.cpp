// The daily update of the travelling vendors. The vendors are not kept
// yet: none arrives or leaves.
#include "adventure/traveling_vendors.h"

void CTravelingVendors::OnDayPassed() {}
