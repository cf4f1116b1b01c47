// CMinstrel: the minstrel of a town's tavern (row WND_MINSTREL), a popup
// titled "吟遊詩人" over his picture in which one legend of the world's book
// of legends is sung line by line, each line standing longer the longer it
// is. The main window takes no input while he sings; the game object's
// per-tick hook drives the song and closes the popup when it is over.
#pragma once

#include "platform/cstring.h"
#include "platform/object.h"
#include "shell/base_popup_wnd.h"

class CMinstrel : public CBasePopupWnd {
    DECLARE_DYNCREATE(CMinstrel)

public:
    static constexpr int kWidth = 400;
    static constexpr int kHeight = 272;

    // Picks the legend to sing and disables the main window.
    CMinstrel();
    // Enables the main window again.
    ~CMinstrel() override;

    // Creates, places and shows the popup under the minstrel's palette; the
    // caller's layout is read and filled here only.
    int CreateFromLayout(CWndLayout* layout) override;
    // Redraws the picture and the line; 0 without a window.
    int Refresh() override;

    // One heartbeat tick: the next line once the line shown has stood its
    // time; 0 when the song is over.
    int OnTick();
    // The next line of the song into m_strLine, with its countdown of
    // 4 x bytes + 40 ticks; 0 when there is none.
    int TellNextLine();

    CDibSurface* GetSurface() const { return m_pSurface; }

    CDibSurface* m_pSurface = nullptr;
    int m_nCountdown = 0;
    int m_nEntry = -1;  // -1: the book of legends is empty
    int m_nLine = 0;
    CString m_strLine;

protected:
    void OnPaint(platform::CDC& dc) override;
};
