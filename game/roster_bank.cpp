// The bank deposit kept with a house: moving gold between it and the purse,
// and the gold that comes in by itself. Nothing passes kMaxGold.
#include <cstdint>

#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/screen.h"

namespace {

// Moves gold between the purse in a character's record and the deposit in that record's House, and
// credits income to the deposit. The two transfers test the source balance first, then the ceiling
// of the receiving side, and change both only after that, so a refusal leaves both untouched. A
// refusal shows a box only when the index is the player's; for others the call simply does
// nothing.
void Refuse(const CCharRoster& roster, int index, const char* text)
{
    if (index == roster.PlayerIndex) ShowInfoBox(text, "確定");
}

}  // namespace

int CCharRoster::GetBankDeposit(int index) const { return Record(index).House.BankDeposit; }

void CCharRoster::SetBankDeposit(int index, int amount) { Record(index).House.BankDeposit = amount; }

void CCharRoster::DepositGold(int index, unsigned amount)
{
    CharRecord& record = Record(index);
    if (static_cast<uint32_t>(record.Gold) < amount) {
        Refuse(*this, index, "沒辦法帶那麼多。");
        return;
    }
    if (static_cast<long long>(record.House.BankDeposit) + amount > kMaxGold) {
        Refuse(*this, index, "不能再存錢了。");
        return;
    }
    record.Gold -= static_cast<int32_t>(amount);
    record.House.BankDeposit += static_cast<int32_t>(amount);
}

void CCharRoster::WithdrawGold(int index, unsigned amount)
{
    CharRecord& record = Record(index);
    if (static_cast<uint32_t>(record.House.BankDeposit) < amount) {
        Refuse(*this, index, "不能存那麼多錢。");
        return;
    }
    if (static_cast<long long>(record.Gold) + amount > kMaxGold) {
        Refuse(*this, index, "不能再帶了。");
        return;
    }
    record.House.BankDeposit -= static_cast<int32_t>(amount);
    record.Gold += static_cast<int32_t>(amount);
}

void CCharRoster::AddToBankDeposit(int index, int amount)
{
    int32_t& deposit = Record(index).House.BankDeposit;
    const long long sum = static_cast<long long>(deposit) + amount;
    // A sum above the limit is dropped whole, not cut to fit: at kMaxGold - 10, adding 20 changes
    // nothing.
    if (sum <= kMaxGold) deposit = static_cast<int32_t>(sum);
}
