/*
 * Shows a page for each living follower and answers a chosen topic with a line drawn at random
 * from text tables. Setup builds the pages, activating one fills its topics, and OnTalk passes the
 * follower and the topic to BuildTalkLine, whose line is shown under the follower's name. The
 * tables are flat arrays indexed by sex, affinity level, town or preference, so every value is
 * brought into range before it is used in an index. Pages are kept by party position minus one,
 * with null for a dead follower, and a party change deletes and rebuilds them all.
 */
#include "dialogs/party_talk_sheet.h"

#include <initializer_list>

#include "adventure/dungeon.h"
#include "adventure/town_manager.h"
#include "base/half_width_kana.h"
#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/party_record.h"
#include "game/screen.h"
#include "platform/controls.h"
#include "platform/window_messages.h"
#include "platform/window_styles.h"
#include "platform/wnd.h"
#include "resources/party_talk_lines.h"
#include "shell/window_manager.h"

using namespace platform;
using namespace resources;

IMPLEMENT_DYNCREATE(CPatyTalkSheet, CBaseSheet)

namespace {

constexpr UINT kPageTemplate = 176;
constexpr int kTopicList = 1000;
constexpr int kTalk = 1073;
constexpr int kDetails = 1012;
constexpr int kTownDungeonSlots = 8;
const char* const kTopics[TopicCount] = {"關於領隊", "關於出身地", "劇本情報", "閒聊"};

// Fills exactly two %s places in the order given, so callers swap town and dungeon to suit the
// sentence; a line with three places is formatted by itself.
CString Formatted(const char* format, const CString& a, const CString& b)
{
    CString line;
    line.Format(format, static_cast<const char*>(a), static_cast<const char*>(b));
    return line;
}

// A dungeon of the home town named beside the town; the plain birthplace
// line for a town without one.
CString BirthplaceLine(CGame& game, const CharRecord& follower)
{
    // A home town outside 0-16 counts as town 0, which keeps the index within the seventeen lines
    // per sex.
    const int town = follower.HomeTown >= 0 && follower.HomeTown <= 16 ? follower.HomeTown : 0;
    CString townName;
    GetTownName(townName, town);
    CString line;
    const int s = follower.Sex;
    int dungeons[kTownDungeonSlots];
    int count = 0;
    if (game.m_pTowns) {
        int slots[kTownDungeonSlots];
        game.m_pTowns->GetTownDungeons(slots, town);
        for (int slot : slots)
            if (slot != -1) dungeons[count++] = slot;
    }
    // The dungeon line needs both a roll of 0 and a dungeon. The count test also keeps the draw
    // below from an empty range.
    if (RandomRange(0, 3) != 0 || count == 0) {
        line.Format(BirthplaceLines[s * 17 + town], static_cast<const char*>(townName));
        return line;
    }
    const CString dungeon = CDungeon::GetDungeonName(dungeons[RandomRange(0, count - 1)]);
    const int r = RandomRange(0, 3);
    if (s == 1) {
        switch (r) {
        case 1: return Formatted("「%s」就在我出生長大的「%s」。", dungeon, townName);
        case 2: return Formatted("「%s」就在我的出生地「%s」。", dungeon, townName);
        case 3: return Formatted("我的出生地「%s」旁邊有「%s」。", townName, dungeon);
        default: return Formatted("我的故鄉「%s」有「%s」。", townName, dungeon);
        }
    }
    switch (r) {
    case 1:
        line.Format("「%s」是在「%s」吧。「%s」是我生長的城鎮。", static_cast<const char*>(dungeon),
                    static_cast<const char*>(townName), static_cast<const char*>(townName));
        return line;
    case 2: return Formatted("我的出生地「%s」附近有「%s」。", townName, dungeon);
    case 3: return Formatted("「%s」附近的「%s」，從以前就一直是怪物的棲息地。", townName, dungeon);
    default: return Formatted("我出生的故鄉「%s」的附近有「%s」。", townName, dungeon);
    }
}

CString HintLine(const CCharRoster& roster, int follower)
{
    // Counts the hints from the start of the table up to the first one above the follower's level
    // or the closing -1, so the table must be in rising order of level. With minimum levels 1, 5
    // and 10 and a follower of level 7, open is 2 and the draw is between hints 0 and 1. When none
    // is open, hint 0 is used all the same.
    const int level = roster.GetLevel(follower);
    int open = 0;
    while (RequestHints[open].minimumLevel != -1 && RequestHints[open].minimumLevel <= level) ++open;
    const RequestHint& hint = RequestHints[open > 0 ? RandomRange(0, open - 1) : 0];
    return roster.Record(follower).Sex == 1 ? hint.women : hint.men;
}

}  // namespace

// The bounds are exclusive: 60 gives 0, 61 gives 1, 81 gives 2 and 91 gives 3. At level 0
// BuildTalkLine refuses every topic but the leader.
int TalkAffinityLevel(int affinity)
{
    if (affinity > 90) return 3;
    if (affinity > 80) return 2;
    if (affinity > 60) return 1;
    return 0;
}

CString BuildTalkLine(CGame& game, int follower, int topic)
{
    const CCharRoster& roster = *game.m_pRoster;
    const int player = roster.PlayerIndex;
    const CharRecord& record = roster.Record(follower);
    const int s = record.Sex == 1 ? 1 : 0;
    // Without a player the affinity counts as 0, and so does the level.
    const int v = TalkAffinityLevel(player >= 0 ? record.Affinity[player] : 0);
    switch (topic) {
    case TopicLeader: {
        // The spouse is tested first, so a follower who is both spouse and child gets the spouse's
        // lines.
        const char* const* table = record.Spouse == player                              ? LeaderLinesSpouse
                                   : record.Father == player || record.Mother == player ? LeaderLinesChild
                                                                                         : LeaderLinesOther;
        // Sixteen lines per sex, four per level: s = 1, v = 2 and a roll of 3 give 16 + 8 + 3 =
        // 27.
        return table[s * 16 + v * 4 + RandomRange(0, 3)];
    }
    case TopicBirthplace:
        if (v == 0) return BirthplaceRefusals[s * 4 + RandomRange(0, 3)];
        return BirthplaceLine(game, record);
    case TopicHints:
        if (v == 0) return TalkRefusals[s * 4 + RandomRange(0, 3)];
        return HintLine(roster, follower);
    case TopicSmallTalk:
        if (v == 0) return TalkRefusals[s * 4 + RandomRange(0, 3)];
        if (RandomRange(0, 5) == 0) {
            // A preference outside 0-7 reads as 0, to stay within the 32 lines per sex. With s =
            // 1, preference 3 and a roll of 2 the index is 32 + 12 + 2 = 46.
            const int preference = record.PartnerPreference >= 0 && record.PartnerPreference <= 7 ? record.PartnerPreference : 0;
            return PreferenceLines[s * 32 + preference * 4 + RandomRange(0, 3)];
        }
        return s == 0 ? ChatLinesMale[RandomRange(0, 13)] : ChatLinesFemale[RandomRange(0, 13)];
    // Also reached with topic -1, when nothing is selected; OnTalk shows no message for an empty
    // line.
    default: return CString();
    }
}

CPatyTalkPage::CPatyTalkPage() : CBasePage(kPageTemplate, 0)
{
    for (int& row : m_Rows) row = -1;
}

void CPatyTalkPage::SetCaption(const char* text) { SetTabCaption(text); }

bool CPatyTalkPage::FollowerAlive() const
{
    const CGame* game = GetGame();
    return game && game->m_pRoster && m_nCharacter >= 0 && !(game->m_pRoster->Record(m_nCharacter).Flags & CharFlagDead);
}

void CPatyTalkPage::EnableButtons()
{
    // Both buttons need a chosen topic and a living follower, so this is called whenever the
    // selection may have changed.
    const BOOL enable = m_nSelected != -1 && FollowerAlive() ? 1 : 0;
    for (int id : {kTalk, kDetails})
        if (CWnd* button = GetDlgItem(id)) button->EnableWindow(enable);
}

BOOL CPatyTalkPage::OnSetActive()
{
    CBasePage::OnSetActive();
    m_nRowCount = 0;
    for (int& row : m_Rows) row = -1;
    // Cleared before EnableButtons runs, so a page starts with its buttons disabled each time it
    // is activated.
    m_nSelected = -1;
    auto* list = static_cast<CListBox*>(GetDlgItem(kTopicList));
    if (list) {
        list->ResetContent();
        for (int topic = 0; topic < TopicCount; ++topic) {
            CString text;
            text.Format("%s", kTopics[topic]);
            list->AddString(text);
            m_Rows[m_nRowCount++] = topic;
        }
    }
    EnableButtons();
    return 1;
}

void CPatyTalkPage::OnSelChangeTopic()
{
    auto* list = static_cast<CListBox*>(GetDlgItem(kTopicList));
    const int row = list ? list->GetCurSel() : -1;
    // With no row selected the earlier topic is kept.
    if (row >= 0) m_nSelected = row < 16 ? m_Rows[row] : -1;
    EnableButtons();
}

void CPatyTalkPage::OnTalk()
{
    CGame* game = GetGame();
    if (!game || !game->m_pRoster || m_nCharacter < 0) return;
    const CString line = BuildTalkLine(*game, m_nCharacter, m_nSelected);
    if (!line.IsEmpty()) ShowMessage(line, game->m_pRoster->GetName(m_nCharacter));
}

void CPatyTalkPage::OnDetails()
{
    CWindowManager* manager = Manager();
    // The sheet is found through the window manager by its row; if it is not open or is of another
    // class, nothing happens.
    if (auto* sheet = manager ? dynamic_cast<CPatyTalkSheet*>(manager->GetOpenWindow(WND_PARTY_TALK)) : nullptr)
        sheet->ShowMemberStatus(m_nCharacter);
}

BOOL CPatyTalkPage::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const int id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if (id == kTopicList && code == LBN_SELCHANGE) {
        OnSelChangeTopic();
        return 1;
    }
    if (id == kTopicList && code == LBN_DBLCLK) {
        // A double click does not pass through the disabled button, so the follower's state is
        // tested here.
        if (FollowerAlive()) OnTalk();
        return 1;
    }
    if (code == BN_CLICKED && id == kTalk) {
        OnTalk();
        return 1;
    }
    if (code == BN_CLICKED && id == kDetails) {
        OnDetails();
        return 1;
    }
    return CBasePage::OnCommand(wParam, lParam);
}

// Deletes the pages without RemovePage, since the sheet itself is going; DeletePages removes them
// first because the sheet lives on. The popup may have been closed by now, so m_pStatusPopup
// serves only as a flag that one was shown, and the window to close is asked of the manager.
CPatyTalkSheet::~CPatyTalkSheet()
{
    for (CPatyTalkPage*& page : m_pages) {
        delete page;
        page = nullptr;
    }
    if (m_pStatusPopup) {
        if (CWindowManager* manager = Manager())
            if (CWnd* popup = manager->GetOpenWindow(WND_STATUS_POPUP)) popup->SendMessage(WM_CLOSE);
    }
}

void CPatyTalkSheet::DeletePages()
{
    for (CPatyTalkPage*& page : m_pages) {
        if (!page) continue;
        RemovePage(page);
        delete page;
        page = nullptr;
    }
}

int CPatyTalkSheet::Setup(CWndLayout* layout, int row, int startPage)
{
    CBaseSheet::Setup(layout, row, startPage);
    BuildMemberPages();
    return 1;
}

void CPatyTalkSheet::BuildMemberPages()
{
    CGame* game = GetGame();
    if (!game || !game->m_pRoster) return;
    CCharRoster& roster = *game->m_pRoster;
    PartyRecord party;
    roster.GetPlayerParty(party);
    // Starts at 1 to skip the first party position. A dead follower leaves a null entry: in a
    // party of four with position 2 dead, m_pages[0] and m_pages[2] are set and the sheet has two
    // tabs.
    for (int i = 1; i < party.MemberCount && i < 6; ++i) {
        const int member = party.Members[i];
        if (m_pages[i - 1] || (roster.Record(member).Flags & CharFlagDead)) continue;
        auto* page = new CPatyTalkPage;
        CString caption = roster.GetName(member);
        ToHalfWidthKana(caption);
        page->SetCaption(caption);
        page->m_nCharacter = member;
        AddPage(page);
        m_pages[i - 1] = page;
    }
    // Only a sheet with a window and at least one page gets its first page activated.
    if (GetSafeHwnd() && GetPageCount() > 0) SetActivePage(0);
}

int CPatyTalkSheet::Refresh(unsigned mask)
{
    // Only the low 24 bits of the mask count as updates here.
    if ((mask & 0xFFFFFF) == 0) return 0;
    int result = 0;
    if (mask & UPDATE_PARTY_CHANGED) {
        // Members may have moved to other positions, and building skips filled entries, so the old
        // pages must all go first.
        DeletePages();
        BuildMemberPages();
        result = 1;
    }
    if (mask & UPDATE_STATE) {
        if (GetPageCount() > 0) SetActivePage(GetActiveIndex());
        return 1;
    }
    return result;
}

void CPatyTalkSheet::ShowMemberStatus(int index)
{
    if (index == -1) return;
    // The pointer is kept so that the destructor knows a popup was shown.
    if (CWindowManager* manager = Manager()) m_pStatusPopup = manager->ShowStatusPopup(index, 0);
}
