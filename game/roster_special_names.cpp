// The special names: a new player character whose name (and in one case
// title) and birthday match a code is rewritten, mostly into a very strong
// adventurer.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <iterator>

#include "battle/battle.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/char_roster.h"
#include "game/game.h"
#include "game/item_enums.h"
#include "game/item_record.h"
#include "game/screen.h"
#include "game/world.h"

namespace {

// The house of the first code and the fairy's hold the same stored items.
constexpr int kStoredItems[] = {63,  127, 191, 255, 249, 256, 260, 186, 61,  267, 183, 271, 58, 123,
                                184, 188, 250, 251, 270, 36,  101, 229, 268, 262, 265, 264, 257, 2};
// Kept out of kStoredItems because the key is added once, before the loop that moves items through
// the bag into the storage.
constexpr int kHouseKey = 254;

// The comparison is exact, so case, punctuation and every trailing mark count: "G.PELTRUK!" and
// "G.PELTRUK!!" are two different codes.
bool Same(const char* field, const char* code) { return std::strcmp(field, code) == 0; }

// Every enhancement gets a, and the critical chance gets b. Id and name stay as they were, so
// SetItemName may run before or after this.
void SetSword(ItemRecord& item, int a, int b)
{
    item.Reach = 9;
    item.CriticalChance = b;
    item.AttackPower = 200;
    item.DefencePower = 100;
    std::fill(std::begin(item.Enhancement), std::end(item.Enhancement), a);
    std::fill(std::begin(item.AbilityBonus), std::end(item.AbilityBonus), 15);
    item.BattleWordE = 1;
    item.UseAction[0] = 37;
    // The end of the range is exclusive: entries 1 to 3 get 26, and entry 0 keeps the 37 set just
    // above.
    std::fill(item.UseAction + 1, item.UseAction + 4, 26);
}

// A shield differs from other armour only in its first enhancement, 50 instead of 20.
void SetArmour(ItemRecord& item, bool shield)
{
    item.Reach = 9;
    item.CriticalChance = 80;
    item.AttackPower = 100;
    item.DefencePower = 100;
    std::fill(std::begin(item.Enhancement), std::end(item.Enhancement), 20);
    // Has to follow the fill, which would otherwise put 20 back into the first entry.
    if (shield) item.Enhancement[0] = 50;
    std::fill(std::begin(item.AbilityBonus), std::end(item.AbilityBonus), 15);
}

// Clearing the whole field and copying at most its size less one byte leaves a zero at the end, so
// the name stays terminated. A longer name is cut, and no bytes of the old one remain behind a
// shorter one.
void SetItemName(ItemRecord& item, const char* name)
{
    std::memset(item.Name, 0, sizeof item.Name);
    std::strncpy(item.Name, name, sizeof item.Name - 1);
}

// Rewrites the item of the id that was just added (wherever sorting put it).
class SpecialCharacter {
public:
    // Holds a reference and an index and owns nothing, so it must not outlive the roster. Every
    // change goes straight into the roster's record.
    SpecialCharacter(CCharRoster& roster, int index) : m_roster(roster), m_index(index) {}

    CharRecord& Record() { return m_roster.Record(m_index); }

    // Adds in list order and ignores the result, so an item that can't be added is dropped without
    // notice. Put the important ids first if a list may outgrow the bag.
    void Add(std::initializer_list<int> ids)
    {
        for (int id : ids) m_roster.AddItemById(m_index, id, 0);
    }

    // Adds the item and rewrites it; nothing when it could not be added.
    template <typename Change>
    void AddAndChange(int id, Change change)
    {
        const int slot = m_roster.AddItemById(m_index, id, 0);
        // The reported slot is used only when it is in range and really holds the id. Otherwise
        // the bag is searched from its end for the id.
        const int found = slot >= 0 && slot < kCarriedSlots && Record().Items[slot].Id == id ? slot : FindLast(id);
        if (found < 0) return;
        ItemRecord item;
        // The change works on a local copy, and the bag sees it only through SetItemAt. The
        // callback runs before this method returns, so callers may capture their locals by
        // reference.
        m_roster.GetItemAt(item, m_index, found);
        change(item);
        m_roster.SetItemAt(m_index, found, item);
    }

    void Gold(long long amount)
    {
        // Clamped while still a long long, before the cast to int. A request of 2147483647
        // therefore simply fills the purse to kMaxGold.
        m_roster.SetGold(m_index, static_cast<int>(std::clamp<long long>(amount, 0, CCharRoster::kMaxGold)));
    }

    // A birthday kept to a real date.
    void Birthday(int month, int day)
    {
        // The month comes first because it indexes the table of month lengths. (99, 99) becomes
        // the last day of month 12, and (0, 0) becomes day 1 of month 1.
        month = std::clamp(month, 1, 12);
        m_roster.SetBirthday(m_index, month, std::clamp(day, 1, static_cast<int>(CWorld::DaysPerMonth[month - 1])));
    }

    // The parents exist as names only: both index links are set to -1, so they point at no
    // character in the roster.
    void Parents(const char* father, const char* mother)
    {
        m_roster.SetFatherName(m_index, father);
        m_roster.SetMotherName(m_index, mother);
        Record().Father = -1;
        Record().Mother = -1;
    }

    // The four values passed should add up to 200, as 50, 50, 50, 50 and 100, 0, 100, 0 do. The
    // weighted draws for starting spell media depend on that sum.
    void Alignment(int order, int chaos, int good, int evil)
    {
        int32_t* values = Record().Alignment;
        values[AlignOrder] = order;
        values[AlignChaos] = chaos;
        values[AlignGood] = good;
        values[AlignEvil] = evil;
    }

    void Classes(int first, int second)
    {
        Record().FirstClass = first;
        Record().SecondClass = second;
    }

    // Brings each ability and its limit up to the character's own maximum, which stays as it was
    // rolled. SetAbilities, by contrast, overwrites the maximum too.
    void FullBody()
    {
        for (int a = 0; a < 4; ++a) {
            Record().Ability[a] = Record().AbilityMaximum[a];
            Record().AbilityLimit[a] = Record().AbilityMaximum[a];
        }
        FillHPMP();
    }

    void SetAbilities(int value)
    {
        for (int a = 0; a < 4; ++a) {
            Record().Ability[a] = value;
            Record().AbilityMaximum[a] = value;
            Record().AbilityLimit[a] = value;
        }
        FillHPMP();
    }

    // The maxima are recalculated first, then copied into the current values. The other way round,
    // the character would be filled to its old maxima. Call it after changing abilities.
    void FillHPMP()
    {
        m_roster.RecalcMaxHPMP(m_index);
        m_roster.SetHPMP(m_index, Record().MaxHP, Record().MaxMP);
    }

    // A house in the town, its key, then every stored item put in through
    // the bag (the first carried item goes into the storage before each).
    void HouseWithTreasure(int town)
    {
        m_roster.BuyHouse(town, m_index, 2);
        Add({kHouseKey});
        // Storing slot 0 before each addition keeps the bag from filling up over the 28 ids. Item
        // 63 is added, then stored before 127 comes in, and so on. The last id, 2, has no store
        // after it and stays in the bag, where the callers pick it up from slot 0. They empty the
        // bag beforehand so that no older item gets in the way.
        for (int id : kStoredItems) {
            m_roster.StoreItem(m_index, 0);
            Add({id});
        }
    }

    // Passes belong to the world and not to the character, so this changes the running game for
    // every nation at once.
    void Passes()
    {
        CWorld& world = *GetGame()->m_pWorld;
        for (int nation = 0; nation < kNationCount; ++nation) world.SetPass(nation, 1);
    }

    void Equip() { m_roster.AutoEquip(m_index); }
    void EmptyBag() { m_roster.ClearInventory(m_index); }

private:
    // Searches downwards, so with several equal items the one in the highest slot is returned; -1
    // when the bag has none.
    int FindLast(int id)
    {
        for (int slot = kCarriedSlots - 1; slot >= 0; --slot) {
            if (Record().Items[slot].Id == id) return slot;
        }
        return -1;
    }

    CCharRoster& m_roster;
    int m_index;
};

}  // namespace

// Tries the codes one after another. A matching name with the wrong birthday returns at once and
// leaves the character untouched. Otherwise the branch writes name, title and body, then fills the
// bag, and equips last where it equips at all, because AutoEquip can only choose from what is
// already carried.
void CCharRoster::ApplySpecialName(int index)
{
    if (index < 0 || index >= kRosterSize || !IsUsed(index)) return;
    CGame& game = *GetGame();
    SpecialCharacter c(*this, index);
    CharRecord& r = Record(index);
    // Points into the record itself, so its text changes as soon as SetName runs. Each branch must
    // finish its comparisons before renaming.
    const char* name = r.Name;
    // Reads the live record, so it has to be asked before Birthday overwrites the date.
    auto born = [&](int month, int day) { return r.BirthMonth == month && r.BirthDay == day; };

    if (Same(name, "B.TUSSEN@@@") || Same(name, "Morvel@@@") || Same(name, "FoeScanner@@@")) {
        if (!born(8, 24)) return;
        // All three names share this rewrite, but only this one also gets the house, the storage
        // and the kettle.
        const bool house = Same(name, "Morvel@@@");
        Screen().SetGameSpeed(0);
        // The battle settings are touched only when a battle object exists; the game speed above
        // is set in either case.
        if (game.m_pBattle) {
            game.m_pBattle->SetDialogueSpeed(10);
            game.m_pBattle->SetInputTime(10);
        }
        SetTitle(index, "RUB-Mixon's@");
        r.Lifespan = 99;
        c.Birthday(99, 99);
        r.Age = 0;
        c.Classes(ClassMagic, ClassWarrior);
        c.Gold(90000000);
        c.FullBody();
        c.EmptyBag();
        if (house) {
            // The house is bought in the town where the character is now, unlike the later code
            // that names a fixed town.
            c.HouseWithTreasure(r.CurrentTown);
            // The last item added, the first in the bag, becomes the kettle.
            ItemRecord item;
            GetItemAt(item, index, 0);
            // An Id of -1 marks an empty slot, in which case there is nothing to turn into the
            // kettle.
            if (item.Id != -1) {
                SetItemName(item, "PobanKettle!!");
                SetSword(item, 40, 80);
                SetItemAt(index, 0, item);
            }
        }
        // These follow the kettle because it was found by position: in a sorted bag, further items
        // could take over slot 0.
        c.Add({261, 263, 37, 100, 164, 165, 228, 266, 258, 236, 252, 30, 31, 94});
        c.Equip();
        c.Passes();
        return;
    }
    // The only code that also tests the title, which must be compared before SetTitle replaces it.
    if (Same(name, "K.TOLI") && Same(r.Title, "GAFFER")) {
        if (!born(12, 14)) return;
        // A hex escape takes in every hex digit that follows it. The T ends this one, but text
        // starting with a digit or A to F would need a separate string literal.
        SetName(index, "\x81\xf5TORVEN\x81\xf5");
        SetTitle(index, "OUR FAIRWEED");
        c.Parents("\x95\x73\x96\xbe", "\x95\x73\x96\xbe");
        c.Alignment(50, 50, 50, 50);
        c.Gold(1000000);
        r.Age = 16;
        r.Lifespan = 1000;
        r.Symbol = 29;
        c.SetAbilities(100);
        r.FirstClass = ClassMagic;
        r.Sex = 1;
        r.SecondClass = ClassWarrior;
        r.Nation = 0;
        r.HomeTown = 9;
        r.CurrentTown = 9;
        c.EmptyBag();
        c.Add({37, 164, 165, 63, 127, 191, 255, 261, 262, 263});
        c.Equip();
        return;
    }
    if (Same(name, "G.PELTRUK!") || Same(name, "G.PELTRUK!!")) {
        if (!born(11, 30)) return;
        // Remembered before SetName, because name points into the record and would no longer hold
        // the code.
        const bool wolf = Same(name, "G.PELTRUK!!");
        SetName(index, "葛雷沛圖克");
        c.Parents("巴爾德", "希爾妲");
        if (!wolf) {
            c.Gold(90000000);
            SetTitle(index, "銀影的");
            return;
        }
        SetTitle(index, "銀狼的");
        c.Gold(1000000);
        const struct {
            int id;
            const char* name;
        } named[] = {{39, "從後方來的閃電"}, {430, "小妖精"}, {431, "火精靈"}, {432, "水精靈"}, {433, "土精靈"}};
        // Only the names change here; the items keep their catalog values. The bag was not emptied
        // in this branch, so these come on top of what is already carried.
        for (const auto& n : named) c.AddAndChange(n.id, [&](ItemRecord& item) { SetItemName(item, n.name); });
        c.Add({325, 353, 381, 409, 419});
        return;
    }
    if (Same(name, "D.MOSTEVAN!")) {
        // Sex 0 is part of this code, so a character of the other sex with the right birthday is
        // left unchanged.
        if (r.Sex != 0 || !born(12, 15)) return;
        r.Age = 25;
        r.Lifespan = 99;
        c.Classes(ClassWarrior, ClassThief);
        c.SetAbilities(100);
        c.Gold(90000000);
        c.EmptyBag();
        c.Add({327, 323, 316, 321, 430, 261, 263, 37, 164, 165, 38, 256});
        c.Passes();
        SetFlags(index, CharFlagDarkGuild);
        c.Equip();
        return;
    }
    if (Same(name, "W.BRANTOL!")) {
        if (!born(6, 26)) return;
        SetTitle(index, "懶鬼");
        c.Gold(10000);
        // Classes, age and birthday stay as the player chose them; only abilities, HP and MP are
        // raised to the maximum.
        c.FullBody();
        c.EmptyBag();
        c.Add({37, 96, 100, 101, 164, 165, 228, 257, 258, 261, 262, 263, 269, 270, 271});
        c.Equip();
        return;
    }
    if (Same(name, "P.ZIRKLE!")) {
        if (!born(12, 31)) return;
        SetName(index, "派琪茲可兒");
        SetTitle(index, "長髮的");
        r.Age = 15;
        r.Lifespan = 65536;
        c.Classes(ClassThief, ClassPriest);
        c.Parents("帕德拉克", "亞塔格亞");
        c.Gold(200000);
        c.FullBody();
        c.EmptyBag();
        c.Add({59, 395, 311, 109, 250, 426, 167, 430, 271, 412, 356, 37});
        c.Equip();
        return;
    }
    if (Same(name, "Q.WERNK!")) {
        if (!born(5, 13)) return;
        SetTitle(index, "虛假的");
        r.Age = 22;
        r.Lifespan = 256;
        c.Classes(ClassWarrior, ClassMagic);
        c.Parents("無", "無");
        c.Gold(90000001);
        c.FullBody();
        c.EmptyBag();
        c.Add({249, 427, 414, 418, 323, 426, 430, 356, 36, 37, 167, 165, 230});
        c.Equip();
        return;
    }
    if (Same(name, "R.BEETSA!") || Same(name, "MUKKA!")) {
        if (!born(7, 22)) return;
        SetName(index, "莉雅畢莎");
        SetTitle(index, "褐眼惡魔");
        r.Age = 0;
        r.Lifespan = 99;
        c.Birthday(7, 22);
        c.Classes(ClassMagic, ClassWarrior);
        r.Feature = 5;
        r.Nation = 4;
        r.HomeTown = 16;
        c.Parents("卡魯雷基", "亞克亞諾多");
        c.Alignment(100, 0, 100, 0);
        c.Gold(77927777);
        c.SetAbilities(100);
        c.EmptyBag();
        // Town 10 is fixed, wherever the character stands and whatever its home town is.
        c.HouseWithTreasure(10);
        // Name 0 is for the item left over from the storage loop, and names 1 to 14 go to the ids
        // below in the same order. Changing one list means changing the other.
        static const char* const kNames[15] = {
            "莉雅的魔杖", "莉雅的小盾", "莉雅的帽子", "莉雅的長袍", "莉雅的鞋子",
            "可以逃走嗎？", "燃燒吧，小鳥", "不要死", "啊，觀音大人.", "喂!給我一點體力吧.",
            "莉雅的護符", "莉雅的戒指", "啊！有敵人.", "太棒了，有寶物.", "看穿陷阱"};
        // The last stored item stays in the bag and becomes the first of her own.
        ItemRecord first;
        GetItemAt(first, index, 0);
        if (first.Id != -1) {
            SetSword(first, 50, 99);
            SetItemName(first, kNames[0]);
            SetItemAt(index, 0, first);
        }
        const int ids[14] = {266, 252, 258, 236, 37, 100, 165, 164, 228, 263, 261, 30, 31, 94};
        // For n = 0, item 266 becomes the shield with kNames[1]; n = 1 and 2 get plain armour
        // values. From n = 3, item 236 with kNames[4], only the name changes.
        for (int n = 0; n < 14; ++n) {
            c.AddAndChange(ids[n], [&](ItemRecord& item) {
                if (n == 0) SetArmour(item, true);
                if (n == 1 || n == 2) SetArmour(item, false);
                SetItemName(item, kNames[n + 1]);
            });
        }
        c.Equip();
        c.Passes();
        return;
    }
    if (Same(name, "鐵鍋")) {
        if (!born(12, 17)) return;
        SetTitle(index, "真帥");
        r.Age = 22;
        r.Lifespan = 72;
        r.Sex = 0;
        c.Classes(ClassWarrior, ClassWarrior);
        r.Feature = 5;
        r.HomeTown = 8;
        c.Parents("父親", "母親");
        c.Alignment(100, 0, 100, 0);
        c.Gold(2147483647LL);
        c.SetAbilities(100);
        c.EmptyBag();
        // No storage loop runs in this branch, so item 2 is added here directly and found by its
        // id instead of by slot 0.
        c.AddAndChange(2, [](ItemRecord& item) {
            SetItemName(item, "伊卡斯劍");
            SetSword(item, 50, 99);
        });
        c.AddAndChange(266, [](ItemRecord& item) {
            SetItemName(item, "伊卡斯盾");
            SetArmour(item, true);
        });
        c.AddAndChange(252, [](ItemRecord& item) {
            SetItemName(item, "伊卡斯盔");
            SetArmour(item, false);
        });
        c.AddAndChange(258, [](ItemRecord& item) {
            SetItemName(item, "伊卡斯鎧");
            SetArmour(item, false);
        });
        c.AddAndChange(236, [](ItemRecord& item) { SetItemName(item, "伊卡斯鞋"); });
        c.Add({165, 164, 261, 262, 263, 30, 31, 94, 342});
        c.Equip();
        return;
    }
    if (Same(name, "Bromidex!!")) {
        if (!born(8, 10)) return;
        SetName(index, "水源");
        SetTitle(index, "暢通啦");
        r.Age = 0;
        r.Lifespan = 99;
        // Clamped to the first day of the first month.
        c.Birthday(0, 0);
        c.Classes(ClassWarrior, ClassMagic);
        c.Parents("電氣", "水");
        c.SetAbilities(999);
        c.Gold(9999999);
        c.EmptyBag();
        c.Add({404, 405, 406, 430});
        c.Equip();
        return;
    }
    // Just name, title and gold: class, abilities and bag remain those of an ordinary new
    // character.
    if (Same(name, "@pirudasho@")) {
        if (!born(1, 1)) return;
        SetName(index, "金田金造");
        SetTitle(index, "成金的");
        c.Gold(999999);
        return;
    }
    if (Same(name, "@kotebumu@")) {
        if (!born(1, 1)) return;
        SetName(index, "早句士音");
        SetTitle(index, "最後的一葉");
        r.Age = 16;
        r.Lifespan = 17;
        c.Gold(500);
        // The day after today, so that the lifespan is reached tomorrow.
        const CWorld& world = *game.m_pWorld;
        // Clamped because the month indexes the table of month lengths below.
        int month = std::clamp(world.GetMonth(), 1, 12);
        int day = world.GetDay() + 1;
        // Past the end of the month the date rolls over: the last day of month 12 gives day 1 and
        // 12 % 12 + 1 = 1.
        if (day > CWorld::DaysPerMonth[month - 1]) {
            day = 1;
            month = month % 12 + 1;
        }
        c.Birthday(month, day);
    }
}
