#include <gtest/gtest.h>

#include "base/error_boxes.h"
#include "platform/message_box.h"
#include "tests/support/recording_message_box.h"

using testing_support::MessageBoxes;

TEST(ErrorBoxes, ReadAndWriteFailures)
{
    ShowWriteError();
    ShowReadError();
    const auto& boxes = MessageBoxes().boxes;
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].caption, "警告");
    EXPECT_EQ(boxes[0].text, "無法正常寫入\n可能是容量不足或是磁碟機不對");
    EXPECT_EQ(boxes[1].text, "無法正常讀入\n可能是磁碟機不對");
    const unsigned expected = platform::MB_OK | platform::MB_ICONHAND | platform::MB_SYSTEMMODAL;
    EXPECT_EQ(boxes[0].type, expected);
    EXPECT_EQ(boxes[1].type, expected);
}
