/*
 * Keeps one process-wide list of recorded calls and one optional hook, both handed out by
 * reference so that callers can read, clear or set them.
 */
#include "tests/support/call_log.h"

namespace testing_support {

std::vector<std::string>& CallLog()
{
    // Built on first use, so a call recorded during another file's static initialization still
    // finds a constructed list.
    static std::vector<std::string> log;
    return log;
}

std::function<void(const std::string&)>& CallHook()
{
    static std::function<void(const std::string&)> hook;
    return hook;
}

void RecordCall(const std::string& call)
{
    // Logged before the hook runs, so the hook finds this call as the last entry. An unset hook is
    // skipped, since calling an empty std::function throws.
    CallLog().push_back(call);
    if (CallHook()) CallHook()(call);
}

}  // namespace testing_support
