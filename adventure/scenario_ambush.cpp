// Adventurers holding a request against the player's party waylay it on the
// road.
#include "adventure/scenario_manager.h"
#include "adventure/scenario_records.h"
#include "adventure/scenario_rules.h"
#include "base/expand_template.h"
#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_catalog.h"
#include "game/screen.h"
#include "platform/cstring.h"

using namespace scenario_rules;

namespace {

// Four lines of a male speaker, then four of a female one; %A the target,
// %B the item.
const char* const kRobberyLines[8] = {
    "%A!!乖乖把%B放到這邊來!!", "把%B交出來，%A。不乖乖交出來就．．．。", "把%B拿給我．．．。%A，是你拿的吧？",
    "%B交出來。%A，你不要命啦？", "%A!! 乖乖把%B交給我!!", "把%B交出來，%A。有人想要它呢。",
    "把%B交給我。%A，不會比你的命重要吧。", "%A，還不把%B交出來？你還不想死吧。",
};
const char* const kArrestLines[8] = {
    "%A!!乖乖就範吧！該是接受法律制裁的時候了!!", "提出這種委託案是你自己咎由自取，死心吧%A!!",
    "%A!!抵抗也沒用的，乖乖就範吧!!", "投降吧!!%A，你連命都不要了嗎!!",
    "%A!!乖乖就範吧！該是接受法律制裁的時候了!!", "提出這種委託案是你自己咎由自取，死心吧%A!!",
    "%A!!抵抗也沒用的，乖乖就範吧!!", "我也不想取你的命!!%A，不要逃!!",
};
const char* const kOtherLines[8] = {
    "我不恨你，你也是為了工作。真不甘心%A!!", "提出這種委託案是你自己咎由自取，死心吧%A!!",
    "%A!!抵抗也沒用的，乖乖送死吧!!", "%A，恨死了自己至今的生活方式!!",
    "死心了，殺了我吧!!%A!!", "你真是個礙手礙腳的人。%A!!覺悟吧!!",
    "%A!!乖乖就範，痛苦很快就結束了。", "%A，雖然跟你無怨無愁，但我要你的命。",
};
const char* const kOpeningLines[3] = {"從黑暗處飛出奇怪的影子!!", "擦身而過的探險家突然發動襲擊!!", "不知何人從背後偷襲!!"};

// The lines are at most 127 bytes before the names go in.
constexpr int kSpeechSize = 128 + 2 * 36;

bool IsAmbushType(int type)
{
    switch (type) {
    case 20: case 40: case 41: case 42: case 50: case 51: case 110: case 120: case 121: case 141:
        return true;
    default:
        return false;
    }
}

}  // namespace

// A request in action held by a living adventurer against the player or his
// party.
bool CScenarioManager::IsAmbushRecord(const ScenarioRecord& record) const
{
    const CCharRoster& roster = *GetGame()->m_pRoster;
    const int taker = record.Taker;
    return IsLive(record) && IsAmbushType(record.Type) && record.State == ScenarioInAction && IsCharacter(taker)
        && taker != roster.PlayerIndex && !(roster.Record(taker).Flags & CharFlagDead);
}

bool CScenarioManager::TargetsPlayersParty(const ScenarioRecord& record) const
{
    const CCharRoster& roster = *GetGame()->m_pRoster;
    return IsCharacter(record.Target) && roster.MatchesFilter(record.Target, CharFilterPlayer | CharFilterPlayerParty);
}

// A robber comes only while his target carries the goods he was sent for.
int CScenarioManager::IsAmbushPending() const
{
    const CCharRoster& roster = *GetGame()->m_pRoster;
    for (const ScenarioRecord* record : Records) {
        if (!IsAmbushRecord(*record) || RandomRange(0, 3) == 0 || !TargetsPlayersParty(*record))
            continue;
        if (record->Type == 20 && !roster.HasItem(record->Target, record->Item, 1))
            continue;
        return 1;
    }
    return 0;
}

int CScenarioManager::PickAmbush()
{
    CGame& game = *GetGame();
    CCharRoster& roster = *game.m_pRoster;
    for (const ScenarioRecord* record : Records) {
        if (!IsAmbushRecord(*record) || !TargetsPlayersParty(*record))
            continue;
        ShowMessage(kOpeningLines[RandomRange(0, 2)], "確定");
        const char* const* lines = record->Type == 20 ? kRobberyLines : record->Type == 110 ? kArrestLines : kOtherLines;
        const int line = (roster.Record(record->Taker).Sex == 1 ? 4 : 0) + RandomRange(0, 3);
        const CString target = roster.GetName(record->Target);
        CString item;
        if (record->Type == 20 && IsRequestItem(record->Item))
            game.m_pItems->GetItemName(item, record->Item);
        TemplateValue values[kTemplateValueCount] = {};
        for (TemplateValue& value : values)
            value.text = "";
        values[10].text = target;
        values[11].text = item;
        char speech[kSpeechSize];
        ExpandTemplate(lines[line], speech, values);
        ShowMessage(speech, "確定");
        roster.PostPendingEvent(1000 + record->Taker, 0);
        return 1;
    }
    return 0;
}
