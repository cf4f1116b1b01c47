// Small helpers the towns' events share: formatted lines, item names, the
// prize that goes into the player's bag and the player's chronicle.
#pragma once

#include "platform/cstring.h"

namespace towns_detail {

CString Line(const char* format, const char* a);
CString Line(const char* format, const char* a, const char* b);
CString Line(const char* format, int n);
CString Line(const char* format, const char* a, int n);
CString Line(const char* format, const char* a, const char* b, int n);
CString Line(const char* format, int n, int m);
CString ItemName(int id);
// The name of the nation that owns the player's town.
CString PlayerTownNationName();
// The item goes to the player's bag; with the bag full the player may sort
// his items or give the prize up.
void GiveItemToPlayer(int id);
// A new entry of the player's chronicle with today's date, his age and
// the text.
void AddPlayerHistory(int kind, const char* text);
// The player, when he follows another, his party's leader.
int PlayerPartyLeader();

}  // namespace towns_detail
