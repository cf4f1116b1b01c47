// The travelling vendors. Only their daily update is here yet.
#pragma once

class CTravelingVendors {
public:
    void OnDayPassed();
};
