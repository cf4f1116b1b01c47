/*
 * Logs each box before choosing its answer: scripted answers go first, front to back, and the
 * box's button set decides once they run out.
 */
#include "tests/support/recording_message_box.h"

namespace testing_support {

int RecordingMessageBox::Show(const char* text, const char* caption, unsigned type)
{
    boxes.push_back({text ? text : "", caption ? caption : "", type});
    if (!answers.empty()) {
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // The mask drops the icon and default-button flags, so a yes/no box with a question icon still
    // answers IDNO.
    switch (type & platform::MB_TYPEMASK) {
    case platform::MB_OK: return platform::IDOK;
    case platform::MB_YESNO: return platform::IDNO;
    default: return platform::IDCANCEL;
    }
}

void RecordingMessageBox::Reset()
{
    boxes.clear();
    answers.clear();
}

RecordingMessageBox& MessageBoxes()
{
    static RecordingMessageBox recorder;
    return recorder;
}

}  // namespace testing_support
