// The information broker's search: the player names an item, a person or a
// dungeon, the whole world is searched for it (the towns' shops, the
// dungeons' treasure boxes, what every adventurer carries and where each
// is, the dungeon list), one answer is composed from the broker's phrases
// with its fee, and told once paid.
#pragma once

#include <cstdint>

#include "platform/cstring.h"

// One place where the name was found.
struct BrokerResult {
    int32_t Source;  // 1 item search, 0 person search, 2 dungeon search; -1 empty
    int16_t Kind;    // 0 in a shop, 1 in a treasure box, 2 carried / a person, 3 a dungeon
    int32_t First;   // shop: town; box: dungeon; carried or person: roster index; dungeon: dungeon
    // Box: the dungeon's town; carried or person: destination (road), current
    // town (town) or dungeon (dungeon); dungeon: its town.
    int32_t Second;
    CString Name;    // the name that matched
    int32_t Where;   // carried or person: Whereabouts; -1 a dead person
    int32_t Third;   // carried or person in a dungeon: its town; else -1
};

enum BrokerSearchKind : int {
    BrokerSearchItem = 0,
    BrokerSearchPerson = 1,
    BrokerSearchDungeon = 2,
};

class CBrokerSearch {
public:
    static constexpr int kTableSize = 513;
    static constexpr int kTableUse = 512;
    static constexpr int kTextSize = 1024;

    CBrokerSearch();

    // The name searched for: at most kTextSize - 1 bytes of it are kept.
    void SetText(const char* text);
    // Every full-width space (0x81 0x40) of the text becomes a plain space.
    void CleanText();
    // Both tables emptied, the fee 0, then the search of the search kind.
    void Search();
    // The answer to the last search; it sets the fee.
    CString ComposeAnswer();
    // The answer told, free or once its fee is paid.
    void TellAnswer(const CString& answer);
    // The entry into the exact table (its name as long as the text) or the
    // partial one; dropped when that table is full. A dungeon goes first
    // into the exact table.
    void AddResult(const BrokerResult& entry);

    int m_nSearchKind = BrokerSearchItem;
    int m_nFee = 0;
    int m_nExactCount = 0;
    int m_nPartialCount = 0;
    BrokerResult m_exact[kTableSize];
    BrokerResult m_partial[kTableSize];
    int m_nTextLength = 0;
    char m_szText[kTextSize] = {};

private:
    void ClearResults();
    bool Matches(const char* name) const;
    // The entry of an item found, its fee kept from the item's id.
    void AddItem(int id, int kind, int first, int second, int& lastMatch);
    void SearchItems();
    void SearchPersons();
    void SearchDungeons();
    // The several-matches phrases for an item or a person; the dungeon's
    // and a single match's phrases otherwise.
    CString AnswerOne(const BrokerResult& entry);
    CString AnswerOfMany(const BrokerResult& entry);
};
