/*
 * Builds one line of text from two checks, the application object and the count of released
 * objects, joined with "and" when both find something.
 */
#include "platform/testing/window_system_probe.h"

#include <QCoreApplication>
#include <cstddef>

#include "platform/internal/event_loop_internal.h"

namespace platform_testing {

std::string WindowSystemLeft()
{
    std::string left;
    if (QCoreApplication::instance()) left = "the application object";
    if (const size_t released = platform::detail::ReleasedObjectsLeft()) {
        if (!left.empty()) left += " and ";
        left += std::to_string(released) + " destroyed window(s) or object(s) not deleted";
    }
    return left;
}

}  // namespace platform_testing
