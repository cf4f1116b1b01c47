/*
 * Checks the text, caption and style of the boxes that ShowReadError and ShowWriteError put up,
 * first with no failure on record and then after a failed open. The boxes collect in
 * MessageBoxes().boxes in call order, so each index below stands for one of the four calls.
 */
#include <gtest/gtest.h>

#include <string>

#include "base/error_boxes.h"
#include "platform/file.h"
#include "platform/message_box.h"
#include "tests/support/recording_message_box.h"
#include "tests/support/temp_folder.h"

using testing_support::MessageBoxes;

TEST(ErrorBoxes, ReadAndWriteFailures)
{
    testing_support::TempFolder folder;
    ASSERT_GE(platform::GetFreeDiskSpace("."), 0);  // a success: no reason known
    ShowWriteError();
    ShowReadError();
    // The system's reason takes the guess's place, after the file when it is named.
    platform::CFile file;
    ASSERT_FALSE(file.Open("MISSING.VGP", platform::CFile::modeRead));
    ShowReadError("MISSING.VGP");
    // Called without a name, it still gives the reason left by the failed open, since that reason
    // outlives the read box before it.
    ShowWriteError();
    const auto& boxes = MessageBoxes().boxes;
    ASSERT_EQ(boxes.size(), 4u);
    EXPECT_EQ(boxes[0].caption, "警告");
    EXPECT_EQ(boxes[0].text, "無法正常寫入\n可能是容量不足或是磁碟機不對");
    EXPECT_EQ(boxes[1].text, "無法正常讀入\n可能是磁碟機不對");
    EXPECT_EQ(boxes[2].text, "無法正常讀入\nMISSING.VGP：檔案或資料夾不存在");
    EXPECT_EQ(boxes[3].text, "無法正常寫入\n檔案或資料夾不存在");
    const unsigned expected = platform::MB_OK | platform::MB_ICONHAND | platform::MB_SYSTEMMODAL;
    for (const auto& box : boxes) EXPECT_EQ(box.type, expected);
}
