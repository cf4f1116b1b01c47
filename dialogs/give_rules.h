// What passes between the player and a follower on the give sheet, apart
// from its window: items asked for (granted by the follower's affinity
// against how much the item matters to it, or taken from its body), items
// and gold given. Every refusal is shown through the screen.
#pragma once

class CGame;

// The affinity towards the player the follower needs to hand over its item
// in the slot, with the draws of the game's generator.
int TakeThreshold(CGame& game, int follower, int slot);
// The player asks for the follower's item in the slot; true when he got it.
bool TakeFromFollower(CGame& game, int follower, int slot);
// The player gives his item in the slot to the follower; true when given.
bool GiveToFollower(CGame& game, int follower, int slot);
// The player gives gold to the follower; true when it changed hands.
bool GiveGoldToFollower(CGame& game, int follower, unsigned amount);
