#include <gtest/gtest.h>

#include "resources/vg95_dialogs.h"
#include "resources/vg95_strings.h"
#include "tests/support/call_log.h"
#include "tests/support/recording_message_box.h"

namespace {

class ResetMessageBoxes : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        testing_support::MessageBoxes().Reset();
        testing_support::CallLog().clear();
        testing_support::CallHook() = nullptr;
    }
};

}  // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    resources::InstallVg95StringTable();
    resources::InstallVg95Dialogs();
    platform::SetMessageBoxBackend(&testing_support::MessageBoxes());
    testing::UnitTest::GetInstance()->listeners().Append(new ResetMessageBoxes);
    return RUN_ALL_TESTS();
}
