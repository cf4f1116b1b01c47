/*
 * Carries the game object's own state between the running game and the fixed part of a saved file.
 * CollectFixedPart fills the part before a save; after a load, CheckFixedPart must accept it
 * before TakeFixedPart copies it, because the counts and kinds are taken over untested. History
 * and legends are kept as parallel arrays in which one index stands for one entry, and both share
 * the text record at that index. Their counts hold the index of the last entry, with -1 for none.
 */
#include "game/save_fixed_part.h"

#include <cstdint>
#include <cstring>

#include "battle/battle.h"
#include "battle/battle_types.h"
#include "game/game.h"
#include "game/game_chronicle.h"
#include "game/save_file_layout.h"
#include "game/screen.h"
#include "game/text_field.h"
#include "platform/cstring.h"

// CollectFixedPart copies both arrays by the size of the file's fields, so a difference must stop
// the build before it can read past the layout.
static_assert(sizeof(SavedWindowLayout::placements) == sizeof(SaveFixedPart::Placements) &&
                  sizeof(SavedWindowLayout::openRows) == sizeof(SaveFixedPart::OpenRows),
              "the screen's layout is the file's");

namespace {

bool InRange(int value, int low, int high) { return value >= low && value <= high; }

// Legend kinds are not one unbroken range. The two spans rest on the order of the enumeration, so
// a kind inserted within one of them is accepted without a change here.
bool IsLegendKind(int kind)
{
    return kind == LegendDemonSlain || kind == LegendDestroyerDefeated || kind == LegendBecameGod
           || InRange(kind, LegendMartialMaster, LegendSwiftRunner) || InRange(kind, LegendTower, LegendTrialOfKings);
}

// The field is taken as a reference to an array, so that sizeof gives its 64 bytes and not the
// size of a pointer.
void PutText(char (&field)[kSaveTextField], const CString& text)
{
    StoreTextField(field, sizeof field, kChronicleTextBytes, text);
}

CString TakeText(const char (&field)[kSaveTextField]) { return ReadTextField(field, sizeof field); }

// Each 44-byte placement slot ends in eight coordinates from its byte 12: the
// minimised and maximised places and the rectangle (the bars' slots keep
// their rectangle there too). The windows add sizes to them and take one
// from another, so a damaged file's values near the integer limits would
// overflow: every coordinate must lie within a screen far larger than any.
constexpr int kPlacementSlotBytes = 44;
constexpr int kPlacementCoordinatesAt = 12;
constexpr int kPlacementCoordinates = 8;
constexpr int kFarthestCoordinate = 1000000;

// Goes through 2420 / 44 = 55 slots and stops at the first coordinate outside the limit.
bool ArePlacementsSound(const uint8_t (&placements)[2420])
{
    for (int slot = 0; slot < static_cast<int>(sizeof placements) / kPlacementSlotBytes; ++slot) {
        for (int i = 0; i < kPlacementCoordinates; ++i) {
            int32_t value;
            // Copied out because the placements are plain bytes, not integers. The last coordinate
            // of a slot starts at 12 + 7 * 4 = 40 and so ends exactly at the slot's 44 bytes.
            std::memcpy(&value, placements + slot * kPlacementSlotBytes + kPlacementCoordinatesAt + i * 4, 4);
            if (!InRange(value, -kFarthestCoordinate, kFarthestCoordinate)) return false;
        }
    }
    return true;
}

}  // namespace

// Tests one pointer for each of the nine blocks in SaveBlock, so a new block needs its manager
// added here. The battle object is left out, as CollectFixedPart and TakeFixedPart can do without
// it.
bool HasEverySavedManager(const CGame& game)
{
    return game.m_pWorld && game.m_pScenarios && game.m_pRoster && game.m_pTowns && game.m_pDungeon && game.m_pItems
           && game.m_pBands && game.m_pGangs && game.m_pVendors;
}

void CollectFixedPart(CGame& game, SaveFixedPart& part)
{
    SavedWindowLayout layout;
    Screen().CollectWindowLayout(layout);
    std::memcpy(part.Placements, layout.placements, sizeof part.Placements);
    part.OpenCount = layout.openCount;
    std::memcpy(part.OpenRows, layout.openRows, sizeof part.OpenRows);

    part.GameSpeed = Screen().GetGameSpeed();
    const CBattle* battle = game.m_pBattle;
    // With no battle object the file gets fixed settings: the three switches on, dialogue speed 5
    // and input time 0.
    part.DialogueOn = battle ? battle->GetDialogueOn() : 1;
    part.AnimationOn = battle ? battle->GetAnimationOn() : 1;
    part.ShowDamage = battle ? battle->GetShowDamage() : 1;
    part.DialogueSpeed = battle ? battle->GetDialogueSpeed() : 5;
    part.InputTime = battle ? battle->GetInputTime() : 0;

    const GameHistory& history = game.History;
    const GameLegends& legends = game.Legends;
    part.HistoryCount = history.Count;
    part.LegendCount = legends.Count;
    // Copies all the entries, not just those up to the counts, so that no array element of the
    // part is left unset.
    for (int i = 0; i < kChronicleEntries; ++i) {
        part.HistoryKind[i] = history.Kind[i];
        part.HistoryYear[i] = history.Year[i];
        part.HistoryMonth[i] = history.Month[i];
        part.HistoryDay[i] = history.Day[i];
        part.HistoryAge[i] = history.Age[i];
        SaveTextRecord& texts = part.Texts[i];
        PutText(texts.HistoryText1, history.Text1[i]);
        PutText(texts.HistoryText2, history.Text2[i]);
        PutText(texts.LegendText1, legends.Text1[i]);
        PutText(texts.LegendText2, legends.Text2[i]);
        part.LegendKind[i] = legends.Kind[i];
        part.LegendNation[i] = legends.Nation[i];
        part.LegendReserved1[i] = legends.Reserved1[i];
        part.LegendReserved2[i] = legends.Reserved2[i];
        part.LegendMonster[i] = legends.Monster[i];
    }
    for (int i = 0; i < kPlayCounterCount; ++i)
        part.PlayCounters[i] = game.PlayCounters[i];
}

// Stops at the first bad value and returns the name of its group. Each count is tested before the
// loop that uses it as a limit, which keeps a damaged count from leading outside the arrays. The
// battle settings and the play counters are not tested here.
const char* CheckFixedPart(const SaveFixedPart& part)
{
    if (!InRange(part.OpenCount, -1, kSavedWindowRows) || !ArePlacementsSound(part.Placements))
        return "視窗";
    if (!InRange(part.GameSpeed, 0, 10))
        return "遊戲速度";
    // The count is the index of the last entry, so the highest valid value is one below the
    // array's size.
    if (!InRange(part.HistoryCount, -1, kChronicleEntries - 1))
        return "經歷";
    // A count of -1 skips the loop, and entries beyond the count are not looked at.
    for (int i = 0; i <= part.HistoryCount; ++i) {
        if (!InRange(part.HistoryKind[i], 0, HistoryKindCount - 1))
            return "經歷";
    }
    if (!InRange(part.LegendCount, -1, kChronicleEntries - 1))
        return "傳說";
    for (int i = 0; i <= part.LegendCount; ++i) {
        if (!IsLegendKind(part.LegendKind[i]))
            return "傳說";
    }
    return nullptr;
}

// Expects a part that CheckFixedPart has accepted. With no battle object the five battle settings
// are dropped, while the rest is still taken.
void TakeFixedPart(CGame& game, const SaveFixedPart& part)
{
    // The file's values are kept to the settings' ranges.
    if (CBattle* battle = game.m_pBattle)
        battle->RestoreSettings(
            BattleSettings{part.DialogueOn, part.AnimationOn, part.ShowDamage, part.DialogueSpeed, part.InputTime});
    GameHistory& history = game.History;
    GameLegends& legends = game.Legends;
    history.Count = part.HistoryCount;
    legends.Count = part.LegendCount;
    // Entries beyond the counts are replaced too, so nothing of the previous game's chronicle
    // remains in them.
    for (int i = 0; i < kChronicleEntries; ++i) {
        history.Kind[i] = part.HistoryKind[i];
        history.Year[i] = part.HistoryYear[i];
        history.Month[i] = part.HistoryMonth[i];
        history.Day[i] = part.HistoryDay[i];
        history.Age[i] = part.HistoryAge[i];
        const SaveTextRecord& texts = part.Texts[i];
        history.Text1[i] = TakeText(texts.HistoryText1);
        history.Text2[i] = TakeText(texts.HistoryText2);
        legends.Text1[i] = TakeText(texts.LegendText1);
        legends.Text2[i] = TakeText(texts.LegendText2);
        legends.Kind[i] = part.LegendKind[i];
        legends.Nation[i] = part.LegendNation[i];
        legends.Reserved1[i] = part.LegendReserved1[i];
        legends.Reserved2[i] = part.LegendReserved2[i];
        legends.Monster[i] = part.LegendMonster[i];
    }
    for (int i = 0; i < kPlayCounterCount; ++i)
        game.PlayCounters[i] = part.PlayCounters[i];
}
