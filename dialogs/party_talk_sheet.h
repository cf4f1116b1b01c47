// CPatyTalkSheet: the party talk (row WND_PARTY_TALK), a page per living
// follower (CPatyTalkPage) with four topics: the leader, the birthplace,
// hints on requests and small talk. The answer is drawn from the talk
// lines by the follower's sex and liking for the player; the talk changes
// nothing in the game.
#pragma once

#include "platform/controls.h"
#include "platform/cstring.h"
#include "platform/object.h"
#include "platform/win_types.h"
#include "shell/base_sheet.h"

class CGame;

enum TalkTopic : int { TopicLeader = 0, TopicBirthplace = 1, TopicHints = 2, TopicSmallTalk = 3, TopicCount = 4 };

// The follower's liking for the player as a level 0-3.
int TalkAffinityLevel(int affinity);
// The follower's answer on the topic; empty for an unknown topic.
CString BuildTalkLine(CGame& game, int follower, int topic);

class CPatyTalkPage : public CBasePage {
public:
    CPatyTalkPage();

    void SetCaption(const char* text);
    platform::BOOL OnSetActive() override;
    void OnSelChangeTopic();
    void OnTalk();
    void OnDetails();

    int m_nCharacter = -1;
    int m_Rows[16];
    int m_nRowCount = 0;
    int m_nSelected = -1;

protected:
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;

private:
    bool FollowerAlive() const;
    void EnableButtons();
};

class CPatyTalkSheet : public CBaseSheet {
    DECLARE_DYNCREATE(CPatyTalkSheet)

public:
    ~CPatyTalkSheet() override;

    int Setup(CWndLayout* layout, int row, int startPage) override;
    int Refresh(unsigned mask) override;
    // A page for every living follower, in party order.
    void BuildMemberPages();
    void ShowMemberStatus(int index);

    CPatyTalkPage* m_pages[5] = {};  // by party position - 1
    CWnd* m_pStatusPopup = nullptr;

private:
    void DeletePages();
};
