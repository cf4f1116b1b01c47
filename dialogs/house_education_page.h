// CHouseEducationPage: the house's page "教育  ": the course of study of
// each child living at home, which sets its classes and its school fee
// once "決定" is pressed.
#pragma once

#include "dialogs/facility_page.h"
#include "dialogs/facility_table.h"
#include "platform/controls.h"
#include "platform/win_types.h"

// The course radios in CharClass order.
extern const int CourseRadioIds[5];

class CHouseEducationPage : public CFacilityPage {
public:
    CHouseEducationPage();
    ~CHouseEducationPage() override;

    platform::BOOL OnSetActive() override;
    void OnSelect();
    void OnCourse(int course);
    void OnDetails();

    RowIdList m_rows;
    // The course chosen for the child of each row (CharClass).
    int Course[256];

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    void ShowFigures();

    CListBox m_wndList;
};
