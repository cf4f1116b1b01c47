// The homecoming: what the house has to tell the player who comes home.
#include "base/random.h"
#include "dialogs/house_item_pages.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/item_record.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/cstring.h"
#include "resources/home_greeting_lines.h"

namespace {

// A spouse whose affinity to the player is 29 leaves; at 30 the spouse stays.
constexpr int kNeglectedAffinity = 30;
// A living adult other than the player.
constexpr int kNewsTellers = CharFilterPlayerParty | CharFilterLeader | CharFilterFollower | CharFilterAlone;
// Children greet from their sixth year on; a child of 5 is passed over.
constexpr int kGreetingChildAge = 6;

// The entry is added first, since the setters that follow name no entry. A null text2 leaves the
// second text untouched, for kinds that need only one name.
void AddFamilyEntry(CGame& game, int kind, int player, const char* text1, const char* text2)
{
    game.AddHistoryEntry(kind);
    game.SetHistoryYear(game.m_pWorld->GetYear());
    game.SetHistoryMonth(game.m_pWorld->GetMonth());
    game.SetHistoryDay(game.m_pWorld->GetDay());
    game.SetHistoryAge(game.m_pRoster->Record(player).Age);
    game.SetHistoryText1(text1);
    if (text2) game.SetHistoryText2(text2);
}

bool IsAlive(const CCharRoster& roster, int index)
{
    return roster.IsUsed(index) && !(roster.Record(index).Flags & CharFlagDead);
}

}  // namespace

// Returns 1 if the spouse left, which makes OnShown skip the greeting, and 0 if nothing happened.
// Only a spouse lodging in the player's house can leave this way.
int CHouseStragePage::RunSpouseDeparture()
{
    CGame* game = Game();
    if (!game || m_nPlayer < 0) return 0;
    CCharRoster& roster = *game->m_pRoster;
    const int spouse = roster.Record(m_nPlayer).Spouse;
    if (spouse < 0 || spouse >= 256 || roster.Record(spouse).Lodging != LodgingPlayerHouse
        || roster.Record(spouse).Affinity[m_nPlayer] >= kNeglectedAffinity)
        return 0;
    const bool husband = roster.Record(spouse).Sex == 0;
    const CString name = roster.GetName(spouse);
    ShowMessage(husband ? "好幾天都不回來，到底想怎樣嘛！我已經受夠了你的為所欲為！我們之間完了！"
                        : "好幾天都不回來，到底在想什麼呀！！我再也無法跟著你了！！我們離婚吧！！",
                name);
    // The old marriage is dissolved before the spouse can be married to someone else below.
    roster.Divorce(m_nPlayer, spouse);

    const int lover = roster.FindBestFriend(spouse);
    // An elopement needs a best friend who also lodges in the player's house and is of the other
    // sex; otherwise the spouse leaves alone.
    const bool elopes = lover >= 0 && roster.Record(lover).Lodging == LodgingPlayerHouse
                        && roster.Record(lover).Sex != roster.Record(spouse).Sex;
    if (!elopes) {
        ShowMessage(husband ? "丈夫離家出走了。" : "妻子離家出走了。", "確定");
        AddFamilyEntry(*game, HistorySpouseLeftHome, m_nPlayer, name, nullptr);
        return 1;
    }
    const CString loverName = roster.GetName(lover);
    ShowMessage(CString("我要跟") + loverName + (husband ? "一起離開這屋子。" : "一起離開！"), name);
    ShowMessage(CString(husband ? "丈夫跟" : "妻子跟") + loverName + "私奔了。", "確定");
    // The lover was lodging in the player's house and is moved to the town before the wedding.
    roster.SetLodging(lover, LodgingTown);
    roster.Marry(spouse, lover, 1);
    AddFamilyEntry(*game, HistorySpouseEloped, m_nPlayer, name, loverName);
    return 1;
}

// Returns 0 only when there is no game or no stolen item. Losses that were already told still
// return 1, so the family greeting stays silent as long as the list has entries.
int CHouseStragePage::RunBurglaryNews()
{
    CGame* game = Game();
    if (!game) return 0;
    CCharRoster& roster = *game->m_pRoster;
    const int count = roster.GetStolenItemCount();
    if (count < 1) return 0;
    bool unreported = false;
    for (int entry = 0; entry < count && !unreported; ++entry) unreported = roster.IsStolenItemUnreported(entry) != 0;
    if (!unreported) return 1;

    int teller = -1;
    // The search stops at the lowest index that lodges in the house and passes the filter; -1
    // means nobody is there to tell the news, and a plain message is shown instead.
    for (int index = 0; index < 256 && teller == -1; ++index) {
        if (roster.Record(index).Lodging == LodgingPlayerHouse && roster.MatchesFilter(index, kNewsTellers))
            teller = index;
    }
    if (teller == -1)
        ShowMessage("房間亂七八糟的．．．好像遭小偷了．．．", "確定");
    else
        ShowMessage(roster.Record(teller).Sex == 0 ? "不得了了!!小偷趁大家不在時闖空門了" : "不妙!!不妙!!小偷光顧了",
                    roster.GetName(teller));
    for (int entry = 0; entry < count; ++entry) {
        if (!roster.IsStolenItemUnreported(entry)) continue;
        ItemRecord item;
        roster.GetStolenItem(item, entry);
        CString name;
        game->m_pItems->GetItemName(name, item.Id);
        ShowMessage(name + "被偷了。", "確定");
        // The item stays in the stolen list; only its mark is cleared, so a later visit does not
        // announce it again.
        roster.SetStolenItemUnreported(entry, 0);
    }
    return 1;
}

// At most one person speaks. A spouse is the first choice, a child may take the spouse's place,
// and a housemate speaks only if there is neither; an empty house says nothing.
void CHouseStragePage::RunFamilyGreeting()
{
    CGame* game = Game();
    if (!game || m_nPlayer < 0) return;
    const CCharRoster& roster = *game->m_pRoster;
    const CharRecord& player = roster.Record(m_nPlayer);
    const int spouse = player.Spouse >= 0 && player.Spouse < 256 && IsAlive(roster, player.Spouse)
                               && roster.Record(player.Spouse).Lodging == LodgingPlayerHouse
                           ? player.Spouse
                           : -1;
    int child = -1;
    int housemate = -1;
    for (int index = 0; index < 256; ++index) {
        if (index == m_nPlayer || !IsAlive(roster, index)) continue;
        const CharRecord& record = roster.Record(index);
        if (record.Lodging == LodgingFamilyHome && (record.Father == m_nPlayer || record.Mother == m_nPlayer)
            && record.Age >= kGreetingChildAge) {
            // The first candidate is taken and later ones replace the holder on a draw of 0. With
            // both ends of the range included that is one chance in four, so among three children
            // the odds are 9/16, 3/16 and 4/16. The same draw picks the housemate.
            if (child == -1 || RandomRange(0, 3) == 0) child = index;
        } else if (record.Lodging == LodgingPlayerHouse) {
            if (housemate == -1 || RandomRange(0, 3) == 0) housemate = index;
        }
    }

    const char* line = nullptr;
    CString speaker;
    if (spouse != -1) {
        const bool husband = roster.Record(spouse).Sex == 0;
        line = (husband ? resources::HusbandGreetings : resources::WifeGreetings)[RandomRange(1, 5) - 1];
        speaker.Format(husband ? "夫－%s" : "妻－%s", static_cast<const char*>(roster.GetName(spouse)));
    }
    // Without a spouse's line the child speaks for certain, and no number is drawn. Otherwise a
    // draw of 0 replaces both the line and the speaker.
    if (child != -1 && (line == nullptr || RandomRange(0, 1) == 0)) {
        const char* const* lines = player.Sex == 0 ? resources::FatherGreetings : resources::MotherGreetings;
        // The table is chosen by the player's sex and the half of it by the child's: five lines
        // for sex 0, then five for the other. A draw of 3 for a daughter gives index 5 + 3 - 1 =
        // 7.
        line = lines[(roster.Record(child).Sex != 0 ? 5 : 0) + RandomRange(1, 5) - 1];
        speaker.Format("小孩－%s", static_cast<const char*>(roster.GetName(child)));
    }
    if (line == nullptr && housemate != -1) {
        line = resources::HousemateGreetings[(roster.Record(housemate).Sex != 0 ? 5 : 0) + RandomRange(1, 5) - 1];
        speaker.Format("伙伴－%s", static_cast<const char*>(roster.GetName(housemate)));
    }
    if (line) ShowMessage(line, speaker);
}
