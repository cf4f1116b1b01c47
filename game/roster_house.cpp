// The houses of the adventurers and the player: their sizes and prices,
// buying and extending, the adventurers' own purchases, and who lives in
// the player's house.
#include "adventure/town_manager.h"
#include "base/random.h"
#include "game/char_enums.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/house_record.h"
#include "game/screen.h"
#include "game/world.h"
#include "platform/cstring.h"

namespace {

// One row per house size, the row number being the size kept in HouseRecord. The price is that of
// the whole house, not of the step up from the size before.
struct HouseSize {
    int price;
    int itemCapacity;  // storage and exhibit each
    int roomCapacity;  // residents
};

constexpr HouseSize kHouseSizes[3] = {
    {30000, 32, 2},
    {80000, 48, 4},
    {150000, 64, 8},
};
// Must stay the index of the last row above, as the range checks on size rely on it.
constexpr int kLargestSize = 2;
constexpr int kExtensionSurcharge = 10000;

// The adventurers who buy and extend houses of their own: living adults
// outside the player's party, not the four special ones, no request's
// client and idle.
constexpr int kBuyerMask = CharFilterEmpty | CharFilterDead | CharFilterChild | CharFilterNotSpecial
                           | CharFilterClient | CharFilterBusy | CharFilterPlayer;
constexpr int kAdultsOutsideParty = CharFilterLeader | CharFilterFollower | CharFilterAlone;

// Size and capacities are written together because other code reads the capacities from the
// record, not from the table. size isn't checked here and must be 0 to 2.
void SetSize(HouseRecord& house, int size)
{
    house.Size = size;
    house.ItemCapacity = kHouseSizes[size].itemCapacity;
    house.RoomCapacity = kHouseSizes[size].roomCapacity;
}

void AddBoughtHouseEntry(CGame& game, const CCharRoster& roster, int player, int town)
{
    game.AddHistoryEntry(HistoryBoughtHouse);
    game.SetHistoryYear(game.m_pWorld->GetYear());
    game.SetHistoryMonth(game.m_pWorld->GetMonth());
    game.SetHistoryDay(game.m_pWorld->GetDay());
    game.SetHistoryAge(roster.Record(player).Age);
    CString nation;
    CWorld::GetNationName(nation, game.m_pTowns->GetTownNation(roster.GetCurrentTown(player)));
    game.SetHistoryText1(nation);
    CString name;
    GetTownName(name, town);
    game.SetHistoryText2(name);
}

}  // namespace

// An unknown size is priced at 0, so a price of 0 doesn't show that a size is valid.
int CCharRoster::GetHousePrice(int size) { return size >= 0 && size <= kLargestSize ? kHouseSizes[size].price : 0; }

int CCharRoster::GetCurrentTown(int index) const { return Record(index).CurrentTown; }

int CCharRoster::GetHouseItemCapacity(int index) const { return Record(index).House.ItemCapacity; }

int CCharRoster::GetHouseRoomCapacity(int index) const { return Record(index).House.RoomCapacity; }

// Every check comes before the house record is touched, and payment is the last of them, so a
// refused purchase costs nothing.
int CCharRoster::BuyHouse(int town, int buyer, int size)
{
    const bool player = buyer == PlayerIndex;
    if (HasHouse(buyer)) {
        if (player) ShowInfoBox("不能再蓋房子了。", "確定");
        return 0;
    }
    // Must precede the payment: GetHousePrice gives 0 for a bad size, which PayGold would accept,
    // and SetSize would then read past the table.
    if (size < 0 || size > kLargestSize || town < 0 || town >= kTownCount) return 0;
    if (!PayGold(buyer, GetHousePrice(size))) {
        if (player) ShowNotEnoughMoney();
        return 0;
    }
    CGame& game = *GetGame();
    HouseRecord& house = Record(buyer).House;
    house.Town = town;
    house.Nation = game.m_pTowns->GetTownNation(town);
    // Any State other than -1 makes HasHouse true from here on.
    house.State = 0;
    SetSize(house, size);
    house.Reserved = 0;
    house.BankDeposit = 0;
    if (player) {
        // The storage and the exhibit belong to the roster, not to a house record, so an
        // adventurer's purchase must not empty them.
        ClearStorage();
        ClearExhibit();
        AddBoughtHouseEntry(game, *this, buyer, town);
        ShowMessage("買了房子。", "確定");
    }
    return 1;
}

int CCharRoster::ExtendHouse(int index)
{
    const bool player = index == PlayerIndex;
    if (!HasHouse(index)) {
        if (player) ShowInfoBox("沒有房子。", "確定");
        return 0;
    }
    const int size = GetHouseSize(index);
    if (size >= kLargestSize) {
        if (player) ShowInfoBox("不能再增建了。", "確定");
        return 0;
    }
    // The price is the difference between the sizes plus the surcharge: 0 to 1 costs 80000 - 30000
    // + 10000 = 60000, and 1 to 2 costs 80000.
    if (!PayGold(index, GetHousePrice(size + 1) - GetHousePrice(size) + kExtensionSurcharge)) {
        if (player) ShowNotEnoughMoney();
        return 0;
    }
    // Only size and capacities change; town, nation and bank deposit stay as they were.
    SetSize(Record(index).House, size + 1);
    if (player) {
        GetGame()->m_pTowns->DrawFacilityPicture(-1, FACILITY_HOUSE, 1);
        ShowMessage("增建房子。", "確定");
    }
    return 1;
}

void CCharRoster::RunNpcHouseBuying()
{
    // Each call handles one twenty-fifth of the roster: on day 27 it starts at index 2 and goes on
    // with 27, 52 and so forth. Over 25 successive days every index gets one turn.
    for (int index = GetGame()->m_pWorld->GetDayCount() % 25; index < kRosterSize; index += 25) {
        // Equality demands that CharFilterNotSpecial is set and every other flag in the mask is
        // clear. Retired characters fail as well, since their flags are 0.
        if (GetCategoryFlags(index, kBuyerMask) != CharFilterNotSpecial) continue;
        // The income comes before the purchase and is kept when the gold still falls short, so
        // savings grow from turn to turn. ReceiveGold drops it if it would pass the cap.
        ReceiveGold(index, RandomRange(500, 1000));
        if (!HasHouse(index))
            BuyHouse(Record(index).HomeTown, index, 0);
        else if (GetHouseSize(index) < kLargestSize)
            ExtendHouse(index);
    }
}

// Copies the whole record, bank deposit included, and leaves the source unchanged. Stored and
// exhibited items aren't part of it.
void CCharRoster::CopyHouseRecord(int from, int to) { Record(to).House = Record(from).House; }

// A living adult outside the player's party, or a child of his family,
// lodging at his house or the family home.
bool CCharRoster::IsHouseResident(int index) const
{
    if (!IsUsed(index) || (Record(index).Flags & CharFlagDead) || !IsAtPlayersHouse(index)) return false;
    if (MatchesFilter(index, kAdultsOutsideParty)) return true;
    // Children count only if they are the player's family. PlayerIndex is tested first because it
    // can be negative when there is no player.
    return Record(index).Age < 16 && PlayerIndex >= 0 && IsFamily(PlayerIndex, index);
}

int CCharRoster::CountHouseResidents() const
{
    int count = 0;
    for (int index = 0; index < kRosterSize; ++index) count += IsHouseResident(index) ? 1 : 0;
    return count;
}

// RunHouseBurglary relies on this count: any family member who lives in the house keeps thieves
// away. Without a player it is 0.
int CCharRoster::CountFamilyResidents() const
{
    if (PlayerIndex < 0) return 0;
    int count = 0;
    for (int index = 0; index < kRosterSize; ++index)
        count += IsHouseResident(index) && IsFamily(PlayerIndex, index) ? 1 : 0;
    return count;
}
