// CCharDetailWnd: the popup that shows one character of a roster: title,
// name, sex, age and personality on every page, and the page chosen by its
// buttons ("STR", "ITEM1", "ITEM2"). It only reads the roster. The main
// dialog owns the object; the window comes and goes.
#pragma once

#include "platform/wnd.h"

class CCharRoster;

class CCharDetailWnd {
public:
    // Shows the roster's slot: repaints the open window (keeping its page)
    // or opens it below the owner's client area.
    void Show(CWnd* owner, int slot, const CCharRoster* roster);
    // Closes the window when it is open.
    void Close();
    // Whether the window is open, and the slot and roster it shows.
    bool IsOpen() const;
    int GetSlot() const { return m_nSlot; }
    const CCharRoster* GetRoster() const { return m_pRoster; }

private:
    int m_nSlot = -1;
    const CCharRoster* m_pRoster = nullptr;
};
