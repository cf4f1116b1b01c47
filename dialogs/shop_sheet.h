// CShopSheet: the one sheet of every facility: a town's inn, shops,
// temple, training house and information broker, the fairy land's inn, the
// royal weapon dealer and a travelling vendor's stall. It holds a page
// object of each kind and shows the pages its facility's row of the facility
// table lists; while it is open the town manager knows the facility the
// party is in and the journey waits.
#pragma once

#include "dialogs/house_education_page.h"
#include "dialogs/house_extend_page.h"
#include "dialogs/house_gold_page.h"
#include "dialogs/house_item_pages.h"
#include "dialogs/house_members_page.h"
#include "dialogs/house_propose_page.h"
#include "dialogs/house_rest_page.h"
#include "dialogs/contact_pages.h"
#include "dialogs/contact_talk_page.h"
#include "dialogs/shop_broker_pages.h"
#include "dialogs/shop_buy_page.h"
#include "dialogs/shop_house_page.h"
#include "dialogs/shop_info_page.h"
#include "dialogs/shop_join_page.h"
#include "dialogs/shop_mission_page.h"
#include "dialogs/shop_sell_page.h"
#include "dialogs/shop_stay_page.h"
#include "dialogs/shop_temple_pages.h"
#include "dialogs/shop_training_pages.h"
#include "platform/object.h"
#include "shell/base_sheet.h"

class CShopSheet : public CBaseSheet {
    DECLARE_DYNCREATE(CShopSheet)

public:
    CShopSheet();
    ~CShopSheet() override;

    int Setup(CWndLayout* layout, int row, int startPage) override;
    int Refresh(unsigned mask) override;

    // The page object of a page code; null for a code without one.
    CBasePage* PageOf(int code);

    CShopBuyPage m_buyPage;
    CShopSellPage m_sellPage;
    CShopPowerupPage m_powerupPage;
    CShopStayPage m_stayPage;
    CShopInfoPage m_infoPage;
    CShopJoinPage m_joinPage;
    CShopMissionPage m_missionPage;
    CShopHousePage m_housePage;
    CShopCurePage m_curePage;
    CShopDonatePage m_donatePage;
    CShopStrengthPage m_strengthPage;
    CShopIntPage m_intPage;
    CShopAgilityPage m_agilityPage;
    CShopCharismaPage m_charismaPage;
    CShopGInfPage m_gInfPage;
    CShopGIraPage m_gIraPage;
    CShopGTegPage m_gTegPage;
    CShopDarkMissionPage m_darkMissionPage;
    CShopDarkInfoPage m_darkInfoPage;
    CHouseStragePage m_stragePage;
    CHouseExhibitPage m_exhibitPage;
    CHouseMemchanPage m_memchanPage;
    CHouseGoldPage m_goldPage;
    CHouseProposePage m_proposePage;
    CHouseRestPage m_restPage;
    CHouseExtendPage m_extendPage;
    CHouseEducationPage m_educationPage;
    CContactTalkPage m_talkPage;
    CContactJoinPage m_contactJoinPage;
    CContactStealPage m_stealPage;
    CContactAttackPage m_attackPage;

    int IsRoyalDealer = 0;
    int IsTravellingVendor = 0;

protected:
    void OnDestroy() override;
};
