// One record of the battle's static action-type table, which the item
// catalogue hands out by id. The battle owns the meaning of the fields.
#pragma once

#include <cstdint>

struct ActionTypeRecord {
    int32_t Id;      // -1 for an id the table doesn't hold
    int32_t Script;
    int32_t Flag;
    int32_t Power;
    int32_t Effect;
    int32_t HPCost;
    int32_t MPCost;
};

static_assert(sizeof(ActionTypeRecord) == 28, "seven ints");
