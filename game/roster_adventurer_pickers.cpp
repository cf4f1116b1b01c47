// The adventurers the world's requests are made for. Not built yet. Nobody is
// found for a request, and no item can be planted on anyone.
#include "game/char_roster.h"

int CCharRoster::PickIdleAdventurer() { return -1; }
int CCharRoster::PickEvilAdventurer() { return -1; }
int CCharRoster::PickAdventurerAwayFromHome() { return -1; }
int CCharRoster::PickVeryEvilAdventurer() { return -1; }
int CCharRoster::PickEvilChaoticAdventurer(int /*magicKind*/) { return -1; }
int CCharRoster::PickEvilChaoticAdventurerOfAnyKind() { return -1; }
int CCharRoster::PickChaoticEvilAdventurer() { return -1; }
int CCharRoster::PickGoodLawfulAdventurer() { return -1; }
int CCharRoster::PickElderlyAdventurer() { return -1; }
int CCharRoster::PickWickedAdventurer() { return -1; }
int CCharRoster::PickNotoriousAdventurer() { return -1; }
int CCharRoster::PickAssassinationTarget(int /*client*/, int /*kind*/) { return -1; }
int CCharRoster::PickKidnappingTarget(int /*client*/, int /*kind*/) { return -1; }
int CCharRoster::PickFriendOf(int /*client*/) { return -1; }
int CCharRoster::PickFriendOrRogueOf(int /*client*/) { return -1; }
int CCharRoster::PickUniqueItemCarriedByAdventurer() { return -1; }
int CCharRoster::FindCarrierOfItem(int /*id*/) const { return -1; }
int CCharRoster::PlantItemOnAdventurer(int /*id*/) { return -1; }
