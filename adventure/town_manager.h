// The town manager: the 17 towns of the world (towns 0-15 of the four nations
// joined by roads, town 16 the fairy land), their records and the saved town
// block, their daily and monthly life, the news and rumours the townsfolk
// tell, the visits of the fairy kingdom and the bard, and the festivals.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/item_record.h"
#include "platform/cstring.h"

namespace platform {
class CFile;
}
class CDibSurface;
class RepaintTarget;

// One road out of a town: where it leads, the days it takes and the fare.
struct Route {
    int32_t Destination;  // -1 none
    int32_t Days;
    int32_t Price;
};

enum Nation : int {
    NationOfOrder = 0,
    NationOfChaos = 1,
    NationOfGood = 2,
    NationOfEvil = 3,
    NationOfFairies = 4,  // town 16 only
};

// The places of a town the party can be in.
enum FacilityKind : int {
    FACILITY_NONE = 0,  // the street
    FACILITY_INN = 1,
    FACILITY_WEAPON_SHOP = 2,
    FACILITY_ITEM_SHOP = 3,
    FACILITY_TEMPLE = 4,
    FACILITY_TRAINING_HALL = 5,
    FACILITY_INFORMATION_BROKER = 6,
    FACILITY_HOUSE = 7,
    FACILITY_CASTLE_PRISON = 9,
};

constexpr int kTownTotal = 17;
constexpr int kFairyTown = 16;
constexpr int kNewsSlots = 50;
constexpr int kNewsTextSize = 256;

// A shop's lists of item ids (-1 empty), as handed out whole.
struct ShopBlock {
    int32_t Present;  // 1 or -1
    uint8_t Reserved[44];
    int32_t Stock[256];  // the regular stock
    int32_t Extra[256];  // items added one at a time
};

static_assert(sizeof(ShopBlock) == 2096, "ShopBlock is part of a file format");
static_assert(offsetof(ShopBlock, Stock) == 48);
static_assert(offsetof(ShopBlock, Extra) == 1072);

// A town's street map: four district anchors, the building density and
// 30 x 30 tile codes.
struct TownPlan {
    uint8_t Anchors[4][2];  // x, y
    int32_t Density;
    uint16_t Tiles[900];
};

static_assert(sizeof(TownPlan) == 1812, "TownPlan is part of a file format");

struct FacilityFlagBlock {
    int32_t Present;  // 1 or -1
    uint8_t Reserved[36];
};

struct HouseFlagBlock {
    int32_t Present;
    int32_t Values[16];  // -1
};

// One town, as saved.
struct TownRecord {
    int32_t Index;
    int32_t Nation;      // Nation
    int32_t SizeClass;   // caps each influence value
    int32_t Influence[4];
    int32_t Castle;
    int32_t Reserved;
    int32_t Population;
    int32_t PriceRate;   // percent
    int32_t HeroMark;    // 1 once the hero points reached +100 or -100
    int32_t HeroPoints;  // -100..100
    int32_t WantedDays;
    int32_t WantedState;  // 1 while the party is wanted here, -1 not
    int32_t StreetPresent;
    uint8_t StreetReserved[1024];
    int32_t InnPresent;
    uint8_t InnReserved[1060];
    ShopBlock WeaponShop;
    ShopBlock ItemShop;
    ShopBlock Temple;
    FacilityFlagBlock TrainingHall;
    FacilityFlagBlock InformationBroker;
    HouseFlagBlock House;
    char Texts[16][256];
    int32_t DungeonSlots[8];  // -1 empty
    TownPlan Plan;
};

static_assert(sizeof(TownRecord) == 14528, "TownRecord is part of a file format");
static_assert(offsetof(TownRecord, Influence) == 12);
static_assert(offsetof(TownRecord, Castle) == 28);
static_assert(offsetof(TownRecord, Population) == 36);
static_assert(offsetof(TownRecord, PriceRate) == 40);
static_assert(offsetof(TownRecord, HeroMark) == 44);
static_assert(offsetof(TownRecord, HeroPoints) == 48);
static_assert(offsetof(TownRecord, WantedDays) == 52);
static_assert(offsetof(TownRecord, WantedState) == 56);
static_assert(offsetof(TownRecord, StreetPresent) == 60);
static_assert(offsetof(TownRecord, InnPresent) == 1088);
static_assert(offsetof(TownRecord, WeaponShop) == 2152);
static_assert(offsetof(TownRecord, ItemShop) == 4248);
static_assert(offsetof(TownRecord, Temple) == 6344);
static_assert(offsetof(TownRecord, TrainingHall) == 8440);
static_assert(offsetof(TownRecord, InformationBroker) == 8480);
static_assert(offsetof(TownRecord, House) == 8520);
static_assert(offsetof(TownRecord, Texts) == 8588);
static_assert(offsetof(TownRecord, DungeonSlots) == 12684);
static_assert(offsetof(TownRecord, Plan) == 12716);

// One item of the townsfolk's news.
struct NewsItem {
    int Chance;    // percent per occasion; -1 a free slot
    int Month;     // the date it starts
    int Day;
    int Duration;  // days
    int Town;      // the town it is about, where it is not told
    CString Text;  // shorter than 256 bytes
};

// The name of a town 0-16.
void GetTownName(CString& out, int town);

// Sorts a shop list by price, then groups it by the shops' category order;
// entries of other categories are dropped.
void SortShopList(int32_t* list, int count);
// Sorts 256 ids ascending (the empty -1 entries first).
void SortIntList(int32_t list[256]);

class CTownManager {
public:
    CTownManager();
    virtual ~CTownManager();
    CTownManager(const CTownManager&) = delete;
    CTownManager& operator=(const CTownManager&) = delete;

    // --- The town block of the saved game ---
    static constexpr int kSaveSize = 261344;
    int Save(platform::CFile& file) const;
    int Load(platform::CFile& file);
    // Takes the block from its whole saved bytes (GetSaveSize of them), as
    // Load does after reading them; 1, or 0 when it refuses them.
    int LoadBlock(const char* block);
    int GetSaveSize() const { return kSaveSize; }

    // --- Queries (towns 0-16) ---
    int GetTownNation(int town) const;
    int HasCastle(int town) const;
    // The first town with a castle of the nation; -1 none.
    int FindCastleTown(int nation) const;
    int GetPopulation(int town) const;
    // The four nations' influence, each divided by 10.
    void GetInfluence(int out[4], int town) const;
    static void GetPlaceCaption(CString& out, int place);
    bool HasFacility(int town, int kind) const;
    int GetWantedState(int town) const;
    void CopyWeaponShop(ShopBlock& out, int town) const;
    void CopyItemShop(ShopBlock& out, int town) const;
    void CopyTempleShop(ShopBlock& out, int town) const;
    static Route GetRoute(int town, int slot);
    static Route GetFairyRoute();
    // One of the first four roads out of the town; {-1, 0, 0} when it has none.
    Route PickRandomRoute(int town);
    // A town of the nation weighted by size; -1 when it owns none.
    int PickTownOfNation(int nation);
    // The town's eight dungeon slots (-1 empty).
    void GetTownDungeons(int out[8], int town);
    // A dungeon near the town for a request or an errand; -1 none.
    int PickTownDungeon(int town);
    int GetFairyKingdomTown() const { return FairyKingdomTown; }
    bool HasDarkGuild(int town) const;
    bool HasDarkGuildHere() const;
    // The nation of the player's current town; -1 without a player.
    int GetPlayerTownNation() const;

    // --- World creation and facilities ---
    // The two slider positions 0-6 of the world creation (3 is the middle).
    void SetupTowns(int orderPosition, int goodPosition);
    // The party enters a facility (kind) or steps back into the street (0).
    void SetCurrentFacility(int kind);

    // --- Influence and ownership ---
    void DriftInfluence();
    int GetLeadingNation(int town) const;
    int GetMaxInfluence(int town) const;
    void AddOwnerInfluence(int town, int amount);
    void ClampInfluence();
    void DamageAllTowns();
    void DamageTownHeavily(int town);
    void DamageTownLightly(int town);

    // --- Population and prices ---
    void UpdatePopulation(int town);
    void UpdatePriceRate(int town);
    int GetItemPrice(int town, ItemRecord record) const;
    int GetItemPriceById(int town, int id) const;

    // --- Shop stock ---
    void RebuildShopStock(int town);
    static void SortShopLists(ShopBlock& shop);
    // Shop kind 2 weapon shop, 3 item shop, 4 temple.
    bool AddShopItem(int town, int shopKind, int id);
    void RemoveShopItem(int town, int shopKind, int id);
    int FindTownSellingItem(int id) const;
    bool IsItemInTownShops(int town, int id) const;
    // The shop kind (2-4, -1 none) and entry of the first shop holding the id.
    int FindShopOfItem(int id, int& entry) const;
    // The first item of the category in the town's shops; -1 none.
    int FindShopItemOfCategory(int town, int category) const;

    // --- Hero points and wanted notices ---
    // 100 or -100 when the town's hero mark was reached now, else 0.
    int AddHeroPoints(int town, int points);
    // The player's party's wanted state (1 wanted, -1 not) in the town.
    void SetWanted(int town, int state, int days);
    void CountDownWanted(int town);
    int GetWantedDays(int town) const;

    // --- Dungeons near towns ---
    void DistributeDungeons();
    void UpdateSpecialDungeons();

    // --- Daily, weekly, monthly ---
    void OnDayPassed();
    void RunWeeklyHouseEvents();
    void OnMonthPassed();
    // Entering town, tournament or arena mode.
    void RefreshAllTowns();

    // --- News, rumours, visitors and festivals ---
    void AddNews(NewsItem item);
    int FindFreeNewsSlot() const;
    void ExpireNews(int month, int day);
    // always: 1 tells at least a rumour.
    void TellRumour(int always);
    void UpdateFairyKingdom();
    void SetFairyReturnTown(int town) { FairyReturnTown = town; }
    int GetFairyReturnTown() const { return FairyReturnTown; }
    void UpdateBard();
    int GetBardTown() const { return BardTown; }
    void SetBardTown(int town) { BardTown = town; }
    // 1 when the day's event must stop a multi-day action.
    int CheckFestivals(int year, int month, int day);
    bool FindOrbSeeker(int town, int orb);
    void StartOrbEvent(int town, int slot);
    // The town ambience of one game step; period 1-11 scales its chances.
    void TickTownAmbience(int period);
    void PlayTownAmbience();

    // --- Festivals ---
    void RunLottery();
    void SetLotteryFirstNumber(int number) { LotteryFirstNumber = number; }
    int GetLotteryFirstNumber() const { return LotteryFirstNumber; }
    void SetLotteryTicketCount(int count) { LotteryTicketCount = count; }
    int OpenTournament();
    void StepTournament();
    int OnTournamentBout();
    int DeliverAuctionInvitation();
    int OpenArena();
    void StepArena();
    int OnArenaFight();

    // --- The town plans and their districts ---
    // For towns 0-15: the population, then the plan read and grown again
    // (the plan file is read once and kept).
    void RebuildTownPlans();
    // Reads the town's plan from the plan file and grows its districts.
    void LoadTownPlan(int town);
    // The same from the plan file already read (null when it could not be).
    void LoadTownPlan(int town, const void* planFile);
    // Each nation's percent of the town's influence.
    void GetInfluenceShares(int out[4], int town) const;
    // Each nation's rank 0-3; district anchor r belongs to the nation of rank r.
    void RankNations(int out[4], int town) const;
    void GrowDistricts(int town);
    void SetDistrictHouseKind(int district, int kind, int value);
    void PlaceHouse(int town, int district, int kind, int x, int y);
    // Every special lot becomes one of its group's 32 buildings.
    void VaryPlanTiles(int town);

    // --- The town picture ---
    void ShowTownView(int dissolve);
    void HideTownView();
    // Composes the town picture again (nothing while the view is off).
    void RedrawTownView(int repaint);
    // Forgets the cached picture of the current town.
    void DropTownPicture();
    // Draws the plan into the picture window's surface.
    void DrawTownMap(int town);
    void FreeTownImages();
    void DrawFacilityPicture(int town, int kind, int repaint);

    TownRecord& Town(int town) { return *Records[town]; }
    const TownRecord& Town(int town) const { return *Records[town]; }

    // --- State ---
    TownRecord* Records[kTownTotal];  // into the one record block
    int CurrentFacility;              // FacilityKind
    int FairyKingdomTown;             // -1 none
    int BardTown;                     // -1 none
    int TownViewOn;
    int FairyReturnTown;              // -1 none
    int32_t TownDungeonTable[kTownTotal][8];
    int32_t NewsChance[kNewsSlots];
    int32_t NewsMonth[kNewsSlots];
    int32_t NewsDay[kNewsSlots];
    int32_t NewsDuration[kNewsSlots];
    int32_t NewsTown[kNewsSlots];
    char NewsText[kNewsSlots][kNewsTextSize];
    int NewsCount;
    int LotteryFirstNumber;
    int LotteryTicketCount;
    int FestivalOpponents[5];
    int FestivalRound;
    int EventToday;
    // Set while a posted town event has not run yet.
    int EventPending;
    int Districts[4][6];  // per nation: total houses, houses of kind 0-4
    // The picture window and its surface, renewed at each redraw.
    RepaintTarget* PictureWindow = nullptr;
    CDibSurface* PictureSurface = nullptr;
    // The composed town picture (624 x 336), kept until dropped.
    CDibSurface* TownPicture = nullptr;
    // Per nation: ground sheets 1 and 2, house sheets of kinds 0-4, the
    // building sheet; and the four special sheets. Loaded on first use while
    // composing, freed after.
    void* NationImages[4][8] = {};
    void* SpecialImages[4] = {};
    // The plan file kept by RebuildTownPlans, which grows the plans again
    // every month. Null while it could not be read.
    void* PlanFile = nullptr;
    // The plan file's failure is reported once.
    bool PlanFileReported = false;
    // A town's empty lots in the spiral's order around each of its four
    // anchors, kept with the plan they were found on: the plan file gives
    // the same plan every month, so the walk is made again only when the
    // plan differs.
    struct DistrictLots {
        bool Walked = false;
        uint8_t Anchors[4][2];
        uint16_t Tiles[900];
        int Count[4];
        uint16_t Cells[4][900];
    };
    std::vector<DistrictLots> KeptDistrictLots;  // by town 0-15
    int OrbItem;
    int OrbSlot;
    int OrbSeeker;

private:
    void AnnexTowns(int orderPosition, int goodPosition);
    void ClearTownRecord(int town);
    void PlaceInRandomTown(int slot, int dungeon, bool present);
    void PlaceInCastleTown(int slot, int dungeon, int nation, bool present);
    void OfferDarkGuild(int town);
    bool CheckOrbs(int town);
    // The town's kept empty lots, walked again when its plan differs.
    const DistrictLots& FindDistrictLots(int town);

    TownRecord* m_pRecordBlock;
};

