// Whether a character takes part in the world's requests, answered from the
// index of the people the live records name (scenario_index.cpp).
#include "adventure/scenario_manager.h"
#include "game/char_enums.h"

int CScenarioManager::IsCharacterInvolved(int ch) const { return ch >= 0 && ch < kRosterSize && m_InvolvedCount[ch] > 0; }

int CScenarioManager::IsClient(int ch) const { return ch >= 0 && ch < kRosterSize && m_ClientCount[ch] > 0; }
