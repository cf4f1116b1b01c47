// CBaseChildWnd: the base of the game's MDI children (picture, information,
// map, status and detailed-status windows). The object lives as long as the
// window manager; its window comes and goes (m_nState 0 closed, 1 open, 2
// minimised). Dragging it snaps to the edges of the MDI client and of the
// other children.
#pragma once

#include "platform/mdi_child.h"
#include "platform/object.h"
#include "platform/win_types.h"
#include "shell/window_table.h"

class CGame;
class CWndLayout;
class CWndSizer;

class CBaseChildWnd : public CMDIChildWnd {
    DECLARE_DYNCREATE(CBaseChildWnd)

public:
    CBaseChildWnd();
    ~CBaseChildWnd() override;

    // Creates the window from the layout (or the one it has, or an owned
    // default one) with the sizer's size, under the main frame; 1 when made.
    virtual int CreateFromLayout(CWndLayout* layout);
    virtual int RestoreAndActivate();
    // Redraws the contents from the game; 1 = the window must be repainted.
    virtual int Refresh();
    // The status windows follow their party members when the party changes:
    // the party slot a status window shows, the character a detailed-status
    // window shows. The base keeps neither.
    virtual void SetPartySlot(int slot);
    virtual void SetCharacter(int characterId);

    CGame* m_pGame;
    CWndSizer* m_pSizer;
    int m_nRow = 0;
    int m_nResourceId = 0;
    CWndLayout* m_pLayout = nullptr;
    int m_nState = 0;

    void OnSize(platform::UINT type, int cx, int cy) override;
    platform::BOOL OnQueryOpen() override;
    void OnSysCommand(platform::UINT id, platform::LPARAM lParam) override;
    void OnMoving(platform::RECT* rect) override;
    void PostNcDestroy() override;
};
