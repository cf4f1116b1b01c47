// The training house's pages, one per ability: "臂力  ", "智力  ",
// "敏捷  " and "魅力  ". Each shows the player's value of its ability, the
// fee and whether training can raise it; training costs the fee and two
// weeks, the companions may go training meanwhile, and at the end the
// ability rises and a challenger may turn up.
#pragma once

#include "dialogs/facility_page.h"
#include "platform/win_types.h"

class CShopTrainingPage : public CFacilityPage {
public:
    platform::BOOL OnSetActive() override;

    // The fee and the room left (-1 at the limit, -2 at the maximum), taken
    // at each activation.
    int m_nFee = 0;
    int m_nRoom = 0;

protected:
    // The page's template, its ability (CharAbility), the day-tick flags of
    // its two weeks and its text at the maximum.
    CShopTrainingPage(platform::UINT templateId, int ability, int dayFlags, const char* maximumText);
    void OnOK() override;

private:
    const int m_nAbility;
    const int m_nDayFlags;
    const char* const m_pszMaximumText;
};

class CShopStrengthPage : public CShopTrainingPage {
public:
    CShopStrengthPage();
};

class CShopIntPage : public CShopTrainingPage {
public:
    CShopIntPage();
};

class CShopAgilityPage : public CShopTrainingPage {
public:
    CShopAgilityPage();
};

class CShopCharismaPage : public CShopTrainingPage {
public:
    CShopCharismaPage();
};
