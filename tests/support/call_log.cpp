#include "tests/support/call_log.h"

namespace testing_support {

std::vector<std::string>& CallLog()
{
    static std::vector<std::string> log;
    return log;
}

void RecordCall(const std::string& call) { CallLog().push_back(call); }

}  // namespace testing_support
