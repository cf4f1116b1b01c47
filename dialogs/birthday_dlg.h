// CBirthdayDlg: the birthday of the player's new adventurer (template 191):
// a month and a day of it. "原始設定" brings back the date it opened with;
// OK writes the birth into the chronicle.
#pragma once

#include "platform/dialog.h"
#include "platform/win_types.h"

class CBirthdayDlg : public CDialog {
public:
    // month 1-12, day 1-31.
    CBirthdayDlg(int month, int day, CWnd* parent);

    // The day list of the month; a day past the month's end becomes the 1st.
    void FillDays();

    int MonthIndex;  // 0-11
    int DayIndex;    // 0-30
    int InitialMonthIndex;
    int InitialDayIndex;
    CWnd* StatusPopup = nullptr;

    // Shown, the dialog lies beside the status popup it opened.
    void OnShowWindow(platform::BOOL show, platform::UINT status) override;

    // The day texts of the list, "１日" to "31日".
    static const char* const DayTexts[31];

protected:
    platform::BOOL OnInitDialog() override;
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    void OnOK() override;
    void OnCancel() override;

private:
    void WriteBirth() const;
};
