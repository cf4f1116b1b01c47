// What the processor offers.
#pragma once

namespace platform {

// 1 when the processor reports MMX through CPUID, else 0 (always 0 on
// processors other than x86).
int HasMMX();

}  // namespace platform
