#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/codepage.h"
#include "platform/message_box.h"
#include "platform/testing/unanswered_modal.h"
#include "platform/testing/window_system_probe.h"
#include "platform/window_system_end.h"
#include "resources/vg95_dialogs.h"
#include "resources/vg95_strings.h"
#include "tests/support/call_log.h"
#include "tests/support/recording_message_box.h"
#include "tests/support/temp_path.h"

namespace {

class ResetMessageBoxes : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        testing_support::MessageBoxes().Reset();
        testing_support::CallLog().clear();
        testing_support::CallHook() = nullptr;
    }
};

// The folders a test may point the program at for its own run (its runtime
// folder, its temporary and home folders) are the program's again after it:
// a later test would otherwise find a name of a folder gone with the test,
// and Qt would make a runtime folder of its own in the temporary folder.
class RestoreFolderVariables : public testing::EmptyTestEventListener {
public:
    RestoreFolderVariables()
    {
        for (Variable& variable : m_variables) {
            const char* value = std::getenv(variable.name);
            variable.had = value != nullptr;
            if (value) variable.value = value;
        }
    }

private:
    struct Variable {
        const char* name;
        bool had;
        std::string value;
    };

    void OnTestEnd(const testing::TestInfo&) override
    {
        for (const Variable& variable : m_variables) {
            if (variable.had) {
                setenv(variable.name, variable.value.c_str(), 1);
            } else {
                unsetenv(variable.name);
            }
        }
    }

    Variable m_variables[3] = {{"XDG_RUNTIME_DIR", false, ""}, {"TMPDIR", false, ""}, {"HOME", false, ""}};
};

// The files a test made under its temporary names go with it.
class RemoveTempPaths : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { testing_support::RemoveTempPaths(); }
};

// A modal window no answer was given for, or whose answer (a click that
// missed, say) left it open, would wait for a player who never comes: the
// test fails at once with what the window says, and the window ends as if
// cancelled, so that the test goes on to its end.
void FailUnansweredModal(CWnd* dialog, bool answered)
{
    ADD_FAILURE() << (answered ? "a modal window still open after its answer: "
                               : "a modal window opened with no answer for it: ")
                  << platform::Cp950ToUtf8(platform_testing::ShownTexts(dialog));
    platform_testing::EndModal(dialog, platform::IDCANCEL);
}

}  // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    resources::InstallVg95StringTable();
    resources::InstallVg95Dialogs();
    platform::SetMessageBoxBackend(&testing_support::MessageBoxes());
    platform_testing::SetUnansweredModal(FailUnansweredModal);
    testing::UnitTest::GetInstance()->listeners().Append(new ResetMessageBoxes);
    testing::UnitTest::GetInstance()->listeners().Append(new RemoveTempPaths);
    testing::UnitTest::GetInstance()->listeners().Append(new RestoreFolderVariables);
    const int result = RUN_ALL_TESTS();
    // Whatever the tests left goes while the window system is whole: the
    // process's exit must find nothing of it to clean up.
    platform::EndWindowSystem();
    const std::string left = platform_testing::WindowSystemLeft();
    if (left.empty()) return result;
    std::fprintf(stderr, "The end of the window system left %s\n", left.c_str());
    return 1;
}
