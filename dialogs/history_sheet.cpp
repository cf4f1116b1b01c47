/*
 * Turns the game's recorded life events and counters into lines of text and shows them on two list
 * pages of one sheet. When a page is activated, it asks the game object for its data, has
 * HistoryLines or StatisticsLines build the strings, and passes them to FillList, which replaces
 * the list's content. The two builders read the game through a const reference and touch no
 * window, so the text can be changed apart from the pages.
 */
#include "dialogs/history_sheet.h"

#include <cstdarg>
#include <cstdio>

#include "game/game.h"
#include "platform/controls.h"
#include "platform/property_sheet.h"

using namespace platform;

IMPLEMENT_DYNCREATE(CHistorySheet, CBaseSheet)

namespace {

constexpr UINT kHistoryTemplate = 456;
constexpr UINT kDataTemplate = 457;
// The list has the same control id in both templates, which lets one FillList serve both pages.
constexpr int kList = 1000;

// The attribute makes the compiler check the arguments against the format, so a std::string has to
// be passed through c_str().
std::string Format(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Format(const char* format, ...)
{
    // The buffer holds 255 bytes and the terminator; vsnprintf cuts longer text there instead of
    // writing past the end.
    char text[256];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    return text;
}

// Which of the two texts is used depends on the kind, so whoever records an entry must fill the
// matching one. A spouse's departure, for example, reads the name from t1, while a bought house
// reads the place from t2. Many sentences begin with a space because HistoryLines puts no gap
// between the age and the sentence.
std::string Sentence(int kind, const std::string& t1, const std::string& t2)
{
    switch (kind) {
    case HistoryBorn: return "在" + t2 + "出生。";
    case HistoryBoughtHouse: return "在" + t2 + "買房子。";
    case HistoryExtendedHouse: return " 增建房子。";
    case HistoryMarried: return " 和" + t1 + "結婚。";
    case HistoryDivorced: return " 和" + t1 + "離婚。";
    case HistorySpouseDied: return " 和配偶" + t1 + "死別。";
    case HistorySpouseLeftHome: return " 配偶" + t1 + "離家出走。";
    case HistorySpouseEloped: return " 配偶" + t1 + "私奔。";
    case HistoryChildBorn: return t2 + "出生。";
    case HistoryTournamentWon: return " 得到" + t1 + "國的天下第一武術大會冠軍。";
    case HistoryArenaWon: return " 稱霸" + t1 + "國的劍術比賽。";
    // Both kinds share one sentence, with the defeated one's name in t2.
    case HistoryBossDefeated:
    case HistoryGodDefeated: return " 打敗" + t2 + "。";
    case HistoryRetired: return " 退休";
    case HistoryDied: return " 死亡。";
    case HistoryBecameKing: return " 成為" + t1 + "國的國王。";
    case HistoryBecameGod: return " 變成神，繼續守護人們。";
    case HistoryPassedStrengthTrial: return " 達成神的（臂力）試煉）。";
    case HistoryPassedIntelligenceTrial: return " 達成神的（智力）試煉）。";
    case HistoryPassedAgilityTrial: return " 達成神的（敏捷）試煉）。";
    case HistoryTownHero: return "成為" + t1 + "的英雄。";
    case HistoryTownVillain: return "在" + t1 + "成為梟雄。";
    case HistoryDefeatedMartialMaster: return "在" + t1 + "打倒武術高手。";
    case HistoryDefeatedMagicMaster: return "在" + t1 + "打倒魔術高手。";
    case HistoryDefeatedNinjaMaster: return "在" + t1 + "打倒忍術高手。";
    case HistoryDefeatedWindSpirit: return "在" + t1 + "打倒風的精靈。";
    case HistoryDefeatedFireSpirit: return "在" + t1 + "打倒火的精靈。";
    case HistoryDefeatedWaterSpirit: return "在" + t1 + "打倒水的精靈。";
    case HistoryDefeatedEarthSpirit: return "在" + t1 + "打倒土的精靈。";
    case HistoryDroveOffBandits: return "在" + t1 + "趕走盜賊集團。";
    // An unknown kind gives an empty sentence, so its line still shows the date and the age.
    default: return "";
    }
}

// A whole percentage, rounded down: 2 of 3 gives 200 / 3 = 66. The product is formed in 64 bits
// because count * 100 would overflow an int from about 21.5 million on. A base of 0 gives 0
// instead of a division by zero.
int Rate(int count, int base) { return base == 0 ? 0 : static_cast<int>(static_cast<long long>(count) * 100 / base); }

std::string Times(int n) { return Format("%d次", n); }
std::string People(int n) { return Format("%d人", n); }

// The width of 6 counts bytes, not characters or columns, and pads on the left; a longer count is
// not cut. The labels carry their own trailing spaces for alignment.
std::string CountLine(const char* label, const std::string& count) { return Format("%s%6s", label, count.c_str()); }

std::string RateLine(const char* label, int count, const char* rateLabel, const std::string& rate)
{
    // The temporary string from Times lives until the whole call has ended, so its pointer stays
    // valid while Format reads it.
    return Format("%s%6s%s%5s", label, Times(count).c_str(), rateLabel, rate.c_str());
}

// The list is emptied first because the pages call this on every activation and the lines would
// otherwise pile up.
void FillList(CPropertyPage& page, const std::vector<std::string>& lines)
{
    auto* list = static_cast<CListBox*>(page.GetDlgItem(kList));
    if (!list) return;
    list->ResetContent();
    for (const std::string& line : lines) list->AddString(line.c_str());
}

}  // namespace

std::vector<std::string> HistoryLines(const CGame& game)
{
    std::vector<std::string> lines;
    for (int i = 0; i <= game.GetHistoryCount(); ++i) {
        const std::string year = Format("%4d年", game.GetHistoryYear(i));
        const std::string month = Format("%2d月", game.GetHistoryMonth(i));
        const std::string day = Format("%2d日", game.GetHistoryDay(i));
        const std::string age = Format("%2d歲", game.GetHistoryAge(i));
        const std::string sentence = Sentence(game.GetHistoryKind(i), static_cast<const char*>(game.GetHistoryText1(i)),
                                              static_cast<const char*>(game.GetHistoryText2(i)));
        // The inner formats already pad the numbers, for example year 12 to two spaces and "12年",
        // so these strings reach the outer widths on their own.
        lines.push_back(Format("%s%5s%s%3s%s%3s%s%3s%s", " ", year.c_str(), " ", month.c_str(), " ", day.c_str(), " ",
                               age.c_str(), sentence.c_str()));
    }
    return lines;
}

std::vector<std::string> StatisticsLines(const CGame& game)
{
    // The percent sign in the rate formats is the full-width character, which printf does not
    // treat as a conversion, so it is not doubled. Achieved is divided by accepted, and successful
    // proposals by proposals made.
    return {
        " ．委託關連",
        CountLine("   承辦的委託案個數          ", Times(game.GetMissionsAccepted())),
        RateLine("   達成委託數            ", game.GetMissionsAchieved(), "   達成率：",
                 Format("%d％", Rate(game.GetMissionsAchieved(), game.GetMissionsAccepted()))),
        " ",
        " ．戰鬥關連",
        CountLine("   戰鬥次數                  ", Times(game.GetBattles())),
        CountLine("   勝利次數                  ", Times(game.GetVictories())),
        CountLine("   戰敗次數                  ", Times(game.GetDefeats())),
        CountLine("   逃走次數                  ", Times(game.GetEscapes())),
        " ",
        " ．角色關連",
        CountLine("   成為伙伴的角色人數", People(game.GetCompanionsJoined())),
        CountLine("   打倒的角色人數      ", People(game.GetCharactersDefeated())),
        " ",
        " ．怪獸關連",
        CountLine("   打倒的怪獸數目        ", Format("%d匹", game.GetMonstersDefeated())),
        " ",
        " ．結婚關連",
        CountLine("   結婚次數                  ", Times(game.GetMarriages())),
        CountLine("   求婚次數            ", Times(game.GetProposalsMade())),
        RateLine("   求婚成功的次數        ", game.GetProposalsSucceeded(), "   成功率：",
                 Format("%3d％", Rate(game.GetProposalsSucceeded(), game.GetProposalsMade()))),
        CountLine("   被求婚的次數      ", Times(game.GetProposalsReceived())),
        CountLine("   接受求婚的次數      ", Times(game.GetProposalsAccepted())),
        CountLine("   互相示愛的次數        ", Times(game.GetMutualLoves())),
    };
}

CHistoryPage::CHistoryPage() : CBasePage(kHistoryTemplate, 0) {}

BOOL CHistoryPage::OnSetActive()
{
    CBasePage::OnSetActive();
    // Without a game the list is left as it is, and the page still becomes active.
    if (const CGame* game = GetGame()) FillList(*this, HistoryLines(*game));
    return 1;
}

CDataPage::CDataPage() : CBasePage(kDataTemplate, 0) {}

BOOL CDataPage::OnSetActive()
{
    CBasePage::OnSetActive();
    if (const CGame* game = GetGame()) FillList(*this, StatisticsLines(*game));
    return 1;
}

int CHistorySheet::Setup(CWndLayout* layout, int row, int startPage)
{
    // The base sets the sheet up before the pages are added, and the order of the AddPage calls is
    // the tab order. The pages are members of the sheet, so they live as long as it does.
    CBaseSheet::Setup(layout, row, startPage);
    AddPage(&m_historyPage);
    AddPage(&m_dataPage);
    return 1;
}
