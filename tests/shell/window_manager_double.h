// What the frame's tests hand the recording window manager: the results of
// the modal rows it is asked to open, first to last (0 once they are used
// up), and what it keeps of the rows opened: their captions.
#pragma once

#include <deque>
#include <string>
#include <vector>

namespace testing_support {

struct ManagerScript {
    std::deque<int> modalResults;
    std::vector<std::string> captions;
    void Reset()
    {
        modalResults.clear();
        captions.clear();
    }
};

ManagerScript& WindowManagerScript();

}  // namespace testing_support
