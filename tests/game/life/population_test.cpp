// A new world's people, the population upkeep, removal and the purge of the
// dead, birthdays, births, the change of the player and the rescue.
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>

#include "adventure/scenario_manager.h"
#include "game/char_enums.h"
#include "game/char_record.h"
#include "game/item_enums.h"
#include "game/item_record.h"
#include "platform/codepage.h"
#include "tests/game/life/counter_script.h"
#include "tests/game/life/life_test.h"
#include "tests/game/scenario_manager_double.h"
#include "tests/support/call_log.h"

using testing_support::CallLog;
using testing_support::Scenarios;
using testing_support::Counter;

namespace {

// A fixed-size text field holds zero-terminated code page 950 that converts
// and converts back unchanged.
bool IsCp950Text(const char* field, size_t size)
{
    // strnlen never reads past the field; a result equal to its size means that no terminator was
    // found, so the text fails.
    const size_t length = strnlen(field, size);
    if (length == size)
        return false;
    const std::string text(field, length);
    const std::string utf8 = platform::Cp950ToUtf8(text);
    // The three bytes are U+FFFD in UTF-8, which stands for something that couldn't be converted.
    // The way back has to give the same bytes too, which catches a character changed on the way.
    return utf8.find("\xEF\xBF\xBD") == std::string::npos && platform::Utf8ToCp950(utf8) == text;
}

bool Logged(const std::string& call)
{
    for (const std::string& entry : CallLog()) {
        if (entry == call)
            return true;
    }
    return false;
}

// Symbol offset by class. The full symbol adds nation x 8 and sex x 4: class 1, nation 2 and sex 1
// give 2 + 16 + 4 = 22, so the sums 0-31 are distinct.
const int kSymbolBase[4] = {0, 2, 3, 1};

}  // namespace

TEST_F(LifeTest, NewWorldHoldsTheFourFixedCharactersAndItsAdventurers)
{
    // The new world fills slots 0-245 and leaves 246-255 free, which is where children are born in
    // the tests below.
    EXPECT_EQ(roster.CountCharacters(), 246);
    for (int i = 0; i < 246; ++i)
        EXPECT_TRUE(roster.IsUsed(i)) << i;
    EXPECT_FALSE(roster.IsUsed(246));

    const CharRecord& god = roster.Record(SlotGod);
    EXPECT_STREQ(god.Name, "不死者");
    EXPECT_STREQ(god.Title, "神的");
    EXPECT_EQ(god.Age, 90);
    EXPECT_EQ(god.Activity, ActivityGod);
    EXPECT_EQ(god.FirstClass, ClassMagic);
    EXPECT_EQ(god.SecondClass, ClassPriest);
    EXPECT_EQ(god.Symbol, 2);
    // Each master holds the same class twice and carries his token; the upkeep test uses 261 to
    // keep the martial master's slot empty.
    const struct {
        int slot;
        const char* title;
        int nation;
        int cls;
        int abilities[3];
        int token;
    } masters[] = {{1, "武術高手", 2, ClassWarrior, {90, 70, 85}, 261},
                   {2, "魔術高手", 1, ClassMagic, {70, 90, 80}, 262},
                   {3, "忍術高手", 3, ClassThief, {80, 70, 90}, 263}};
    for (const auto& m : masters) {
        const CharRecord& c = roster.Record(m.slot);
        EXPECT_STREQ(c.Title, m.title);
        EXPECT_EQ(c.Activity, ActivityMaster);
        EXPECT_EQ(c.Lodging, LodgingTown);
        EXPECT_EQ(c.Nation, m.nation);
        EXPECT_EQ(c.FirstClass, m.cls);
        EXPECT_EQ(c.SecondClass, m.cls);
        EXPECT_GE(c.Age, 30);
        EXPECT_LE(c.Age, 45);
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(c.Ability[k], m.abilities[k]);
        EXPECT_TRUE(roster.HasItem(m.slot, m.token, 1)) << m.slot;
    }

    for (int i = 4; i < 246; ++i) {
        const CharRecord& c = roster.Record(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(c.Id, i);
        EXPECT_EQ(c.Flags, CharFlagAlive);
        EXPECT_TRUE(IsCp950Text(c.Name, sizeof c.Name));
        EXPECT_TRUE(IsCp950Text(c.Title, sizeof c.Title));
        EXPECT_GT(strlen(c.Name), 0u);
        EXPECT_GT(strlen(c.Title), 0u);
        EXPECT_EQ(c.Alignment[AlignOrder] + c.Alignment[AlignChaos], 100);
        EXPECT_EQ(c.Alignment[AlignGood] + c.Alignment[AlignEvil], 100);
        EXPECT_GE(c.Age, 16);
        EXPECT_GT(c.Lifespan, c.Age);
        // The cap is 100, but the very old still need time left: at age 97 it's 97 + 5 = 102.
        // Together with the line above, nobody is created at the end of his days.
        EXPECT_LE(c.Lifespan, c.Age > 95 ? c.Age + 5 : 100);
        ASSERT_GE(c.Nation, 0);
        ASSERT_LE(c.Nation, 3);
        EXPECT_EQ(test.towns.GetTownNation(c.HomeTown), c.Nation);
        EXPECT_EQ(c.CurrentTown, c.HomeTown);
        // Whole-number halving: at age 35 the standing in the home town is at least 17.
        EXPECT_GE(c.TownStanding[c.HomeTown], c.Age / 2);
        EXPECT_EQ(c.TownStanding[16], 0);
        EXPECT_LE(c.FirstClass, ClassThief);
        EXPECT_LE(c.SecondClass, ClassThief);
        EXPECT_EQ(c.Symbol, kSymbolBase[c.FirstClass] + c.Nation * 8 + c.Sex * 4);
        for (int k = 0; k < 3; ++k) {
            EXPECT_LE(c.Ability[k], 90);
            // The limit starts level with the ability itself, at or below the maximum of 90;
            // charisma's maximum is 100.
            EXPECT_EQ(c.AbilityLimit[k], c.Ability[k]);
            EXPECT_EQ(c.AbilityMaximum[k], 90);
        }
        EXPECT_GE(c.Ability[AbilityCharisma], 10);
        EXPECT_LE(c.Ability[AbilityCharisma], 90);
        EXPECT_GE(c.AbilityAptitude[AbilityCharisma], 40);
        EXPECT_EQ(c.AbilityMaximum[AbilityCharisma], 100);
        EXPECT_EQ(c.HP, c.MaxHP);
        EXPECT_EQ(c.MP, c.MaxMP);
        EXPECT_GE(c.Gold, 0);
        EXPECT_EQ(c.PartyLink, -1);
        EXPECT_EQ(c.Spouse, -1);
        EXPECT_EQ(c.Activity, ActivityIdle);
        EXPECT_GE(c.ActivityDays, 10);
        EXPECT_LE(c.ActivityDays, 30);
        EXPECT_EQ(c.House.State, -1);
        EXPECT_EQ(c.RequestLink[0], -1);
        // The class equipment comes from the shopping tables of its kind.
        for (int slot = 0; slot < kCarriedSlots; ++slot)
            EXPECT_TRUE(c.Items[slot].Id == -1 || (c.Items[slot].Id >= 0 && c.Items[slot].Id <= kLastItemId));
    }
}

TEST_F(LifeTest, UpkeepAddsOneAdventurerInTheLowestSlotThatCanBeFilled)
{
    // 246 is also the number the upkeep fills up to, so slots 246-255 stay empty although they are
    // free.
    roster.SpawnCharacter();
    EXPECT_EQ(roster.CountCharacters(), 246);  // full: nobody comes

    // Removed from the higher slot down, so that filling 50 shows the lowest slot being chosen and
    // not the first one emptied.
    roster.RemoveCharacter(100);
    roster.RemoveCharacter(50);
    roster.SpawnCharacter();
    EXPECT_TRUE(roster.IsUsed(50));
    EXPECT_FALSE(roster.IsUsed(100));

    // The martial master's slot stays empty while the player holds his orb:
    // the upkeep fills the next empty slot instead.
    test.MakePlayer(10);
    roster.ClearInventory(10);
    ASSERT_NE(roster.AddItemById(10, 261, 0), -1);
    roster.RemoveCharacter(SlotMartialMaster);
    roster.RemoveCharacter(101);
    // Three slots are empty now: the martial master's is passed over, 100 is still open from
    // before and gets the newcomer, and 101 has to wait for the next call.
    roster.SpawnCharacter();
    EXPECT_FALSE(roster.IsUsed(SlotMartialMaster));
    EXPECT_TRUE(roster.IsUsed(100));
    EXPECT_FALSE(roster.IsUsed(101));
    roster.SpawnCharacter();
    EXPECT_TRUE(roster.IsUsed(101));

    // The world's ending item held: nobody comes at all.
    roster.RemoveCharacter(60);
    // Slot 60 is empty and fewer than 246 are left, so this state is what keeps the slot unfilled.
    world.TrackedState[4] = 2;
    roster.SpawnCharacter();
    EXPECT_FALSE(roster.IsUsed(60));
}

TEST_F(LifeTest, RemovingALeaderReleasesHisFollowersAndTheLastFollowerTakesTheMarkAway)
{
    roster.Record(20).PartyLink = kPartyLeader;
    roster.Record(21).PartyLink = 20;
    roster.Record(22).PartyLink = 20;
    // What others hold about the removed one has to go too. Slots are filled again, so an affinity
    // or a marriage left behind would attach to the newcomer.
    roster.Record(30).Affinity[20] = 70;
    roster.Record(30).Spouse = 20;
    roster.Record(20).Spouse = 30;
    roster.RemoveCharacter(20);
    EXPECT_FALSE(roster.IsUsed(20));
    // CharFlagDead by itself means an empty slot; 50 below has the same bit set and still counts
    // as used.
    EXPECT_EQ(roster.Record(20).Flags, CharFlagDead);
    EXPECT_EQ(roster.Record(21).PartyLink, -1);
    EXPECT_EQ(roster.Record(22).PartyLink, -1);
    EXPECT_EQ(roster.Record(30).Affinity[20], -1);
    EXPECT_EQ(roster.Record(30).Spouse, -1);

    // A party of two: when the one follower goes, the leader has nobody left and loses his mark as
    // well.
    roster.Record(40).PartyLink = kPartyLeader;
    roster.Record(41).PartyLink = 40;
    roster.RemoveCharacter(41);
    EXPECT_EQ(roster.Record(40).PartyLink, -1);

    // Someone in a live request is only flagged dead.
    Scenarios().involved.insert(50);
    roster.RemoveCharacter(50);
    EXPECT_TRUE(roster.IsUsed(50));
    EXPECT_EQ(roster.Record(50).Flags & CharFlagDead, CharFlagDead);
    EXPECT_EQ(roster.Record(50).HP, 0);
}

TEST_F(LifeTest, PurgeKeepsTheRecoveringTheInvolvedAndThePlayersPartyBeforeTheirTime)
{
    test.MakePlayer(10);
    roster.Record(10).PartyLink = kPartyLeader;
    roster.Record(11).PartyLink = 10;
    for (int i : {11, 12, 13, 14, 15})
        roster.SetFlags(i, CharFlagDead);
    roster.SetFlags(12, CharFlagRecovering);
    Scenarios().involved.insert(13);
    roster.Record(15).PartyLink = 10;
    // 11 and 15 are both dead companions of the player. 11 has years left, since a new character's
    // Lifespan exceeds his Age, so the lifespan is what separates the two.
    roster.Record(15).Age = roster.Record(15).Lifespan;
    roster.PurgeDead();
    EXPECT_TRUE(roster.IsUsed(11));   // the player's companion, before its time
    EXPECT_TRUE(roster.IsUsed(12));   // recovering
    EXPECT_TRUE(roster.IsUsed(13));   // in a request
    EXPECT_FALSE(roster.IsUsed(14));  // anyone else
    EXPECT_FALSE(roster.IsUsed(15));  // the companion's time had come
}

// Sets the date and the birth months so that a call of CelebrateBirthdays meets one character
// only. OnBirthdayOf belongs right before that call, as it also clears the log and reads the
// birthday the record has at that moment.
class BirthdayTest : public LifeTest {
protected:
    // Puts the world on the character's birthday.
    void OnBirthdayOf(int index)
    {
        test.SetDate(972, roster.Record(index).BirthMonth, roster.Record(index).BirthDay);
        for (int i = 0; i < kRosterSize; ++i) {
            if (i != index)
                roster.Record(i).BirthMonth = 13;  // nobody else's day
        }
        CallLog().clear();
    }
};

TEST_F(BirthdayTest, AgeingPastTheLifespanOrBeyond127Kills)
{
    CharRecord& c = roster.Record(30);
    c.Age = 127;
    // A lifespan of 200 is far off, so it's the step from 127 to 128 that kills.
    // CelebrateBirthdays returns 0 because he isn't the player; the player's own death gives 1.
    c.Lifespan = 200;
    Scenarios().involved.insert(30);  // not even a request saves him
    OnBirthdayOf(30);
    EXPECT_EQ(roster.CelebrateBirthdays(), 0);
    EXPECT_EQ(roster.Record(30).Flags & CharFlagDead, CharFlagDead);

    // The lifespan reached: dead, but not in the fairy land, nor in a request.
    const struct {
        int town;
        bool involved;
        bool dies;
    } cases[] = {{3, false, true}, {16, false, false}, {3, true, false}};
    for (const auto& k : cases) {
        SCOPED_TRACE(k.town);
        CharRecord& d = roster.Record(31);
        // The birthday makes 59 into 60, which reaches the lifespan; town 16 or a live request
        // then decides whether he stays.
        d.Age = 59;
        d.Lifespan = 60;
        d.CurrentTown = k.town;
        Scenarios().involved.clear();
        if (k.involved)
            Scenarios().involved.insert(31);
        OnBirthdayOf(31);
        roster.CelebrateBirthdays();
        EXPECT_EQ(roster.IsUsed(31), !k.dies);
        // Clears a death mark that a spared character may have got, then makes him anew, so that
        // each case starts with a living character. His new birthday is why OnBirthdayOf is called
        // in each round.
        if (roster.IsUsed(31))
            roster.ClearFlags(31, CharFlagDead);
        roster.CreateCharacter(31);
    }
}

TEST_F(BirthdayTest, ThePlayersBirthdayAndDeathOfOldAge)
{
    test.MakePlayer(10);
    CharRecord& p = roster.Record(10);
    p.Age = 40;
    p.Lifespan = 80;
    OnBirthdayOf(10);
    EXPECT_EQ(roster.CelebrateBirthdays(), 0);
    EXPECT_EQ(p.Age, 41);
    EXPECT_TRUE(Logged("ShowMessage(生日|過生日了。)"));

    world.RestingAtHome = 1;  // at home the notice doesn't wait for a click
    CallLog().clear();
    // The date hasn't moved, so each call is another birthday: 41 after the first, 42 here and 43
    // at the last, which meets the lifespan set below.
    roster.CelebrateBirthdays();
    EXPECT_TRUE(Logged("ShowMessageNoWait(生日|過生日了。)"));
    world.RestingAtHome = 0;

    p.Lifespan = 43;
    EXPECT_EQ(roster.CelebrateBirthdays(), 1);
    // The dead player keeps his slot with the flag set, while a companion's slot is emptied.
    EXPECT_TRUE(roster.IsUsed(10));
    EXPECT_EQ(p.Flags & CharFlagDead, CharFlagDead);
}

TEST_F(BirthdayTest, ThePlayersCompanionDyingOfOldAgeSaysGoodbye)
{
    test.MakePlayer(10);
    roster.Record(10).PartyLink = kPartyLeader;
    roster.Record(11).PartyLink = 10;
    roster.Record(11).Age = 69;
    roster.Record(11).Lifespan = 70;
    // Town 16 spares those who reach their lifespan, so he's put elsewhere.
    roster.Record(11).CurrentTown = 0;
    OnBirthdayOf(11);
    // Copied as a string now, because the slot is released before the message is compared.
    const std::string name = roster.Record(11).Name;
    EXPECT_EQ(roster.CelebrateBirthdays(), 0);
    EXPECT_FALSE(roster.IsUsed(11));
    EXPECT_EQ(roster.Record(10).PartyLink, -1);
    EXPECT_TRUE(Logged("ShowMessageNoWait(" + name + "|" + name + "生日到了。)"));
}

TEST_F(LifeTest, CouplesTooOldOrWithANewbornDontConceive)
{
    roster.Record(20).CurrentTown = roster.Record(21).CurrentTown = 5;
    roster.Record(20).Age = 55;
    roster.Record(21).Age = 50;
    for (int i = 0; i < 50; ++i)
        EXPECT_FALSE(roster.TryForChild(20, 21));

    roster.Record(20).Age = 0;
    roster.Record(21).Age = 0;  // a random 0-100 always reaches 0
    // With both ages at 0 the roll can't fail, so each refusal from here on has its one cause:
    // another town, a newborn of 20's, or no partner.
    roster.Record(21).CurrentTown = 6;
    EXPECT_FALSE(roster.TryForChild(20, 21));  // not in the same town
    roster.Record(21).CurrentTown = 5;
    EXPECT_TRUE(roster.TryForChild(20, 21));
    roster.Record(22).Age = 0;
    roster.Record(22).Father = 20;
    EXPECT_FALSE(roster.TryForChild(20, 21));
    EXPECT_FALSE(roster.TryForChild(20, -1));
}

TEST_F(LifeTest, ChildTakesItsParentsNamesNationAndHome)
{
    CharRecord& mother = roster.Record(20);
    CharRecord& father = roster.Record(21);
    mother.Sex = 1;
    mother.Nation = 2;
    father.Sex = 0;
    father.Nation = 1;
    father.House.State = 0;
    father.House.Town = 7;
    roster.SetSpouse(20, 21);
    roster.SetSpouse(21, 20);
    // The mother is passed first here, yet Father comes out as 21: the parents' Sex decides, not
    // the order. The two -1 leave the birthday open.
    ASSERT_EQ(roster.CreateChild(20, 21, -1, -1), 1);
    const CharRecord& child = roster.Record(246);
    EXPECT_EQ(child.Id, 246);
    EXPECT_EQ(child.Age, 0);
    EXPECT_EQ(child.Father, 21);
    EXPECT_EQ(child.Mother, 20);
    EXPECT_STREQ(child.FatherName, father.Name);
    EXPECT_STREQ(child.MotherName, mother.Name);
    EXPECT_EQ(child.Nation, 1);  // a mother of nation 2 gives the father's nation
    EXPECT_EQ(child.HomeTown, 7);  // the mother's spouse's house
    EXPECT_EQ(child.CurrentTown, 7);
    EXPECT_EQ(child.Lodging, LodgingFamilyHome);
    EXPECT_EQ(child.Activity, ActivityAtHome);
    // 16 x 365 = 5840 days, so the stay at home lasts until about the age of 16.
    EXPECT_EQ(child.ActivityDays, 5840);
    EXPECT_EQ(child.Gold, 100);
    EXPECT_GE(child.Lifespan, 60);
    EXPECT_EQ(child.Alignment[0] + child.Alignment[1], 100);
    EXPECT_GT(strlen(child.Title), 0u);
    EXPECT_TRUE(roster.HasNewbornOf(21, 99));

    // With every slot 4-255 used nobody more is born, and nothing changes.
    for (int i = 247; i < kRosterSize; ++i)
        roster.CreateCharacter(i);
    EXPECT_EQ(roster.CreateChild(20, 21, -1, -1), 0);
    EXPECT_EQ(roster.CountCharacters(), 256);
}

TEST_F(LifeTest, PlayersChildIsAskedItsNameAndStaysUndecidedUntil16)
{
    test.MakePlayer(10);
    roster.Record(10).Sex = 0;
    roster.Record(11).Sex = 1;
    test.SetDate(973, 4, 9);
    ASSERT_EQ(roster.CreateChild(10, 11, 4, 9), 1);
    const CharRecord& child = roster.Record(246);
    EXPECT_EQ(child.BirthMonth, 4);
    EXPECT_EQ(child.BirthDay, 9);
    EXPECT_EQ(child.FirstClass, ClassUndecided);
    EXPECT_EQ(child.SecondClass, ClassUndecided);
    const std::string line = child.Sex == 0 ? "ShowMessage(出生|生了男孩。)" : "ShowMessage(出生|生了女孩。)";
    EXPECT_TRUE(Logged(line));
    EXPECT_EQ(roster.GetChildrenUpkeep(), 3);  // undecided: 3 gold a week
    EXPECT_EQ(roster.RaisePlayersChildren(), 1);

    // A birthday that no calendar has becomes today.
    ASSERT_EQ(roster.CreateChild(10, 11, 2, 30), 1);
    EXPECT_EQ(roster.Record(247).BirthMonth, 4);
    EXPECT_EQ(roster.Record(247).BirthDay, 9);
    EXPECT_EQ(roster.GetChildrenUpkeep(), 6);
}

TEST_F(LifeTest, ChangingThePlayerSetsPassesLockAndDropsTheOldPlayersHouse)
{
    // Everything up to MakePlayer is what an earlier player left or what the candidate brings
    // along; the change of player acts on it, so it must be in place before the call.
    world.PreviousPlayer = 40;
    roster.Record(41).Lodging = LodgingPlayerHouse;
    roster.Storage[0].Id = 26;
    roster.Storage[1].Id = 262;
    CharRecord& c = roster.Record(10);
    c.Lifespan = 50;
    // Nation 1 by birth but standing in nation 3's castle town: he gets a pass for each of the
    // two, and none for 0 and 2.
    c.CurrentTown = test.towns.FindCastleTown(3);
    c.Nation = 1;
    for (int town = 0; town < kTownCount; ++town)
        test.towns.SetWanted(town, 1, 5);
    // He comes from another's party as its only follower, so both links end at -1.
    c.PartyLink = 12;
    roster.Record(12).PartyLink = kPartyLeader;
    world.CurrentTrial = 1;
    world.HeirTrialDays[2] = 40;
    test.MakePlayer(10);
    EXPECT_EQ(roster.PlayerIndex, 10);
    EXPECT_GE(c.Lifespan, 70);
    EXPECT_LE(c.Lifespan, 80);
    EXPECT_EQ(world.Passes[0], 0);
    EXPECT_EQ(world.Passes[1], 1);
    EXPECT_EQ(world.Passes[2], 0);
    EXPECT_EQ(world.Passes[3], 1);
    EXPECT_EQ(roster.LockOpener, 10);
    EXPECT_EQ(c.PartyLink, -1);
    EXPECT_EQ(roster.Record(12).PartyLink, -1);
    EXPECT_EQ(roster.Formation[1], 10);
    EXPECT_EQ(c.Activity, ActivityIdle);
    EXPECT_EQ(c.ActivityDays, 30);
    EXPECT_EQ(roster.Storage[0].Id, -1);
    EXPECT_EQ(roster.Storage[1].Id, -1);
    EXPECT_EQ(roster.Record(41).Lodging, LodgingTown);
    EXPECT_EQ(world.CurrentTrial, -1);
    EXPECT_EQ(world.HeirTrialDays[2], -1);
    for (int town = 0; town < kTownCount; ++town)
        EXPECT_EQ(test.towns.GetWantedState(town), -1) << town;
}

TEST_F(LifeTest, ChangingThePlayerToMinusOneRetiresThePlayer)
{
    test.MakePlayer(10);
    roster.Record(10).PartyLink = kPartyLeader;
    roster.Record(11).PartyLink = 10;
    // Town 4 and the deposit of 500 are the values to find in the spouse's House after the player
    // retires.
    roster.Record(10).House = {4, 1, 0, 1, 48, 4, 0, 500};
    roster.SetSpouse(10, 12);
    roster.SetSpouse(12, 10);
    roster.ChangePlayer(-1);
    EXPECT_EQ(roster.PlayerIndex, -1);
    EXPECT_EQ(roster.Record(10).Activity, ActivityRetired);
    EXPECT_EQ(roster.FindFreeItemSlot(10), 0);
    EXPECT_EQ(roster.Record(10).Items[0].Id, -1);
    EXPECT_EQ(roster.Record(11).PartyLink, -1);
    EXPECT_EQ(roster.Record(12).House.Town, 4);
    EXPECT_EQ(roster.Record(12).House.BankDeposit, 500);
    EXPECT_EQ(roster.LockOpener, -1);
    for (int cell : roster.Formation)
        EXPECT_EQ(cell, -1);
    for (int pass : world.Passes)
        EXPECT_EQ(pass, 0);
    // Even a filter with fifteen bits set doesn't find a retired character.
    EXPECT_FALSE(roster.MatchesFilter(10, 0x7FFF));

    roster.ChangePlayer(-1);  // nobody left to retire
    EXPECT_EQ(roster.PlayerIndex, -1);
}

TEST_F(LifeTest, ANewPlayerEndsThePendingEndOfTheOneBefore)
{
    test.MakePlayer(10);
    world.EndPending = 1;  // the player retired or won, not by death
    // Retiring has to leave the pending end as it is; it's the arrival of a new player that clears
    // it.
    roster.ChangePlayer(-1);
    EXPECT_EQ(world.EndPending, 1);
    roster.ChangePlayer(11);
    EXPECT_EQ(world.EndPending, 0);  // a later death of 11 is handled
}

TEST_F(LifeTest, NoRescueWithoutAWorthyCompanion)
{
    EXPECT_EQ(roster.RescueFallenPlayer(), -1);  // no player at all
    test.MakePlayer(10);
    roster.Record(10).PartyLink = kPartyLeader;
    roster.Record(11).PartyLink = 10;
    roster.SetFlags(10, CharFlagDead);
    CharRecord& friendly = roster.Record(11);
    friendly.Affinity[10] = 99;
    friendly.Gold = 10000;  // never more than the fee
    friendly.Flags = CharFlagAlive;
    roster.Record(10).Age = 69;
    roster.Record(10).Lifespan = 70;
    EXPECT_EQ(roster.RescueFallenPlayer(), -1);  // at the end of his days
    roster.Record(10).Lifespan = 90;
    EXPECT_EQ(roster.RescueFallenPlayer(), -1);
    // Above the 10000 that wasn't enough, so from here the arrest, the affinity and the pending
    // event are the obstacles in turn, each put right before the next.
    friendly.Gold = 20000;
    friendly.Flags |= CharFlagArrested;
    EXPECT_EQ(roster.RescueFallenPlayer(), -1);
    friendly.Flags = CharFlagAlive;
    friendly.Affinity[10] = 55;  // never above 55 + random 0-10
    EXPECT_EQ(roster.RescueFallenPlayer(), -1);
    friendly.Affinity[10] = 99;
    roster.PendingEvent = 900;
    EXPECT_EQ(roster.RescueFallenPlayer(), -1);
    EXPECT_EQ(friendly.Gold, 20000);
}

TEST_F(LifeTest, ImportResetsEveryUsedSlot)
{
    // Spoils fields that the reset calls below have to put back.
    roster.Record(20).Flags |= CharFlagWanted;
    roster.Record(20).RequestLink[0] = 5;
    roster.Record(20).House.State = 0;
    roster.Record(20).Activity = ActivityTravelling;
    roster.Record(20).ActivityDays = 9;
    ItemRecord sword;
    items.GetItemRecord(sword, 2);
    sword.StrengthenLevel = 3;
    roster.SetItemAt(20, 0, sword);
    // Rebuilding keeps the item but not what was done to it: id 2 stays and the strengthening of 3
    // falls back to 0.
    roster.RebuildAllCarriedItems();
    roster.ClearAllRequestLinks();
    roster.ClearAllStateBits();
    roster.ResetAllActivities();
    roster.ResetAllWhereabouts();
    roster.ResetAllHouses();
    const CharRecord& c = roster.Record(20);
    EXPECT_EQ(c.Items[0].Id, 2);
    EXPECT_EQ(c.Items[0].StrengthenLevel, 0);
    EXPECT_EQ(c.Flags & CharFlagStateBits, 0);
    EXPECT_EQ(c.RequestLink[0], -1);
    EXPECT_EQ(c.House.State, -1);
    EXPECT_EQ(c.Activity, ActivityIdle);
    EXPECT_EQ(c.ActivityDays, 0);
    EXPECT_EQ(c.Whereabouts, WhereaboutsTown);
    // The fixed characters have activities of their own, so the reset to idle must not reach them.
    EXPECT_EQ(roster.Record(SlotGod).Activity, ActivityGod);
    EXPECT_EQ(roster.Record(2).Activity, ActivityMaster);
}
