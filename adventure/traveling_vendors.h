// The travelling vendors: their daily update and their stalls on the roads.
#pragma once

class CTravelingVendors {
public:
    void OnDayPassed();
    // The vendor standing on the road, offered to the party, or -1.
    int FindVendorOnRoad(int road);
    // The greeting and the question; 1 when the party visits.
    int AskToVisit();
    void OpenShop();
    // The vendor leaves its road.
    void SendAway(int vendor);
    int OfferedVendor = -1;
};
