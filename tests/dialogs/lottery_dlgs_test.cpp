// The founding-day lottery's dialogs: the first number's range, the most
// tickets by gold and by the last number, the texts in full-width digits,
// refused counts and the purchase.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <string>

#include "dialogs/lottery_dlgs.h"
#include "platform/dialog.h"
#include "platform/message_box.h"
#include "platform/testing/dialog_probe.h"
#include "platform/window_styles.h"
#include "resources/vg95_dialogs.h"
#include "tests/dialogs/facility_fixture.h"
#include "tests/support/call_log.h"
#include "tests/support/recording_message_box.h"

namespace {

using namespace platform;
using namespace platform_testing;

// Works the lottery's ticket-count dialog and first-number dialog as modal windows. A test puts
// gold and the stored first number into the shared roster and towns, queues a lambda with
// AnswerNextModal, then calls DoModal, during which the lambda types, clicks and reads the
// controls. The answer has to be queued before DoModal, since that call doesn't return until the
// dialog has closed. Effects are checked in two places: texts and logged messages while the dialog
// is up, gold and ticket count after it.
class LotteryTest : public FacilityTest {
protected:
    void SetUp() override
    {
        resources::InstallVg95Dialogs();
        MakePlayerIn(0);
        towns.SetLotteryTicketCount(0);
    }
    // Runs the ticket dialog with gold and a first number; work answers it.
    int Tickets(int gold, int first, const std::function<void(CDialog*)>& work)
    {
        // Gold and first number are stored before the dialog object exists, so the dialog finds
        // this case's values whether it reads them when built or when opened.
        roster.Record(kPlayer).Gold = gold;
        towns.SetLotteryFirstNumber(first);
        CLotteryTicketDlg dialog;
        AnswerNextModal([&](CWnd* shown) { work(static_cast<CDialog*>(shown)); });
        return dialog.DoModal();
    }
};

// Takes text so that literals and std::to_string results both fit. The text goes through an int,
// so "5" gives one full-width digit with no padding.
std::string Full(const char* digits)
{
    return static_cast<const char*>(FullWidthNumber(std::atoi(digits)));
}

TEST(FullWidthNumber, DropsLeadingZeros)
{
    EXPECT_EQ(std::string(FullWidthNumber(0)), "０");
    EXPECT_EQ(std::string(FullWidthNumber(5)), "５");
    EXPECT_EQ(std::string(FullWidthNumber(100)), "１００");
}

TEST_F(LotteryTest, TheMostTicketsFollowGoldAndTheLastNumber)
{
    // The maximum is the smallest of three limits: gold / 100, the numbers left up to 999, and
    // 100. With 250 gold, 250 / 100 = 2. From 950 there are 999 - 950 + 1 = 50 numbers, though
    // 50000 gold would pay for 500. With 20000 gold and first number 5, both other limits are
    // above 100, so 100 holds.
    const struct {
        int gold, first, maximum;
        std::string most, numbers;
    } cases[] = {
        {250, 100, 2, Full("2") + "張,最多只可買這麼多張", "買到的彩券號碼是" + Full("100") + "號。"},
        {50000, 950, 50, Full("50") + "張,最多只可買這麼多張", "買到的彩券號碼是" + Full("950") + "號。"},
        {20000, 5, 100, Full("100") + "張,最多只可買這麼多張", "買到的彩券號碼是" + Full("5") + "號。"},
    };
    for (const auto& c : cases) {
        Tickets(c.gold, c.first, [&](CDialog* dialog) {
            auto* tickets = static_cast<CLotteryTicketDlg*>(dialog);
            EXPECT_EQ(tickets->m_nMaximum, c.maximum) << c.gold;
            EXPECT_EQ(ControlText(dialog, 1059), c.most);
            EXPECT_EQ(ControlText(dialog, 1060), c.numbers);
            EXPECT_EQ(ControlText(dialog, 1057), std::to_string(c.gold));
            EXPECT_EQ(ControlText(dialog, 1058), "100");
            // Typing alone must update the number range and the price. For the first case, 2
            // tickets from 100 end at 100 + 2 - 1 = 101 and cost 200.
            dialog->SetDlgItemText(1011, std::to_string(c.maximum).c_str());
            EXPECT_EQ(ControlText(dialog, 1060), "買到的彩券號碼是" + Full(std::to_string(c.first).c_str()) + "號，" +
                                                     Full(std::to_string(c.first + c.maximum - 1).c_str()) + "號。");
            EXPECT_EQ(ControlText(dialog, 1058), std::to_string(c.maximum * 100));
            PressKeyIn(dialog, 0x1B);  // Esc: nothing bought
        });
        EXPECT_EQ(roster.Record(kPlayer).Gold, c.gold);
    }
}

TEST_F(LotteryTest, CountsOutsideTheRangeAreRefusedAndOkBuys)
{
    const int result = Tickets(250, 100, [&](CDialog* dialog) {
        // With 250 gold the range is 1 to 2, so 0 and 3 lie just outside it, "abc" holds no number
        // and the last entry is too long for an int.
        for (const char* typed : {"0", "3", "abc", "99999999999999999999"}) {
            // Clearing the log ties the message to this entry; otherwise the first refusal would
            // satisfy the later checks too.
            testing_support::CallLog().clear();
            dialog->SetDlgItemText(1011, typed);
            EXPECT_TRUE(Logged("ShowInfoBox(確定|可買進的數量是1張到2張。)")) << typed;
            EXPECT_EQ(ControlText(dialog, 1011), "1") << typed;
        }
        dialog->SetDlgItemText(1011, "2");
        ClickButton(dialog, IDOK);
    });
    EXPECT_EQ(result, IDOK);
    EXPECT_EQ(towns.LotteryTicketCount, 2);
    // Two tickets at 100 each leave 250 - 200 = 50.
    EXPECT_EQ(roster.Record(kPlayer).Gold, 50);
    EXPECT_TRUE(Logged("RefreshWindows(4096)"));
}

TEST_F(LotteryTest, WithoutGoldForOneTicketNothingIsBought)
{
    const int result = Tickets(99, 100, [&](CDialog* dialog) {
        // 99 gold is one short of a ticket, so 99 / 100 gives a maximum of 0.
        EXPECT_EQ(static_cast<CLotteryTicketDlg*>(dialog)->m_nMaximum, 0);
        ClickButton(dialog, IDOK);
        EXPECT_TRUE(Logged("ShowInfoBox(確定|不能購買所輸入張數的彩券。)"));
    });
    // OK is the button pressed, yet the result must be IDCANCEL, so a caller can't take this for a
    // purchase.
    EXPECT_EQ(result, IDCANCEL);
    EXPECT_EQ(towns.LotteryTicketCount, 0);
    EXPECT_EQ(roster.Record(kPlayer).Gold, 99);
}

TEST_F(LotteryTest, TheFirstNumberIsOneTo999)
{
    towns.SetLotteryFirstNumber(0);
    CLotteryNumberDlg dialog;
    AnswerNextModal([&](CWnd* shown) {
        auto* number = static_cast<CDialog*>(shown);
        // The stored 0 is below the range, so the field opens at 1.
        EXPECT_EQ(ControlText(number, 1011), "1");
        for (const char* typed : {"0", "1000", "-5", "99999999999999999999"}) {
            testing_support::CallLog().clear();
            number->SetDlgItemText(1011, typed);
            // Here the number is judged on OK, not while typing as in the ticket dialog. A refusal
            // must leave the dialog open, because the loop goes on with the same window.
            ClickButton(number, IDOK);
            EXPECT_TRUE(Logged("ShowInfoBox(確定|可輸入的數字從１到９９９。)")) << typed;
            EXPECT_EQ(ControlText(number, 1011), "1") << typed;
        }
        number->SetDlgItemText(1011, "999");
        ClickButton(number, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(towns.GetLotteryFirstNumber(), 999);
}

}  // namespace
