/*
 * Sets up and frees the adventurer slots and answers questions about their flags. The constructor
 * allocates one block that the Records pointers run through, marks the slots and house items
 * empty, and starts the name counters at random. The flag methods then work on single records in
 * that block.
 */
#include "game/char_roster.h"

#include <cstring>

#include "base/memory_block.h"
#include "base/random.h"
#include "game/game.h"

namespace {

// A slot that never held anyone: its flag word stays 0, so the filter finds
// it among the living empty slots (an emptied one is flagged dead).
void EmptySlot(CharRecord& record)
{
    record.Id = -1;
    record.PartyLink = -1;
}

void EmptyItems(ItemRecord* items, int count)
{
    for (int i = 0; i < count; ++i)
        items[i].Id = -1;
}

}  // namespace

CCharRoster::CCharRoster()
    : StolenItemCount(0),
      StolenItemUnreported{},
      HouseArrears(0),
      HomeNewsShown(0),
      BlackJack{},
      PendingEvent(-1),
      PendingEventArgument(0),
      LastProposalReason(0),
      m_pRecordBlock(nullptr)
{
    // These fields belong to the base RosterSavedTail, so the initializer list can't name them.
    PlayerIndex = -1;
    LockOpener = 0;
    UseKeys = -1;
    KeysFirst = -1;
    AllocRecords();
    for (int& cell : Formation)
        cell = -1;
    std::memset(ReservedInts, 0, sizeof ReservedInts);
    std::memset(Storage, 0, sizeof Storage);
    std::memset(Exhibit, 0, sizeof Exhibit);
    std::memset(StolenItemLog, 0, sizeof StolenItemLog);
    // The zero fill leaves Id 0, which is not the empty mark, so the slots still need their -1.
    ClearStorage();
    ClearExhibit();
    for (int i = 0; i < 16; ++i) {
        NameCounters[i] = RandomRange(0, 5);
        ParentNameCounters[i] = RandomRange(0, 5);
    }
}

CCharRoster::~CCharRoster()
{
    FreeBlock(m_pRecordBlock);
    // The game's pointer is cleared only if it still names this roster; another one installed in
    // its place stays.
    if (CGame* game = GetGame(); game && game->m_pRoster == this)
        game->m_pRoster = nullptr;
}

void CCharRoster::AllocRecords()
{
    // 256 records of 6104 bytes make 1562624; with the 41716 bytes of the tail that is kSaveSize.
    m_pRecordBlock = static_cast<CharRecord*>(AllocBlock(sizeof(CharRecord) * kRosterSize));
    for (int i = 0; i < kRosterSize; ++i) {
        Records[i] = m_pRecordBlock + i;
        EmptySlot(*Records[i]);
    }
}

void CCharRoster::ClearStorage() { EmptyItems(Storage, 64); }

void CCharRoster::ClearExhibit() { EmptyItems(Exhibit, 64); }

void CCharRoster::SetFlags(int index, int bits)
{
    CharRecord& record = Record(index);
    record.Flags |= bits;
    // Death empties HP and MP at once; ClearFlags doesn't bring them back.
    if (bits & CharFlagDead) {
        record.HP = 0;
        record.MP = 0;
    }
}

void CCharRoster::ClearFlags(int index, int bits) { Record(index).Flags &= ~bits; }

int CCharRoster::IsPlayerDead() const
{
    return PlayerIndex != -1 && (Record(PlayerIndex).Flags & CharFlagDead) != 0;
}

int CCharRoster::IsPlayerAtLifespan() const
{
    return PlayerIndex != -1 && Record(PlayerIndex).Age == Record(PlayerIndex).Lifespan;
}

void CCharRoster::GetStateName(CString& out, int index) const
{
    static const struct {
        int bit;
        const char* name;
    } kStates[] = {
        {CharFlagDead, "死亡"},      {CharFlagKidnapped, "誘拐"}, {CharFlagToRescue, "救出"},
        {CharFlagEscorted, "護衛"},  {CharFlagArrested, "逮捕"},  {CharFlagWanted, "賞金首"},
        {CharFlagFugitive, "逃亡"},  {CharFlagJailbreak, "越獄"},
    };
    const int flags = Record(index).Flags;
    // The first match in table order wins: flags 0x1002, dead and arrested, read as 死亡.
    for (const auto& state : kStates) {
        if (flags & state.bit) {
            out = state.name;
            return;
        }
    }
    out = "正常";
}
