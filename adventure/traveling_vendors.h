// The travelling vendors: their daily update.
#pragma once

class CTravelingVendors {
public:
    void OnDayPassed();
};
