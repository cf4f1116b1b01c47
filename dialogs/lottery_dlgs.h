// The founding-day lottery's two dialogs, run modally one after the other:
// CLotteryNumberDlg (template 453) takes the number of the first ticket,
// 1-999; CLotteryTicketDlg (template 454) how many consecutive tickets, at
// 100 gold each, and buys them.
#pragma once

#include "platform/controls.h"
#include "platform/cstring.h"
#include "platform/dialog.h"
#include "platform/win_types.h"

// A number in full-width digits, leading zeros dropped (0 is "０").
CString FullWidthNumber(int number);

class CLotteryNumberDlg : public CDialog {
public:
    explicit CLotteryNumberDlg(CWnd* parent = nullptr);

    void ShowNumber();
    void OnChangeNumber();

    int m_nNumber = 1;

protected:
    platform::BOOL OnInitDialog() override;
    void OnOK() override;
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
};

class CLotteryTicketDlg : public CDialog {
public:
    explicit CLotteryTicketDlg(CWnd* parent = nullptr);

    // The gold, the most tickets, the price and the texts of the most and
    // of the numbers bought.
    void Recompute();
    // The gold and the price shown.
    void ShowAmounts();
    void OnChangeCount();

    CSpinButtonCtrl m_wndUpDown;
    int m_nGold = 0;
    int m_nMaximum = 100;
    int m_nCount = 1;
    int m_nPrice = 0;
    int m_nFirstNumber = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    platform::BOOL OnInitDialog() override;
    void OnOK() override;
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
};
