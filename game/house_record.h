// A character's house, kept inside its record.
#pragma once

#include <cstdint>

struct HouseRecord {
    int32_t Town;          // 0-16
    int32_t Nation;        // the town's nation 0-3
    int32_t State;         // -1 no house, 0 owned
    int32_t Size;          // 0-2
    int32_t ItemCapacity;
    int32_t RoomCapacity;
    int32_t Reserved;
    int32_t BankDeposit;   // 0-100,000,000
};

static_assert(sizeof(HouseRecord) == 32, "HouseRecord is part of a file format");
