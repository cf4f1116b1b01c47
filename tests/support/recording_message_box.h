// Records every message box a test causes and answers from a script.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/message_box.h"

namespace testing_support {

struct RecordedBox {
    std::string text;     // code page 950
    std::string caption;  // empty when the box had the default caption
    unsigned type;
};

class RecordingMessageBox : public platform::MessageBoxBackend {
public:
    int Show(const char* text, const char* caption, unsigned type) override;

    std::vector<RecordedBox> boxes;
    // Answers for the next boxes, in order; without one a box answers IDOK,
    // or IDNO when it asks yes or no, or IDCANCEL otherwise.
    std::deque<int> answers;

    void Reset();
};

// The recorder installed for every test; reset before each test.
RecordingMessageBox& MessageBoxes();

}  // namespace testing_support
