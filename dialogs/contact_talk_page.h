// CContactTalkPage: "交談" of the contact sheet: an adventurer's answer; the
// masters' challenge to a one-to-one fight; the god's three trials, one per
// ability, whose reward lifts that ability's limit to 100, and at last his
// own fight, for one who comes alone with every ability at 100.
#pragma once

#include "dialogs/contact_pages.h"

class CContactTalkPage : public CContactPage {
public:
    CContactTalkPage();

protected:
    void OnOK() override;

private:
    void TalkToMaster(int master);
    void TalkToGod();
};
