#include "platform/cpu.h"

#if defined(__i386__) || defined(__x86_64__)
#include <cpuid.h>
#endif

namespace platform {

int HasMMX()
{
#if defined(__i386__) || defined(__x86_64__)
    // __get_cpuid checks that CPUID exists and that leaf 1 is offered.
    unsigned eax = 0, ebx = 0, ecx = 0, edx = 0;
    if (!__get_cpuid(1, &eax, &ebx, &ecx, &edx)) return 0;
    return (edx & bit_MMX) ? 1 : 0;
#else
    return 0;
#endif
}

}  // namespace platform
