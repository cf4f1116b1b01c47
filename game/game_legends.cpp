// The world's legends: the great deeds the minstrel retells, kept for the
// whole life of a world, at most 200 (the last one is overwritten when full).
#include "game/game.h"
#include "game/game_chronicle.h"
#include "game/text_field.h"
#include "platform/cstring.h"

namespace {

bool InLegends(int index) { return index >= 0 && index < kChronicleEntries; }

// The text of a legend's unused second field.
const char kNoLegendText[] = "\xFF";

}  // namespace

void CGame::AddLegendEntry(int kind)
{
    if (Legends.Count < kChronicleEntries - 1) ++Legends.Count;
    Legends.Kind[Legends.Count] = kind;
}

void CGame::SetLegendText(const char* text)
{
    if (InLegends(Legends.Count)) Legends.Text1[Legends.Count] = FitText(text, kChronicleTextBytes);
}

void CGame::SetLegendNation(int nation)
{
    if (InLegends(Legends.Count)) Legends.Nation[Legends.Count] = nation;
}

void CGame::SetLegendMonster(int monsterType)
{
    if (InLegends(Legends.Count)) Legends.Monster[Legends.Count] = monsterType;
}

void CGame::ResetLegends()
{
    Legends.Count = -1;
    for (int i = 0; i < kChronicleEntries; ++i) {
        Legends.Kind[i] = Legends.Nation[i] = Legends.Reserved1[i] = Legends.Reserved2[i] = Legends.Monster[i] = -1;
        Legends.Text1[i] = kNoLegendText;
        Legends.Text2[i] = kNoLegendText;
    }
}

int CGame::GetLegendCount() const { return Legends.Count; }

int CGame::GetLegendKind(int index) const { return InLegends(index) ? Legends.Kind[index] : -1; }

int CGame::GetLegendNation(int index) const { return InLegends(index) ? Legends.Nation[index] : -1; }

int CGame::GetLegendMonster(int index) const { return InLegends(index) ? Legends.Monster[index] : -1; }

CString CGame::GetLegendText(int index) const { return InLegends(index) ? Legends.Text1[index] : CString(); }

void CGame::StartChronicles()
{
    ResetHistory();
    ResetLegends();
    for (int kind = LegendTower; kind <= LegendWeakOfTheWest; ++kind)
        AddLegendEntry(kind);
}
