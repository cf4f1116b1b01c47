// The adventurer roster: 256 slots of CharRecord, the player's index, the
// player's party settings, the name counters and the house's item arrays.
// Operations take a roster index 0-255 of a used slot unless they say
// otherwise.
#pragma once

#include <cstdint>

#include "game/char_enums.h"
#include "game/battle_fighter_state.h"
#include "game/blackjack_state.h"
#include "game/char_record.h"
#include "game/item_record.h"
#include "game/party_record.h"
#include "game/roster_ties.h"
#include "platform/cstring.h"

namespace platform {
class CFile;
}

// A child's daily school fee by its first class (CharClass 0-4).
extern const int SchoolFeeTable[5];

// Who asks whom to join a party, and whether the candidate may refuse.
struct RecruitRequest {
    int Leader;
    int Candidate;
    int Forced;
};

// The roster's saved fields after the 256 records, in block order: the
// roster block is the records, then this tail as it is in memory.
struct RosterSavedTail {
    int32_t PlayerIndex;          // -1 none
    int32_t Formation[9];         // PartyFormation: row x 3 + column, -1 empty
    int32_t LockOpener;
    int32_t UseKeys;
    int32_t KeysFirst;
    int32_t ReservedInts[16];
    int32_t NameCounters[16];
    int32_t ParentNameCounters[16];
    ItemRecord Storage[64];
    ItemRecord Exhibit[64];
    ItemRecord StolenItemLog[64];
};
static_assert(sizeof(RosterSavedTail) == 41716, "the roster block's tail is 41,716 bytes");

class CCharRoster : public RosterSavedTail {
public:
    CCharRoster();
    ~CCharRoster();
    CCharRoster(const CCharRoster&) = delete;
    CCharRoster& operator=(const CCharRoster&) = delete;

    // --- The roster block (saved game and stock file) ---
    static constexpr int kSaveSize = 1604340;
    int Save(platform::CFile& file) const;
    int Load(platform::CFile& file);
    // The whole block of kSaveSize bytes, as Save writes it.
    void SaveBlock(char* block) const;
    // Takes the roster from a whole block of kSaveSize bytes, as Load does
    // after reading it: every value that serves as an index is checked, and
    // a record with a value outside its range refuses the block (0).
    int LoadBlock(const char* block);
    // 1 when LoadBlock would take the block; else 0 after the box that names
    // the first damaged record (a player index naming an empty slot among
    // them).
    static int CheckBlock(const char* block);
    // LoadBlock's taking of a block that CheckBlock passed.
    void TakeCheckedBlock(const char* block);
    int GetSaveSize() const { return kSaveSize; }

    // --- Flags, state and filters ---
    void SetFlags(int index, int bits);
    void ClearFlags(int index, int bits);
    bool IsUsed(int index) const { return index >= 0 && index < kRosterSize && Records[index]->Id != -1; }
    int IsPlayerDead() const;
    int IsPlayerAtLifespan() const;
    void GetStateName(CString& out, int index) const;
    int GetCategoryFlags(int index, int mask) const;
    // Whether the slot belongs to every group the CharFilter mask asks for.
    // The daily passes ask it of every slot, so it is read from the record
    // in place: the request groups alone ask the scenario manager.
    bool MatchesFilter(int index, int mask) const;
    int GetRequestOpinion(int index, int requestType) const;
    void ReactToAcceptedRequest(int requestType);

    // --- Family ---
    int FindChild(int parent, int n) const;
    int CountChildren(int parent) const;
    int GetRelationship(int index, int other) const;
    bool IsFamily(int a, int b) const;
    void SetSpouse(int index, int spouse);
    void ClearSpouse(int index);
    void UnlinkFamily(int a, int b, int clearNames);
    // The two break their family ties (names cleared); the player's spouse
    // leaving him is a divorce in his chronicle.
    void BreakWithFamily(int index, int other);
    bool HasHouse(int index) const;
    int GetHouseSize(int index) const;
    int GetHouseNation(int index) const;
    int GetHouseTown(int index) const;

    // --- Party ---
    void GetParty(PartyRecord& out, int index);
    void GetPlayerParty(PartyRecord& out);
    // The name of member i (party position) of the player's party; empty
    // when the position holds nobody.
    CString GetPartyMemberName(int position);
    void GetPlayerPartyForTrap(PartyRecord& out);
    int CountPartyMembers(int leader) const;
    bool IsSameParty(int a, int b) const;
    bool AreTogether(int a, int b) const;
    bool IsInSameTown(int a, int b) const;
    void SetPartyLink(int index, int link);
    void UnlinkFromParty(int index);
    // Takes the character out of its party; true when the party had two or
    // more members.
    bool LeaveParty(int index);
    int GetLockOpener() const;
    void SetLockOpener(int index);
    void SetKeySettings(int useKeys, int keysFirst);
    void SetFormationCell(int column, int row, int index);
    void RefitFormation();
    void BuildBattleFormation(int32_t out[13], int index);
    int GetAveragePartyLevel(int index);
    int GetTotalPartyLevel(int index);

    // --- Place and activity ---
    void SetCurrentTown(int index, int town);
    void SetDungeon(int index, int dungeon);
    void SetWhereabouts(int index, int value);
    void SetLodging(int index, int lodging);
    void SetDestination(int index, int town);
    int GetDestination(int index) const;
    int GetDungeon(int index) const;
    int GetWhereabouts(int index) const;
    void SetActivity(int index, int activity, int days);
    int GetActivityDays(int index) const;
    void SetActivityDays(int index, int days);
    bool CountDownActivity(int index);
    void SetTrainingAbility(int index, int ability);
    int GetTrainingAbility(int index) const;

    // --- Affinity ---
    int GetCompatibility(int a, int b) const;
    int FindBestFriend(int index) const;
    int FindWorstEnemy(int index) const;
    void Meet(int a, int b);
    void IncreaseFamiliarity(int a, int b);
    void ChangeAffinity(int index, int toward, int delta);
    void IntroduceParty(int index);
    // Every living member of index's party but the leader changes its
    // affinity toward index; a delta of 0 draws a mood for each.
    void ChangeCompanionsAffinity(int index, int delta);
    // Every used slot that is family of index changes its affinity toward it.
    void ChangeFamilyAffinity(int index, int delta);

    // --- Gold, level and experience ---
    static constexpr int kMaxGold = 100000000;
    void SetGold(int index, int amount);
    int GetGold(int index) const;
    bool PayGold(int index, int amount);
    bool ReceiveGold(int index, int amount);
    int GetLevel(int index) const;
    void AddExperience(int index, int ability, int points);
    void AddPartyExperience(int index, int ability, int points);
    int GetEncounterChance() const;

    // --- Alignment ---
    void ShiftAlignment(int index, int targetOrder, int targetGood);
    void RaiseAlignment(int index, int value);
    void UnequipForbiddenItems(int index);
    int ApplyAlignmentBias(int index, int value, int amount, int favourHigh) const;
    int ApplyMagicDefence(int index, int kind, int amount) const;
    static int PickAlignmentWeighted(int order, int chaos, int good, int evil);

    // --- Carried items ---
    int FindFreeItemSlot(int index) const;
    int AddItem(int index, const ItemRecord& record, int mark);
    int AddItemById(int index, int id, int mark);
    void RemoveItemAt(int index, int slot);
    int RemoveItemById(int index, int id, int alsoEquipped);
    void ClearInventory(int index);
    void SetItemAt(int index, int slot, const ItemRecord& record);
    void GetItemAt(ItemRecord& out, int index, int slot) const;
    bool HasItem(int index, int id, int alsoEquipped) const;
    bool IsItemEquipped(int index, int id) const;
    bool IsSlotEquipped(int index, int slot) const;
    static bool IsItemSlotUsed(const ItemRecord& record);
    void GetCarriedItem(ItemRecord& out, int index, int id) const;
    void GetEquipment(int out[5], int index) const;
    void GetWeapon(ItemRecord& out, int index) const;
    void ConsumeKey(int index);
    void SortInventory(int index);

    // --- Equipment ---
    bool EquipItem(int index, int slot);
    void UnequipSlot(int index, int word);
    void UnequipAll(int index);
    void AutoEquip(int index);
    void RecalcCombatValues(int index);

    // --- Equipment for new characters, and room in the bag ---
    void GiveStartingItems(int index);
    void GiveClassEquipment(int index);
    void GiveStartingEquipment(int index);
    int GetLackingCategory(int index) const;
    // Whether the character can take one more item of the id: a free slot
    // (the player always), or a consumable, or an unequipped item priced no
    // higher, it would give up for it. The test changes nothing; the making
    // of room throws that item away.
    static constexpr int kRoomFree = -1;
    static constexpr int kNoRoom = -2;
    int SlotToFreeForItem(int index, int id) const;
    bool CanMakeRoomForItem(int index, int id) const;
    bool MakeRoomForItem(int index, int id);
    // An item of the kind (EquipmentKind) that a character of this nation,
    // class, sex and level would buy; -1 for none.
    int PickEquipment(int nation, int cls, int sex, int kind, int level);
    // A better item of the kind than the current one, or -1.
    int PickUpgrade(int nation, int cls, int sex, int kind, int level, int current);

    // --- Adventurers' shopping ---
    void RunNpcEquipmentBuying();
    void BuyEquipment(int index, bool upgrade);
    // Buys the wanted item, or else the dearest item for the same position
    // that the buyer can pay, at the town's weapon shop; the id bought or -1.
    int BuyFromShop(int town, int buyer, int wanted);
    void RunNpcItemBuying();
    void BuyLackingItems(int index);
    void RunNpcEquipmentImproving();
    void ImproveEquipment(int index);
    // The enhancement kind 0-3 for the carried slot, or -1 for none.
    int ChooseEnhancement(int index, int slot) const;

    // --- House arrays ---
    void ClearStorage();
    void ClearExhibit();
    // A house of size 0-2 in the town for the buyer; 1 when bought.
    int BuyHouse(int town, int buyer, int size);
    // The carried item moves into the first free slot of the house storage;
    // false when there is none.
    bool StoreItem(int index, int slot);

    // --- Birth, death and population ---
    // A new random adventurer in a slot.
    void CreateCharacter(int index);
    // Population upkeep: at most one new adventurer a day.
    void SpawnCharacter();
    int CountCharacters() const;
    int PickRandomNation();
    void MakeRandomAlignment(int32_t out[4], int nation);
    void PickRandomClasses(int& first, int& second);
    void RemoveCharacter(int index);
    // Removes the dead who are no longer needed.
    void PurgeDead();
    void DieWithLastWords(int index);
    // Today's birthdays; 1 when the player's adventurer died of old age.
    int CelebrateBirthdays();
    // Someone tries to rescue the fallen player: the rescuer, or -1 when nobody came.
    int RescueFallenPlayer();
    void RecoverFromCollapse(int index);
    // 0-255 becomes the player; any other value retires the current player.
    void ChangePlayer(int index);
    void BreedCouples();
    bool TryForChild(int a, int b);
    bool HasNewbornOf(int a, int b) const;
    // A baby of the two; month and day are the birthday of the player's
    // child (-1 for others). 1 when a child was born.
    int CreateChild(int parent, int other, int month, int day);
    // The player's children's weekly growth; the number of the player's children.
    int RaisePlayersChildren();
    // The school fees of the player's children under 16, by their first class.
    int GetChildrenUpkeep() const;

    // --- Resets after importing an older saved game ---
    void RebuildAllCarriedItems();
    void ClearAllRequestLinks();
    void ClearAllStateBits();
    void ResetAllActivities();
    void ResetAllWhereabouts();
    void RecalcAllCombatValues();
    void ResetAllHouses();

    // --- Daily life ---
    // Everyone's day, whatever the frame mode.
    void OnDayPassed();
    // The other adventurers' day in town and on the road.
    void SimulateAdventurersDay();
    // The party's members drink potions when they run low in a dungeon.
    void DrinkPotionsInDungeon();
    void AdvanceActivities();
    void StartPartyJourneys();
    void RefreshAllStates();
    void RefreshState(int index);
    void RunPartyMoods();
    void RunFamilyAffinity();
    void DriftAffinities();
    void RunNeighbourhood();
    void RunChildrenLeavingHome();
    void FormAdventurerParties();
    void RecruitCompanions(int index);
    void GatherParty(int index);

    // --- House and bank ---
    void RunNpcHouseBuying();
    // The weekly sales from the exhibit, thefts from the storage and the
    // residents' mood.
    void SellExhibitedItems();
    void RunHouseBurglary();
    void UpdateResidentsMood();
    void PayHouseUpkeep();
    void CopyHouseRecord(int from, int to);
    void RemoveOrbsFromStorage();
    // The price of a house of size 0-2; 0 for any other size.
    static int GetHousePrice(int size);
    // The house grows one size; 1 when extended.
    int ExtendHouse(int index);
    int GetCurrentTown(int index) const;
    int GetHouseItemCapacity(int index) const;
    int GetHouseRoomCapacity(int index) const;
    // The residents of the player's house, and those of them who are his family.
    int CountHouseResidents() const;
    // A resident of the player's house or the family home: a living adult
    // outside the player's party, or a child of the player's family.
    bool IsHouseResident(int index) const;
    int CountFamilyResidents() const;
    // The storage and exhibit slots 0-63 of the player's house (id -1 empty).
    void GetStorageItem(ItemRecord& out, int slot) const;
    void GetExhibitItem(ItemRecord& out, int slot) const;
    bool ExhibitItem(int index, int slot);
    bool TakeStoredItem(int index, int slot);
    bool TakeExhibitedItem(int index, int slot);
    // The catalogue's record of the id into the first free exhibit slot.
    bool ExhibitItemById(int index, int id);
    // The first storage or exhibit record with the id leaves the house into
    // the stolen-item log; 1 when one was found.
    int StealHouseItemById(int id);
    int GetStolenItemCount() const;
    int IsStolenItemUnreported(int entry) const;
    void GetStolenItem(ItemRecord& out, int entry) const;
    void SetStolenItemUnreported(int entry, int flag);
    // The house picture with the storage's (0) or exhibit's (1) icons, in
    // the picture window.
    void DrawHouseItems(int which);
    void SetHomeNewsShown(int flag);
    int IsHomeNewsShown() const;
    // The bank deposit kept with index's house.
    int GetBankDeposit(int index) const;
    void SetBankDeposit(int index, int amount);
    void DepositGold(int index, unsigned amount);
    void WithdrawGold(int index, unsigned amount);
    // Adds only when the deposit stays at most kMaxGold.
    void AddToBankDeposit(int index, int amount);

    // --- The loot card game's table ---
    void GetBlackJackState(BlackJackState& out) const;
    void SetBlackJackTableFace(int position, int face);
    void SetBlackJackDeckCard(int i, int value);
    void SetBlackJackHandTotal(int seat, int total);
    void SetBlackJackPlayer(int seat, int index);
    void SetBlackJackPlayerCount(int count);
    void SetBlackJackRound(int round);
    void SetBlackJackDealtCount(int count);
    void SetBlackJackPrize(int id);
    void SetBlackJackWinner(int index);
    void SetBlackJackHandCard(int card, int seat, int value);
    void SetBlackJackCurrentSeat(int seat);

    // --- Scripted events ---
    // Posts the event (code, argument) to be run after the current step.
    void PostPendingEvent(int code, int argument);
    // Runs the event posted last.
    void RunPendingEvent();
    // The event of an occupier 0-4 of the town the party enters, run at once.
    void RunTravelEvent(int kind);
    // The attacked follower leaves the player's party; followers who like it
    // at least as much as the player desert with it while it has room.
    void RunMutiny(int attacked);
    // The challenger who beat the player takes the master's slot of the
    // token at stake, with the token.
    void HandOverMastership();
    // A living adult other than the player, about the streets of the
    // player's town and in no dungeon.
    bool IsContactable(int index) const;
    // The standing of index in the town, kept within 0-100.
    void AddTownStanding(int index, int town, int delta);
    // The king's messenger on a founding day; true when he came.
    bool TryHeirTrial();

    // --- Requests ---
    // Links the request to index and lets the engine decide; 1 when taken.
    int AcceptRequest(int index, int request);
    void ClearRequest(int index);
    bool HasRequest(int index) const;
    // Shares the amount out among index's party.
    void ShareGoldWithParty(int index, unsigned amount);

    // --- Pickers of the people and items requests are about (-1 none) ---
    int PickUniqueItemCarriedByAdventurer();
    // The lowest index from 4 up of a living character carrying the id.
    int FindCarrierOfItem(int id) const;
    int PickAdventurerAwayFromHome();
    int PickElderlyAdventurer();
    int PickIdleAdventurer();
    int PickEvilAdventurer();
    int PickVeryEvilAdventurer();
    int PickEvilChaoticAdventurer(int magicKind);
    int PickEvilChaoticAdventurerOfAnyKind();
    int PickChaoticEvilAdventurer();
    int PickGoodLawfulAdventurer();
    int PickWickedAdventurer();
    int PickNotoriousAdventurer();
    int PickAssassinationTarget(int client, int kind);
    int PickKidnappingTarget(int client, int kind);
    int PickFriendOf(int client);
    int PickFriendOrRogueOf(int client);
    // Puts the item into the last bag slot of an outsider of high level; the
    // character, or -1.
    int PlantItemOnAdventurer(int id);
    // A random unique item the character carries; -1 none.
    int PickRandomTreasure(int index) const;
    // Lodging at the player's house or the family home.
    bool IsAtPlayersHouse(int index) const;
    // The 17 town standings' integer average.
    int GetAverageStanding(int index) const;

    // --- Shops and facilities ---
    // Shop kind 2-4; true when bought.
    bool BuyItem(int town, int shopKind, int buyer, ItemRecord item);
    bool BuyItemById(int town, int shopKind, int buyer, int id);
    // Sells the item in the carried slot (nothing for an empty one).
    void SellItem(int town, int shopKind, int seller, int slot);
    void RunNpcSelling();
    // An adventurer sells what it doesn't need in its town.
    void SellSurplusItems(int index);
    // 0 failed, 1 caught, 2 succeeded.
    int RollTheftOutcome(int thief, ItemRecord item);
    // True when stolen from the shop.
    bool Shoplift(int town, int shopKind, int thief, ItemRecord item);
    bool ShopliftById(int town, int shopKind, int thief, int id);
    bool StrengthenItem(int index, int slot);
    // The catalogue's cost for the item in the slot, 0 for an empty slot.
    int GetStrengthenCost(int index, int slot) const;
    bool EnhanceItem(int index, int slot, int kind);
    int GetEnhanceCost(int index, int slot, int kind) const;
    // The player pays for the revival of the dead character; true when revived.
    bool ReviveAtTemple(int town, int dead);
    // The candidate's answer: {accepts 0/1, first meeting 0/1, warmth 0-2}.
    void GetRecruitAnswer(int out[3], int leader, int candidate) const;
    bool RecruitToParty(const RecruitRequest& request);
    // A follower that dislikes its leader may walk out; true when it left.
    bool MaybeLeaveParty(int index);
    void RunCompanionsLeaving();
    // Ability value x 5 + 100; 0 for a value of 0.
    int GetTrainingFee(int index, int ability) const;
    // Points left below the limit; at the limit -1 below the maximum, else -2.
    int GetTrainingRoom(int index, int ability) const;
    void TrainAbility(int index, int ability, int singlePoint);
    // True when paid.
    bool Donate(int town, int donor, unsigned amount);

    // --- Love and marriage ---
    // True when the partner accepts; the reason is kept for
    // GetLastProposalReason. A proposal to the player asks the player and
    // answers false.
    bool WouldAcceptProposal(int proposer, int partner);
    // 0-7 the partner's preference judged last, -1 the partner's affinity
    // was too low, 8 the proposer is of the same sex and unwanted.
    int GetLastProposalReason() const { return LastProposalReason; }
    // Marries the two; proposedByIndex 1 when index proposed and partner
    // accepted, 0 when partner proposed to the player (index).
    void Marry(int index, int partner, int proposedByIndex);
    // 0 male, 1 female.
    int GetSex(int index) const;
    // A suitor of the player's own sex declares its love; nothing unless
    // player is the player.
    void SameSexCourtship(int player, int suitor, int flag);
    // The player proposes from the house pages.
    void ProposeMarriage(int proposer, int partner);
    // The character index would court; -1 none.
    int PickBeloved(int index) const;
    // The spouse leaves: the links are cleared and it travels away.
    void Divorce(int index, int spouse);

    // --- Love, training, theft, talk and requests of the adventurers ---
    void RunNpcCourtship();
    // True when the character went to train.
    bool GoTraining(int index);
    // With wholeParty 0 every follower tries to train; with 1 the leader and
    // then the followers in order, until one does not go.
    void TrainPartyMembers(int index, int wholeParty);
    void RunNpcTraining();
    void GrantMonthlyExperience();
    // 1 when the item in the victim's slot was stolen.
    int StealFrom(int thief, int victim, int slot);
    // The target's answer when the speaker talks to it.
    void TalkTo(CString& out, int speaker, int target);
    void TakeUpRequests();
    // Followers freed for another's rescue or jailbreak request thank the
    // player and leave his party.
    void ReleaseRescuedMembers();
    void ReleaseFreedPrisoners();

    // --- Battle bits ---
    // A new character's own battle-behaviour word: two levels drawn.
    void InitBattleTactics(int index);
    // Field 0 or 1 raises (or lowers) a level, up to 7; field 2 turns the
    // current word to weapons, field 3 to magic.
    void AdjustBattleTactics(int index, int field, int delta);
    // The item used by the user on the target (-1 none) outside the battle's
    // own turns; nonzero when the item is used up.
    int UseItem(ItemRecord item, int user, int target);
    int UseItemById(int id, int user, int target);
    // Whether the character, free of any state bit, may use the item by its
    // class and the item's own restrictions.
    int CanUseItem(int index, int id) const;
    int GetPlayerIndex() const { return PlayerIndex; }
    // The pending scripted event (-1 none; 900 the town guards).
    int GetPendingEvent() const { return PendingEvent; }
    // Settles the pending scripted event after its battle.
    void OnEventBattleEnd(int won);
    // The weapon kind of the weapon worn, 0 for none or a negative kind.
    int GetWeaponKind(int index) const;
    // The string id of the character's battle sheet, by symbol and side.
    int GetBattleSpriteId(int index) const;
    // The special skills 0-3: a name, and the MP (or HP) a skill costs the
    // character by its classes; -1 when it has not the skill.
    static CString GetSpecialSkillName(int skill);
    int GetSpecialSkillCost(int index, int skill) const;
    // The next carried slot after the given one (-1 from the start) whose
    // spell (or other item) the character can use now; -1 none.
    int FindNextUsableMagic(int index, int after) const;
    int FindNextUsableItem(int index, int after) const;
    // A field of the current battle tactics: 0 flight level, 1 second
    // level, 2 prefers weapons, 3 prefers magic.
    int GetTacticsField(int index, int field) const;
    // The fighter's values readied for a battle on the side; -1 for a
    // character who is out (dead).
    int PrepareForBattle(int index, int monsterSet, int side);
    FighterState& FighterStateOf(int index);
    ParticipantSprite& SpriteOf(int index);
    // The battle queues: 1 when appended, 0 when the queue is full or the
    // entry names no one (Other -1 marks a free entry).
    int AppendBattleEvent(int index, int other, int parameter, int type, int value, int step);
    int AppendBattleAction(int index, int other, int parameter, int type, int value, int step);
    void RemoveBattleEvent(int index, int position);
    void RemoveBattleAction(int index, int position);
    void EndBattleActionWithParameter(int index, int parameter);
    // The leader's orders: the first free of three slots; 0 when all are taken.
    int QueueBattleOrder(int index, int kind, int argument);
    void ClearBattleOrders(int index);
    void RemoveFirstBattleOrder(int index);
    // The command ends and the next order becomes the command.
    void FinishBattleCommand(int index);
    // The timed conditions (TimedCondition bits) and their turn counters.
    void SetCondition(int index, int bit);
    void ClearCondition(int index, int bits);
    void ClearAllConditions(int index);
    int TickConditions(int index);
    // Whether the character always floats (CharFlagPermanentFloat).
    int HasInnateFloat(int index) const;

    // --- Special names and the hidden test mode ---
    // The new player character is rewritten when its name, title and
    // birthday match a code.
    void ApplySpecialName(int index);
    // Nonzero when the test bits chosen by the world's and the player's
    // names share a bit with the mask (TestFlag).
    int TestSpecialMode(int mask) const;

    // --- Names and titles ---
    CString GetName(int index) const;
    void GetName(CString& out, int index) const;
    void GetTitle(CString& out, int index) const;
    void GetFatherName(CString& out, int index) const;
    void GetMotherName(CString& out, int index) const;
    void SetName(int index, const char* text);
    void SetTitle(int index, const char* text);
    void SetFatherName(int index, const char* text);
    void SetMotherName(int index, const char* text);
    void GetFeatureName(CString& out, int index) const;
    static void GetFamilyNamePart(CString& out, const char* name);
    static void GetGivenNamePart(CString& out, const char* name);
    static void CombineNames(CString& out, const char* first, const char* second);
    void MakeRandomName(CString& out, int nation, int sex);
    void MakeRandomParentName(CString& out, int nation, int sex);
    void MakeRandomTitle(CString& out, int index) const;

    // --- Abilities and derived values ---
    void GetAbilities(int out[4], int index) const;
    void GetEffectiveAbilities(int out[4], int index) const;
    int GetAttackPower(int index) const;
    int GetDefencePower(int index) const;
    int GetEvasion(int index) const;
    void GetMagicDefence(int out[4], int index) const;
    void RaiseAbilityMaximum(int index, int ability);

    // --- Hit and magic points ---
    int ComputeMaxHP(int index) const;
    int ComputeMaxMP(int index) const;
    int RecalcMaxHPMP(int index);
    void GetMaxHPMP(int out[2], int index) const;
    void GetHPMP(int out[2], int index) const;
    void SetHPMP(int index, int hp, int mp);
    int DamageHP(int index, int amount);
    int DamageMP(int index, int amount);

    // --- Age and personal values ---
    int AddYearOfAge(int index);
    int MakeYounger(int index);
    void ExtendLifespan(int index, int years);
    void GetBirthday(int& month, int& day, int index) const;
    void SetBirthday(int index, int month, int day);
    void SetSymbol(int index, int symbol);

    // The record of a slot.
    CharRecord& Record(int index) { return *Records[index]; }
    const CharRecord& Record(int index) const { return *Records[index]; }

    // --- Saved state: the records and the tail (RosterSavedTail) ---
    CharRecord* Records[kRosterSize];  // into the one record block

    // --- Run-time state, not saved ---
    int StolenItemCount;
    int32_t StolenItemUnreported[64];
    int HouseArrears;
    int HomeNewsShown;
    BlackJackState BlackJack;
    int PendingEvent;
    int PendingEventArgument;
    int LastProposalReason;

private:
    int FindNextUsable(int index, int after, bool magic) const;
    void AllocRecords();
    void NameFromLists(CString& out, int32_t counters[16], int nation, int sex);
    int RelationFlag(int index, const CharRecord& record) const;
    bool MatchesRequestFilter(int index, int mask) const;
    int SortInventoryFollowing(int index, int slot);
    void RefreshIfPlayerParty(int index);
    void GrowAbilities(int index, int rounds);
    void SetAptitudes(int index);
    void ClearNewRecord(int index);
    void SendPartyOnRoute(int index);
    void UpdateDungeonItemEffects();
    int GetRogueValue(int index) const;
    template <typename Test>
    int PickRandomWhere(int mask, Test test);
    int PickOutsiderFromRandomStart();
    void SellFromSlot(int town, int seller, int slot, bool backToStock, int shopKind);
    bool ImproveItem(int index, int slot, int kind);
    int UsableHouseSlots(int index) const;
    bool PutIntoHouse(ItemRecord* slots, int index, const ItemRecord& record, const char* fullText);
    bool TakeFromHouse(ItemRecord& slot, int index);
    bool LogStolenItem(const ItemRecord& record);
    void JoinCoupleInParty(int index, int partner);
    // The end of a won fight against a character's party: captives, bounty, loot.
    void SettleDefeatedParty(int code);
    // The defeated master hands its token over to the winner of a challenge.
    void OfferToken(int master, const ItemRecord& token);
    // The dark guild frees a member the guards took.
    void RunJailbreak();

    CharRecord* m_pRecordBlock;
};

// The special skill that belongs to a class (CharClass): the class's own
// number for magic, priest and thief, 0 for the warrior and any other value.
int GetSpecialSkillOfClass(int charClass);

// The one relation bit that decides a character's place towards the player.
inline int CCharRoster::RelationFlag(int index, const CharRecord& record) const
{
    if (index == PlayerIndex)
        return CharFilterPlayer;
    if (record.Id != -1 && IsUsed(PlayerIndex)
        && AreSameParty(PlayerIndex, TiesOf(*Records[PlayerIndex]), index, TiesOf(record)))
        return CharFilterPlayerParty;
    const int link = record.PartyLink;
    if (link == kPartyLeader)
        return CharFilterLeader;
    if (link >= 0 && link < kRosterSize)
        return CharFilterFollower;
    return CharFilterAlone;
}

inline bool CCharRoster::MatchesFilter(int index, int mask) const
{
    constexpr int kAnyRelation =
        CharFilterPlayer | CharFilterPlayerParty | CharFilterLeader | CharFilterFollower | CharFilterAlone;
    constexpr int kRequestGroups = CharFilterInRequest | CharFilterNoRequest | CharFilterClient | CharFilterNotClient;
    const CharRecord& record = *Records[index];
    const bool empty = record.Id == -1;
    if (empty != ((mask & CharFilterEmpty) != 0))
        return false;
    // An emptied slot is flagged dead and keeps the age it had: only a used
    // one is asked whether it is a child.
    if (((record.Flags & CharFlagDead) != 0) != ((mask & CharFilterDead) != 0))
        return false;
    if (!empty && (record.Age < 16) != ((mask & CharFilterChild) != 0))
        return false;
    if ((mask & CharFilterNotSpecial) && index < 4)
        return false;
    const int activity = record.Activity;
    if (activity == ActivityRetired)
        return false;
    if ((mask & CharFilterBusy) && activity == ActivityIdle)
        return false;
    if ((mask & CharFilterIdle) && activity != ActivityIdle)
        return false;
    if ((mask & kAnyRelation) != kAnyRelation && !(mask & RelationFlag(index, record)))
        return false;
    return !(mask & kRequestGroups) || MatchesRequestFilter(index, mask);
}
