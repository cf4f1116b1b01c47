// Counting the living slots, removing a character, and the last words of
// those who die away from battle.
#include "adventure/scenario_manager.h"
#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/game_sounds.h"
#include "game/screen.h"

// Takes characters out of play, either by emptying the slot or by only flagging them dead. An
// emptied slot must leave no trace in other records, because CreateCharacter may fill it again
// with somebody new.
int CCharRoster::CountCharacters() const
{
    int count = 0;
    for (int index = 0; index < kRosterSize; ++index) {
        if (IsUsed(index))
            ++count;
    }
    return count;
}

void CCharRoster::RemoveCharacter(int index)
{
    // A scenario still refers to this slot, so the record survives as dead and PurgeDead can
    // remove it later.
    if (GetGame()->m_pScenarios->IsCharacterInvolved(index)) {
        SetFlags(index, CharFlagDead);
        return;
    }
    for (int other = 0; other < kRosterSize; ++other) {
        if (other == index)
            continue;
        CharRecord& record = Record(other);
        // -1 means never met, so whoever takes the slot next starts as a stranger.
        record.Affinity[index] = -1;
        UnlinkFamily(other, index, 0);
        if (record.PartyLink == index)
            record.PartyLink = -1;
    }
    ClearInventory(index);
    if (LockOpener == index)
        LockOpener = PlayerIndex;
    CharRecord& record = Record(index);
    // Read before the link is cleared, since the old leader is needed below.
    const int leader = record.PartyLink;
    record.Id = -1;
    record.Flags = CharFlagDead;
    record.PartyLink = -1;
    // A leader left alone stops counting as a party.
    if (leader >= 0 && leader < kRosterSize && leader != index && CountPartyMembers(leader) == 1)
        Record(leader).PartyLink = -1;
}

void CCharRoster::DieWithLastWords(int index)
{
    static const char* const kLines[2][2] = {{"啐！", "糟了！"}, {"啊！", "不行了．．．。"}};
    static const int kEffects[2][2] = {{910, 911}, {938, 939}};
    const int sex = Record(index).Sex == 1 ? 1 : 0;
    const int r = RandomRange(0, 1);
    PlayGameEffect(kEffects[sex][r]);
    ShowMessage(kLines[sex][r], GetName(index));
    SetFlags(index, CharFlagDead);
}
