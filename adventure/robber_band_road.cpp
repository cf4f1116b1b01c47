// A robber band on the road: the attack, its demand and the toll.
#include <algorithm>

#include "adventure/robber_bands.h"
#include "base/random.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/party_record.h"
#include "game/screen.h"

namespace {

constexpr int kRichEnough = 1000;
constexpr int kLowestLevel = 3;
constexpr int kTollThreshold = 500;
constexpr int kCostlyItem = 30000;

// By the nation of the band's town: the demand, an item taken, a toll paid.
const char* const kRoadTexts[4][3] = {
    {"想偷偷瞞著我們帶過去嗎？去交通行費!!", "這個我收下囉，拿來抵一條命，算很便宜了吧。",
     "看在你很聽話的份上，饒你一命，錢我拿走了。"},
    {"把錢交出來!!敢不從就讓你沒命!!", "嗯，很聽話嘛。順便連你的老實都帶走好了。", "乖乖交出來就對了。下次再麻煩你囉。"},
    {"不是因為恨你們，而是為了那些被世界所遺棄的人們，把錢留下快滾!!", "這個我收下囉，好像能賣錢的樣子，我也是被社會逼的。",
     "真是善良，這些錢會用在有意義的事情上的。"},
    {"這群窮鬼。隨便啦，把所有錢都留下!!", "呵，有不少好東西嘛，這個我也要了，錢也拿了。",
     "不愧是慈悲的武士，還留了馬車代位，太感謝了。"},
};

// The clamp keeps an unexpected nation inside the table.
const char* RoadText(int nation, int column) { return kRoadTexts[std::clamp(nation, 0, 3)][column]; }

}  // namespace

// Decides whether a band waiting on this road attacks. SelectedBand, Nation and the formation are
// left set for AskRoadToll, PayRoadToll and the battle.
int CRobberBands::PickRoadBand(int road)
{
    // Cleared first, so that after a quiet trip the toll methods do nothing.
    SelectedBand = -1;
    const CCharRoster& roster = *GetGame()->m_pRoster;
    const int player = roster.PlayerIndex;
    if (player < 0 || roster.GetGold(player) < kRichEnough) return -1;
    int band = -1;
    for (int b = 0; b < kBandCount; ++b) {
        const RobberBandEntry& entry = Bands[b];
        // An aggression of 12 attacks in 12 of 120 draws, one time in ten. If several bands
        // succeed, the highest index wins.
        if (entry.InUse == 1 && entry.State == BandWaiting && entry.Road == road && RandomRange(0, 119) < entry.Aggression)
            band = b;
    }
    if (band < 0 || roster.GetLevel(player) < kLowestLevel) return -1;
    SelectedBand = band;
    MakeFormation(band);
    return band;
}

int CRobberBands::AskRoadToll()
{
    if (SelectedBand < 0) return 0;
    ShowMessage(RoadText(Nation, 0), Bands[SelectedBand].Name);
    return AskYesNo("要聽從嗎？") ? 1 : 0;
}

void CRobberBands::PayRoadToll()
{
    if (SelectedBand < 0) return;
    CCharRoster& roster = *GetGame()->m_pRoster;
    PartyRecord party{};
    roster.GetPlayerParty(party);
    int members = 0;
    for (int m : party.Members) {
        if (m < 0) continue;
        ++members;
        // Whoever has 500 or more is left with 300 to 490, in steps of ten; poorer members keep
        // their gold.
        if (roster.GetGold(m) >= kTollThreshold) roster.SetGold(m, (RandomRange(0, 19) + 30) * 10);
    }
    int holder = -1;
    int slot = -1;
    if (members > 0) {
        // Draws among the first slots, so the filled ones must stand at the front of Members.
        holder = party.Members[RandomRange(0, members - 1)];
        int best = kCostlyItem - 1;
        const CharRecord& record = roster.Record(holder);
        for (int s = 0; s < 16; ++s) {
            // Counts from a price of 29999. Between equal prices the later slot wins, and slot
            // stays -1 if nothing qualifies.
            if (record.Items[s].Id >= 0 && record.Items[s].Price >= best) {
                best = record.Items[s].Price;
                slot = s;
            }
        }
    }
    const char* speaker = Bands[SelectedBand].Name;
    if (slot >= 0) {
        ShowMessage(RoadText(Nation, 1), speaker);
        // Slot numbers hold for the record as it was scanned, so nothing may shift the items
        // before this.
        roster.RemoveItemAt(holder, slot);
    } else {
        ShowMessage(RoadText(Nation, 2), speaker);
    }
    // A paid band leaves the road and rests, so it cannot ask again on the next step.
    StartResting(SelectedBand);
}
