// Pictures of a yes/no question, a message popup and a framed sheet with two
// pages, as the player sees them. Taken only when VG95_SCREENSHOTS names a
// folder (tools/take_screenshots.sh).
#include <gtest/gtest.h>

#include <cstdlib>
#include <initializer_list>
#include <string>

#include "platform/controls.h"
#include "platform/message_box.h"
#include "platform/testing/dialog_probe.h"
#include "game/screen.h"
#include "platform/wnd.h"
#include "shell/message_popup_wnd.h"
#include "shell/sheet_frame_wnd.h"
#include "shell/wnd_layout.h"
#include "tests/support/counting_wait.h"
#include "tests/shell/windows/test_windows.h"

using namespace platform;
using namespace windows_tests;

namespace {

// Opens real windows with sample texts and saves each as a PNG in the chosen folder. A modal
// question is pictured from its queued answer, a message popup from the wait it runs, and the
// sheet directly, since opening it does not block. Without a folder the tests are skipped before
// any window is made.
class Screenshots : public WindowsTest {
protected:
    void SetUp() override
    {
        const char* folder = std::getenv("VG95_SCREENSHOTS");
        // The skip leaves SetUp before the base has run, but TearDown still follows. The window
        // manager is null then, and deleting null does nothing.
        if (!folder) GTEST_SKIP() << "VG95_SCREENSHOTS names no folder";
        m_folder = folder;
        WindowsTest::SetUp();
    }
    std::string Path(const char* name) const { return m_folder + "/" + name; }

private:
    std::string m_folder;
};

TEST_F(Screenshots, YesNoQuestion)
{
    for (const char* name : {"yesno.png", "yesno_long.png"}) {
        const bool isLong = std::string(name) == "yesno_long.png";
        platform_testing::AnswerNextModal([&](CWnd* dialog) {
            // The picture comes before the click, which ends the dialog.
            EXPECT_TRUE(platform_testing::SaveWindowPicture(dialog, Path(name)));
            platform_testing::ClickButton(dialog, IDOK);
        });
        AskYesNo(isLong ? "城裡的人們都說西邊的洞窟裡住著可怕的怪物，你真的要一個人去那裡探險嗎？" : "要比賽嗎？");
    }
}

TEST_F(Screenshots, MessagePopup)
{
    testing_support::CountingWait waits;
    // The popup takes no queued answer; it is on screen while it waits, so the wait is the moment
    // to find it among the top-level windows.
    waits.onWait = [&] {
        for (CWnd* window : platform_testing::VisibleTopLevelWindows()) {
            if (dynamic_cast<CMessagePopupWnd*>(window)) platform_testing::SaveWindowPicture(window, Path("message.png"));
        }
    };
    ShowMessage("眼前有個奇怪的祭壇，祭壇上有個金屬打造像箱子的東西，朝上那面有個像按鈕的突起物。", "道場師傅代理人");
}

TEST_F(Screenshots, FramedSheetWithTwoPages)
{
    CWndLayout layout;
    layout.Id = 40003;
    auto* sheet = dynamic_cast<TestSheet*>(windows->OpenWindow(WND_EQUIP, &layout));
    ASSERT_NE(sheet, nullptr);
    auto* list = static_cast<CListBox*>(sheet->first.GetDlgItem(1002));
    list->AddString("長劍\t1500G");
    list->AddString("皮甲\t800G");
    list->SetCurSel(0);
    sheet->first.SetDlgItemText(1001, "金錢：12345G");
    // The frame around the sheet is its parent, so the parent is what must be saved to have the
    // frame in the picture.
    EXPECT_TRUE(platform_testing::SaveWindowPicture(sheet->GetParent(), Path("sheet.png")));
}

}  // namespace
