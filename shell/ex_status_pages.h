// CExStatusPages: what the two detailed-status windows share line for line:
// one adventurer on five pages (basic values, battle values, family, and the
// two halves of the carried items) switched by a row of picture tabs, drawn
// into a 280 x 368 surface. CExStatusWnd (an MDI child per party slot) and
// CExStatusPopupWnd (a popup showing any adventurer) add it to their own
// base (ex_status_wnd.h).
#pragma once

#include <cstdint>

#include "game/char_record.h"
#include "platform/controls.h"
#include "platform/cstring.h"
#include "platform/dc.h"
#include "platform/geometry.h"
#include "platform/win_types.h"

class CCharRoster;
class CDibSurface;
class CGame;
class CTownManager;
class CWnd;
class CWndLayout;
class CWorld;

// The tab and arrow commands.
enum : int {
    ID_EXSTATUS_PAGE1 = 34001,  // + page 0-4
    ID_EXSTATUS_CHILD_UP = 34006,
    ID_EXSTATUS_CHILD_DOWN = 34007,
};

class CExStatusPages {
public:
    static constexpr int kWidth = 280;
    static constexpr int kHeight = 368;

    // The game's roster, towns and world, and a surface of the page's size.
    explicit CExStatusPages(CGame* game);
    CExStatusPages(const CExStatusPages&) = delete;
    CExStatusPages& operator=(const CExStatusPages&) = delete;
    // The surface goes back to the graphics manager.
    ~CExStatusPages();

    CDibSurface* GetSurface() const { return m_pSurface; }
    // The page tab (0-4) or arrow (5 up, 6 down) by index.
    CBitmapButton& Button(int i);
    // The player's child younger than 16: only page 0 is offered.
    bool IsYoungChildOfPlayer(int index) const;

    // Where the marker of the four alignment values (order, chaos, good,
    // evil) stands: up for order, left for good, at most 18 pixels from
    // 230,75.
    static platform::POINT AlignmentMarker(const int32_t alignment[4]);
    // The growth cell of an ability with room d to its limit, 10 d / 11 and
    // at least 1; 0 when there is none or the ability is above its limit.
    // The level sheet's last cell (a room of 100, the highest limit above
    // an ability of 0) bounds it.
    static constexpr int kLastGrowthCell = 90;
    static int GrowthCell(int64_t room);

    // Whom the family page shows on a line.
    enum class Relative { Parent, Spouse, Child };
    // The family page's dates beside a relative: the birthday and the age,
    // or "死亡" for a relative whose record is gone and for a dead spouse.
    CString FamilyDates(int relative, Relative kind) const;

    CCharRoster* m_pRoster = nullptr;
    CTownManager* m_pTownManager = nullptr;
    CWorld* m_pWorld = nullptr;
    CDibSurface* m_pSurface = nullptr;
    int m_nPage = 0;
    int m_bReady = 0;
    int m_nCharacter = 0;
    CBitmapButton m_btnPage1;
    CBitmapButton m_btnPage2;
    CBitmapButton m_btnPage3;
    CBitmapButton m_btnPage4;
    CBitmapButton m_btnPage5;
    CBitmapButton m_btnChildUp;
    CBitmapButton m_btnChildDown;
    int m_nChildCount = 0;
    int m_nChildScroll = 0;

protected:
    // The window's create around the base's own: the surface takes the
    // current colours, the buttons are made once the window is there.
    void BeforeCreate();
    void CreateButtons(CWnd& window);
    // The refresh of the window of a row with its layout; 0 without a window.
    int RefreshPages(CWnd& window, const CWndLayout* layout, int row);
    // The tab and arrow commands; false for any other.
    bool OnPagesCommand(CWnd& window, const CWndLayout* layout, int row, int id);
    // The caption: "狀態" when restored, the adventurer's name when minimised.
    void SetCaptionForSize(CWnd& window, const CWndLayout* layout, int row, platform::UINT type);
    void PaintPages(platform::CDC& dc) const;

private:
    bool FreshWorld() const;
    void ChooseCharacter(const CWndLayout* layout, int row);
    void ClampChildScroll();
    void SetButtonStates(CWnd& window);
    // What the pages show of the adventurer: a copy without equipment while
    // the world is fresh.
    void ShownRecord(CharRecord& out) const;
    void DrawPageGraphics(const CharRecord& shown);
    void DrawPageText(platform::CDC& dc, const CharRecord& shown);
    void DrawBasicValues(platform::CDC& dc, const CharRecord& shown);
    void DrawBattleValues(platform::CDC& dc, const CharRecord& shown);
    void DrawFamily(platform::CDC& dc);
    void DrawCarriedNames(platform::CDC& dc, const CharRecord& shown);
};
