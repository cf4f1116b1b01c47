// The title a new adventurer gets from its class, sex, alignment, strongest
// trait and level.
#include <cstddef>
#include <vector>

#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/text_field.h"
#include "game/title_table.h"
#include "platform/cstring.h"

namespace {

constexpr int kMaxCandidates = 1024;
constexpr int kMaxTries = 100;
constexpr int kTitleBytes = 17;

// A value outside the range from ClassWarrior to ClassThief adds no bit, so it puts no demand on
// the title and is never used as a shift count.
int ClassBit(int charClass) { return charClass >= ClassWarrior && charClass <= ClassThief ? 1 << charClass : 0; }

// The title as a record would hold it, so that a long one is recognised
// once it has been cut to the field.
CString AsStored(const char* title)
{
    const CString text(title);
    return text.Left(FitTextLength(text, text.GetLength(), kTitleBytes));
}

}  // namespace

// Gathers in mask all that a title must suit, collects the table rows that have every one of those
// bits, and picks one at random, preferring a title no used record bears.
void CCharRoster::MakeRandomTitle(CString& out, int index) const
{
    const CharRecord& record = Record(index);
    int mask = ClassBit(record.FirstClass) | ClassBit(record.SecondClass);
    mask |= record.Sex == 1 ? TitleWoman : TitleMan;
    mask |= TitleAnyAlignment;

    const int good = record.Alignment[AlignGood];
    const int evil = record.Alignment[AlignEvil];
    // Equal values go to the evil test. The threshold varies from 75 to 85, so 75 never passes, 86
    // always does, and 80 passes only for thresholds 75 to 79.
    if (good > evil) {
        if (good > RandomRange(75, 85))
            mask = (mask & ~TitleAnyAlignment) | TitleGood;
    } else if (evil > RandomRange(75, 85)) {
        mask = (mask & ~TitleAnyAlignment) | TitleEvil;
    }

    mask |= TitleAnyTrait;
    // Only a strictly higher ability replaces the best so far, so the earliest wins a tie.
    int best = AbilityStrength;
    for (int i = AbilityIntelligence; i <= AbilityCharisma; ++i) {
        if (record.Ability[i] > record.Ability[best])
            best = i;
    }
    bool traitKept = false;
    // A first hurdle in proportion to the ability: 90 passes on rolls 0 to 89. The value must then
    // also exceed the threshold below, which is higher for charisma.
    if (RandomRange(0, 100) < record.Ability[best]) {
        // Indexed by best, so the order must follow the ability constants.
        static const int kTraitBits[4] = {TitleStrength, TitleIntelligence, TitleAgility, TitleCharisma};
        const int threshold = best == AbilityCharisma ? RandomRange(85, 90) : RandomRange(70, 85);
        if (record.Ability[best] > threshold) {
            mask = (mask & ~TitleAnyTrait) | kTraitBits[best];
            traitKept = true;
        }
    }
    // Hit points and magic points count only when no ability trait was kept, and hit points are
    // tried first, each against its own roll.
    if (!traitKept) {
        if (RandomRange(165, 185) < record.MaxHP)
            mask = (mask & ~TitleAnyTrait) | TitleGreatHP;
        else if (RandomRange(165, 185) < record.MaxMP)
            mask = (mask & ~TitleAnyTrait) | TitleGreatMP;
    }

    const int level = GetLevel(index);
    if (level >= 8)
        mask |= TitleLevel8;
    else if (level >= 6)
        mask |= TitleLevel6;

    std::vector<const char*> candidates;
    // A row with an empty text ends the table.
    for (const TitleRow* row = TitleTable; row->text[0] != 0 && candidates.size() < kMaxCandidates; ++row) {
        if ((row->mask & mask) == mask)
            candidates.push_back(row->text);
    }
    if (candidates.empty()) {
        out = "探險家的";
        return;
    }

    const int count = static_cast<int>(candidates.size());
    const int tries = count < kMaxTries ? count : kMaxTries;
    // Adding index may carry s beyond the list; the remainder taken in the loop brings it back
    // before it is used.
    int s = RandomRange(0, count - 1) + index;
    const char* tried = nullptr;
    for (int j = 0; j < tries; ++j) {
        // The step grows by one each time: with 10 candidates and s at 4, the tries go to 4, 5, 7
        // and 0.
        s = (s + j) % count;
        tried = candidates[static_cast<size_t>(s)];
        const CString stored = AsStored(tried);
        bool borne = false;
        for (int i = 0; i < kRosterSize && !borne; ++i)
            borne = IsUsed(i) && ReadTextField(Record(i).Title, sizeof Record(i).Title) == stored;
        if (!borne)
            break;
    }
    // When every title tried is borne already, the last one is given all the same, so titles are
    // not guaranteed to be unique.
    out = tried;
}
