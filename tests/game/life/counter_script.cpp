/*
 * Holds the one counter script that all callers share.
 */
#include "tests/game/life/counter_script.h"

namespace testing_support {

CounterScript& Counter()
{
    static CounterScript script;
    return script;
}

}  // namespace testing_support
