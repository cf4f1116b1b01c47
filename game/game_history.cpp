// The player's chronicle: dated entries of what happened to the current
// player, newest last, at most 200 (the last one is overwritten when full).
#include <cstring>

#include "game/game.h"
#include "game/game_chronicle.h"
#include "game/text_field.h"
#include "platform/cstring.h"

namespace {

// Builds each chronicle entry in two stages: AddHistoryEntry moves History.Count to a slot and
// stores the kind, then the setters fill the other fields of that same slot. The order matters,
// because the setters take no index and do nothing while the count is -1. Readers pass an index,
// from 0 up to and including GetHistoryCount.
bool InChronicle(int index) { return index >= 0 && index < kChronicleEntries; }

}  // namespace

void CGame::AddHistoryEntry(int kind)
{
    // From -1 the first entry gets slot 0; at 199 the count stays, so the new kind replaces the
    // one in slot 199.
    if (History.Count < kChronicleEntries - 1) ++History.Count;
    History.Kind[History.Count] = kind;
}

void CGame::SetHistoryYear(int year)
{
    if (InChronicle(History.Count)) History.Year[History.Count] = year;
}

void CGame::SetHistoryMonth(int month)
{
    if (InChronicle(History.Count)) History.Month[History.Count] = month;
}

void CGame::SetHistoryDay(int day)
{
    if (InChronicle(History.Count)) History.Day[History.Count] = day;
}

void CGame::SetHistoryAge(int age)
{
    if (InChronicle(History.Count)) History.Age[History.Count] = age;
}

void CGame::SetHistoryText1(const char* text)
{
    // The cut to 63 bytes leaves room for the zero byte that ends the saved field.
    if (InChronicle(History.Count)) History.Text1[History.Count] = FitText(text, kChronicleTextBytes);
}

void CGame::SetHistoryText2(const char* text)
{
    if (InChronicle(History.Count)) History.Text2[History.Count] = FitText(text, kChronicleTextBytes);
}

void CGame::ResetHistory()
{
    // The entries' fields keep their old values; the count alone marks them as gone.
    History.Count = -1;
    std::memset(PlayCounters, 0, sizeof PlayCounters);
}

int CGame::GetHistoryCount() const { return History.Count; }

// 0 is also HistoryBorn, so test the index against GetHistoryCount, not the result.
int CGame::GetHistoryKind(int index) const { return InChronicle(index) ? History.Kind[index] : 0; }

int CGame::GetHistoryYear(int index) const { return InChronicle(index) ? History.Year[index] : 0; }

int CGame::GetHistoryMonth(int index) const { return InChronicle(index) ? History.Month[index] : 0; }

int CGame::GetHistoryDay(int index) const { return InChronicle(index) ? History.Day[index] : 0; }

int CGame::GetHistoryAge(int index) const { return InChronicle(index) ? History.Age[index] : 0; }

CString CGame::GetHistoryText1(int index) const { return InChronicle(index) ? History.Text1[index] : CString(); }

CString CGame::GetHistoryText2(int index) const { return InChronicle(index) ? History.Text2[index] : CString(); }
