// Abilities and the values derived from them, hit and magic points, age and
// the other personal values of a record.
#include <cstdint>

#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/record_values.h"

namespace {

// Takes 64 bits so callers can add and multiply first and narrow afterwards. Low must not exceed
// high.
int Clamp(long long value, int low, int high)
{
    return static_cast<int>(value < low ? low : value > high ? high : value);
}

}  // namespace

void CCharRoster::GetAbilities(int out[4], int index) const
{
    for (int i = 0; i < 4; ++i)
        out[i] = Record(index).Ability[i];
}

void CCharRoster::GetEffectiveAbilities(int out[4], int index) const { GetEffectiveAbilitiesOf(out, Record(index)); }

void GetEffectiveAbilitiesOf(int out[4], const CharRecord& record)
{
    // The upper limit of 1 << 30 also leaves room for the agility bonus added after the loop.
    for (int i = 0; i < 4; ++i) {
        // 64-bit, so that a damaged record's values can't overflow.
        out[i] = Clamp(static_cast<long long>(record.Ability[i]) + record.EquipmentBonus[i], 0, 1 << 30);
    }
    // Added after the limits, so even an agility held at 0 rises to 20.
    if (record.Flags & CondAgilityUp)
        out[AbilityAgility] += 20;
}

int CCharRoster::GetAttackPower(int index) const { return GetAttackPowerOf(Record(index)); }

int GetAttackPowerOf(const CharRecord& record)
{
    // The condition adds 30 on reading only; the stored attack power stays as it was.
    return Clamp(static_cast<long long>(record.AttackPower) + ((record.Flags & CondAttackUp) ? 30 : 0), INT32_MIN,
                 INT32_MAX);
}

int CCharRoster::GetDefencePower(int index) const { return Record(index).DefencePower; }

int CCharRoster::GetEvasion(int index) const { return GetEvasionOf(Record(index)); }

int GetEvasionOf(const CharRecord& record)
{
    int abilities[4];
    GetEffectiveAbilitiesOf(abilities, record);
    // Equipment and the agility-up condition both count: effective agility 60 gives 22, and the
    // condition's 20 points add 4 more.
    return abilities[AbilityAgility] / 5 + 10;
}

void CCharRoster::GetMagicDefence(int out[4], int index) const { GetMagicDefenceOf(out, Record(index)); }

void GetMagicDefenceOf(int out[4], const CharRecord& record)
{
    // The bonus goes to all four kinds and is not held to 100, so 70 reads as 120.
    // ApplyMagicDefence uses the stored values, without it.
    const int bonus = (record.Flags & CondMagicDefenseUp) ? 50 : 0;
    for (int i = 0; i < 4; ++i)
        out[i] = Clamp(static_cast<long long>(record.MagicDefence[i]) + bonus, INT32_MIN, INT32_MAX);
}

void CCharRoster::RaiseAbilityMaximum(int index, int ability)
{
    // Lifts only the ceiling; the ability itself is unchanged.
    if (ability >= 0 && ability < 4)
        Record(index).AbilityMaximum[ability] = 100;
}

int CCharRoster::ComputeMaxHP(int index) const
{
    const CharRecord& record = Record(index);
    // Counted in tenths of a hit point from the bare abilities, without equipment: strength 60 and
    // agility 40 give 1100, so 110 HP.
    const long long sum = static_cast<long long>(record.Ability[AbilityStrength]) * 15
        + static_cast<long long>(record.Ability[AbilityAgility]) * 5;
    // This mode returns early and so skips the floor below as well as the age penalty.
    if (index == PlayerIndex && TestSpecialMode(TestFlagNoAgePenalty))
        return Clamp(sum / 10, INT32_MIN, INT32_MAX);
    // Starts from 0 at age 40 and takes 3 HP for each year after it: at 50 the 110 HP above become
    // 80.
    const long long penalty = record.Age >= 40 ? static_cast<long long>(record.Age) * 30 - 1200 : 0;
    // The floor of 200 tenths keeps at least 20 HP however old or weak the character is.
    const long long raised = sum - penalty < 200 ? 200 : sum - penalty;
    return Clamp(raised / 10, 0, INT32_MAX);
}

int CCharRoster::ComputeMaxMP(int index) const
{
    return Clamp(static_cast<long long>(Record(index).Ability[AbilityIntelligence]) * 2, INT32_MIN, INT32_MAX);
}

// The maxima are stored, so a change of ability or age shows in them only after this runs. Current
// points are cut to a lower maximum but not raised to a higher one. Returns the new MaxMP.
int CCharRoster::RecalcMaxHPMP(int index)
{
    CharRecord& record = Record(index);
    record.MaxHP = ComputeMaxHP(index);
    record.MaxMP = ComputeMaxMP(index);
    if (record.HP > record.MaxHP)
        record.HP = record.MaxHP;
    if (record.MP > record.MaxMP)
        record.MP = record.MaxMP;
    return record.MaxMP;
}

void CCharRoster::GetMaxHPMP(int out[2], int index) const
{
    out[0] = Record(index).MaxHP;
    out[1] = Record(index).MaxMP;
}

void CCharRoster::GetHPMP(int out[2], int index) const
{
    out[0] = Record(index).HP;
    out[1] = Record(index).MP;
}

void CCharRoster::SetHPMP(int index, int hp, int mp)
{
    CharRecord& record = Record(index);
    // A negative maximum counts as 0, which keeps Clamp's limits in order. The stored maxima are
    // used, so new ones must be worked out before this call.
    record.HP = Clamp(hp, 0, record.MaxHP < 0 ? 0 : record.MaxHP);
    record.MP = Clamp(mp, 0, record.MaxMP < 0 ? 0 : record.MaxMP);
}

// Returns 1 when no hit points are left. The dead flag is not set here, so the caller has to act
// on the result. A negative amount heals, up to the maximum.
int CCharRoster::DamageHP(int index, int amount)
{
    CharRecord& record = Record(index);
    if (record.Flags & CharFlagDead)
        return 0;
    // Applies to whoever is hit, not just the player, and refills both kinds of points.
    if (TestSpecialMode(TestFlagNoDamage)) {
        record.HP = record.MaxHP;
        record.MP = record.MaxMP;
        return 0;
    }
    record.HP = Clamp(static_cast<long long>(record.HP) - amount, 0, record.MaxHP < 0 ? 0 : record.MaxHP);
    return record.HP == 0;
}

int CCharRoster::DamageMP(int index, int amount)
{
    CharRecord& record = Record(index);
    if (record.Flags & CharFlagDead)
        return 0;
    const long long left = static_cast<long long>(record.MP) - amount;
    int result = 0;
    // Spending exactly what is left also counts as running out: 10 MP less 10 returns 1.
    if (left <= 0) {
        record.MP = 0;
        result = 1;
    } else {
        record.MP = Clamp(left, 0, INT32_MAX);
    }
    // Matters for negative amounts, which restore points: 10 MP with amount -50 and a maximum of
    // 40 ends at 40.
    if (record.MP > record.MaxMP)
        record.MP = record.MaxMP;
    return result;
}

int CCharRoster::AddYearOfAge(int index)
{
    CharRecord& record = Record(index);
    if (record.Flags & CharFlagDead)
        return 0;
    ++record.Age;
    // Reports that the lifespan is reached but leaves the death to the caller. MaxHP keeps its old
    // value until RecalcMaxHPMP runs.
    return record.Age >= record.Lifespan;
}

int CCharRoster::MakeYounger(int index)
{
    CharRecord& record = Record(index);
    // Nobody gets younger than 16; 0 tells the caller that nothing changed.
    if (record.Age <= 16)
        return 0;
    --record.Age;
    return 1;
}

void CCharRoster::ExtendLifespan(int index, int years)
{
    CharRecord& record = Record(index);
    // Years is an age to reach, not a number to add: with 70, someone aged 50 gets lifespan 70,
    // while someone already 70 gets 71, which the next AddYearOfAge reaches.
    record.Lifespan = record.Age < years ? years : record.Age + 1;
}

void CCharRoster::GetBirthday(int& month, int& day, int index) const
{
    month = Record(index).BirthMonth;
    day = Record(index).BirthDay;
}

void CCharRoster::SetBirthday(int index, int month, int day)
{
    Record(index).BirthMonth = month;
    Record(index).BirthDay = day;
}

void CCharRoster::SetSymbol(int index, int symbol) { Record(index).Symbol = symbol; }
