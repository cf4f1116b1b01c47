// The saved-game file. Not built yet. Nothing is written or read: every
// operation fails and every description is empty.
#include "game/game.h"

int CGame::SaveGame(const char* /*path*/) { return 0; }

int CGame::LoadGame(const char* /*path*/) { return 0; }

int CGame::ImportSave(const char* /*path*/) { return 0; }

void CGame::AfterLoad() {}

unsigned CGame::CheckFreeSpace(const char* /*path*/) const { return 0; }

CString CGame::BuildSaveDescription() const { return CString(); }

CString CGame::ReadSaveDescription(const char* /*path*/) { return CString(); }

CString CGame::ReadImportDescription(const char* /*path*/) { return CString(); }
