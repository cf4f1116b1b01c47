// Courting and proposing: whom an adventurer would court, whether a proposal
// is accepted, the adventurers' courtship, the player's own proposal and a
// declaration of love between two of the same sex.
#include <cstdlib>

#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/screen.h"
#include "game/speech_pick.h"
#include "game/world.h"
#include "platform/cstring.h"
#include "resources/love_speech_lines.h"

namespace {

// A living, idle adult outside slots 0-3 that is no request's client gives
// exactly CharFilterNotSpecial under this mask.
constexpr int kCourtingMask = CharFilterEmpty | CharFilterDead | CharFilterChild | CharFilterNotSpecial
                            | CharFilterClient | CharFilterBusy;

constexpr int kPreferenceSameSex = 7;
constexpr int kReasonTooClose = -1;
constexpr int kReasonSameSex = 8;
// The town where nobody proposes to the player.
constexpr int kNoProposalTown = 16;

// Whether the proposer meets what the partner's preference asks for.
bool MeetsPreference(const CCharRoster& roster, int proposer, int partner, bool sameSex)
{
    const CharRecord& p = roster.Record(proposer);
    const CharRecord& q = roster.Record(partner);
    switch (q.PartnerPreference) {
    case 0:
        return q.Affinity[proposer] > 94;
    case 1:
        return p.Gold > 99999;
    case 2: {
        const int size = roster.GetHouseSize(proposer);
        return size == 1 || size == 2;
    }
    case 3: {
        int mine[4];
        int theirs[4];
        roster.GetEffectiveAbilities(mine, proposer);
        roster.GetEffectiveAbilities(theirs, partner);
        if (theirs[AbilityCharisma] > 70)
            return mine[AbilityCharisma] >= 90;
        return mine[AbilityCharisma] >= theirs[AbilityCharisma] + 20;
    }
    case 4: {
        const int mine = roster.GetLevel(proposer);
        const int theirs = roster.GetLevel(partner);
        return theirs > 7 ? mine >= 9 : mine >= theirs + 2;
    }
    case 5:
        return roster.GetCompatibility(proposer, partner) >= 90;
    case 6:
        return std::abs(p.Age - q.Age) <= 5;
    case kPreferenceSameSex:
        return sameSex;
    default:
        return false;
    }
}

}  // namespace

int CCharRoster::GetSex(int index) const { return Record(index).Sex; }

bool CCharRoster::WouldAcceptProposal(int proposer, int partner)
{
    const CharRecord& q = Record(partner);
    if (q.Spouse != -1)
        return false;
    const bool sameSex = q.Sex == Record(proposer).Sex;
    if (partner == PlayerIndex) {
        if (Screen().GetMode() == ModeTown && q.CurrentTown != kNoProposalTown) {
            if (sameSex) {
                ShowMessage("有人向我求愛。", "確定");
                SameSexCourtship(partner, proposer, 0);
            } else {
                ShowMessage("有人向我求婚。", "確定");
                GetGame()->CountProposalReceived();
                Marry(partner, proposer, 0);
            }
        }
        return false;
    }
    LastProposalReason = q.PartnerPreference;
    bool accepted = MeetsPreference(*this, proposer, partner, sameSex);
    if (RandomRange(0, 99) == 99)
        accepted = true;
    if (q.Affinity[proposer] < 70) {
        LastProposalReason = kReasonTooClose;
        return false;
    }
    if (sameSex && LastProposalReason != kPreferenceSameSex) {
        LastProposalReason = kReasonSameSex;
        return false;
    }
    return accepted;
}

// Candidates are unmarried, no family of the chooser and idle adults outside
// the special slots (the player among them); preferences 0-6 look at the
// other sex, 7 at the same. The best value wins; an equal value goes to the
// candidate the chooser likes strictly better, and any candidate beats none.
int CCharRoster::PickBeloved(int index) const
{
    const CharRecord& chooser = Record(index);
    const int preference = chooser.PartnerPreference;
    if (preference < 0 || preference > kPreferenceSameSex)
        return -1;
    const bool sameSex = preference == kPreferenceSameSex;
    const bool smallestWins = preference == 6;
    int chosen = -1;
    int best = smallestWins ? 99 : 0;
    int bestAffinity = 0;
    for (int other = 0; other < kRosterSize; ++other) {
        const CharRecord& candidate = Record(other);
        if (other == index || GetCategoryFlags(other, kCourtingMask) != CharFilterNotSpecial
            || (candidate.Sex == chooser.Sex) != sameSex || candidate.Spouse != -1 || IsFamily(index, other))
            continue;
        const int affinity = chooser.Affinity[other];
        int value = affinity;
        switch (preference) {
        case 1:
            value = candidate.Gold;
            break;
        case 2:
            if (GetHouseSize(other) != 2)
                continue;
            break;
        case 3: {
            int abilities[4];
            GetEffectiveAbilities(abilities, other);
            value = abilities[AbilityCharisma];
            break;
        }
        case 4:
            value = GetLevel(other);
            break;
        case 5:
            value = GetCompatibility(index, other);
            break;
        case 6:
            value = std::abs(chooser.Age - candidate.Age);
            break;
        default:
            break;
        }
        const bool better = smallestWins ? value < best : value > best;
        const bool tieWon = !sameSex && value == best && (chosen == -1 || affinity > bestAffinity);
        if (better || tieWon) {
            chosen = other;
            best = value;
            bestAffinity = affinity;
        }
    }
    return chosen;
}

void CCharRoster::RunNpcCourtship()
{
    for (int index = GetGame()->m_pWorld->GetDayCount() % 25; index < kRosterSize; index += 25) {
        if (RandomRange(0, 9) != 0)
            continue;
        const CharRecord& suitor = Record(index);
        if (suitor.Spouse != -1 || GetCategoryFlags(index, kCourtingMask | CharFilterPlayer) != CharFilterNotSpecial)
            continue;
        const int beloved = PickBeloved(index);
        if (beloved == -1 || !IsInSameTown(index, beloved) || suitor.Affinity[beloved] < 90
            || !(HasHouse(index) || HasHouse(beloved)))
            continue;
        if (!WouldAcceptProposal(index, beloved))
            continue;
        if (suitor.Sex != Record(beloved).Sex)
            Marry(index, beloved, 1);
        else
            SameSexCourtship(index, beloved, 1);
    }
}

void CCharRoster::ProposeMarriage(int proposer, int partner)
{
    if (Record(proposer).Spouse != -1) {
        ShowInfoBox("已經結婚了。", "確定");
        return;
    }
    // A married partner is never proposed to from the house pages; should it
    // happen, the refusal is silent.
    if (Record(partner).Spouse != -1)
        return;
    if (WouldAcceptProposal(proposer, partner)) {
        Marry(proposer, partner, 1);
        return;
    }
    const int sex = SpeechSex(Record(partner).Sex);
    const int reason = LastProposalReason;
    if (reason == kReasonTooClose) {
        ShowMessage(AnyLine(resources::ProposalTooCloseLines[sex]), GetName(partner));
    } else {
        // A preference outside 0-7 (a damaged record) is never met; it is
        // refused with the first reason's lines.
        const int row = reason >= 0 && reason <= kReasonSameSex ? reason : 0;
        ShowMessage(AnyLine(resources::ProposalRefusalLines[row][sex]), GetName(partner));
    }
    ChangeAffinity(partner, proposer, reason == kReasonSameSex ? -15 : -5);
}

// The suitor's love is answered but never leads to a marriage.
void CCharRoster::SameSexCourtship(int player, int suitor, int /*flag*/)
{
    if (player != PlayerIndex)
        return;
    const CString name = GetName(suitor);
    const int sex = SpeechSex(Record(suitor).Sex);
    ShowMessage(AnyLine(resources::LoveConfessionLines[sex]), name);
    if (AskYesNo("接受我的愛嗎？")) {
        ShowMessage(AnyLine(resources::LoveAcceptedLines[sex]), name);
        if (AskYesNo("對方是同性。真心的嗎？")) {
            ShowMessage("．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．．", "旅館");
            ChangeCompanionsAffinity(player, -40);
            ChangeAffinity(suitor, player, 60);
            GetGame()->CountMutualLove();
            return;
        }
    }
    ShowMessage(AnyLine(resources::LoveDeclinedLines[sex]), name);
    ChangeAffinity(player, suitor, -40);
}
