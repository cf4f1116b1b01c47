// What the item, magic and give sheets share: a page that shows one member
// of the player's party, the sheet's pages by party position, and the
// target list of the item and magic pages.
#pragma once

#include <functional>

#include "platform/controls.h"
#include "platform/cstring.h"
#include "shell/base_sheet.h"

// A page of one party member, captioned with the member's name.
class CMemberPage : public CBasePage {
public:
    using CBasePage::CBasePage;

    void SetCaption(const char* text) { SetTabCaption(text); }

    int m_nCharacter = -1;
};

// Pages made for the members of the player's party from position `first`
// on that have none yet, each captioned with its member's name and added to
// the sheet in party order.
void BuildMemberPages(CPropertySheet& sheet, CMemberPage* (&pages)[6], int first,
                      const std::function<CMemberPage*()>& make);
// The pages of positions `from` to 5 removed from the sheet and deleted.
void DeleteMemberPages(CPropertySheet& sheet, CMemberPage* (&pages)[6], int from);

// The targets of an item or magic page: the party by name outside battle,
// the participants with their side's marks in battle.
struct SheetTargets {
    static constexpr int kRows = 18;

    // Both the rows and the choice emptied, and the list.
    void Reset(CListBox& list);
    // The player's party in party order.
    void FillField(CListBox& list);
    // "◎" the page's own character, "○" its side, "●" the opponents; the
    // opponents first or last.
    void FillBattle(CListBox& list, int own, bool opponentsFirst);
    // The row chosen: outside battle it becomes the target; in battle a
    // participant still fighting becomes the target and is marked on the
    // field. False when the participant has fallen.
    bool Choose(int row, bool battle);

    int ids[kRows] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    int count = 0;
    int selected = -1;

private:
    void Add(CListBox& list, int id, const CString& text);
};

// Whether the frame is in battle mode.
bool InBattle();
