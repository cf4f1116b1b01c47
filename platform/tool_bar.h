// Tool bars of the main frame: a row of image buttons, each a command (a
// click sends it to the frame as WM_COMMAND) or a separator. A bar is either
// docked at a side of the frame, from where the player may pull it off to
// float, or a floating palette: a small tool window of its own, laid out in
// rows that end at wrapped buttons, which the player can close.
#pragma once

#include "platform/geometry.h"
#include "platform/win_types.h"
#include "platform/wnd.h"

class CMDIFrameWnd;

namespace platform {

enum : UINT {
    TBBS_BUTTON = 0x0000,
    TBBS_SEPARATOR = 0x0001,
    TBBS_DISABLED = 0x0400,
    TBBS_WRAPPED = 0x8000,
};

enum : DWORD {
    CBRS_ALIGN_LEFT = 0x1000,
    CBRS_ALIGN_TOP = 0x2000,
    CBRS_ALIGN_RIGHT = 0x4000,
    CBRS_ALIGN_BOTTOM = 0x8000,
    CBRS_ALIGN_ANY = 0xF000,
    CBRS_FLOATING = 0x0001,
};

enum : UINT { AFX_IDW_TOOLBAR = 0xE800, AFX_IDW_STATUS_BAR = 0xE801 };

}  // namespace platform

class CToolBar : public CWnd {
public:
    CToolBar();
    ~CToolBar() override;

    // A bar docked at the top of the frame.
    platform::BOOL Create(CMDIFrameWnd* frame);
    // A floating palette over the frame, with a caption and a close box.
    platform::BOOL CreatePalette(CMDIFrameWnd* frame);
    platform::BOOL DestroyWindow() override;

    // The button images: a bitmap resource of square images side by side.
    platform::BOOL LoadBitmap(platform::UINT resourceId);
    // The buttons: command ids, 0 for a separator; the n-th command shows
    // the n-th image.
    platform::BOOL SetButtons(const platform::UINT* ids, int count);
    void SetSizes(platform::SIZE button, platform::SIZE image);
    void SetWindowText(const char* caption);

    int GetCount() const;
    platform::UINT GetItemID(int index) const;
    platform::UINT GetButtonStyle(int index) const;
    void SetButtonStyle(int index, platform::UINT style);
    // The button's rectangle in the bar's client coordinates.
    void GetItemRect(int index, platform::RECT* rect) const;

    void ShowWindow(bool show);
    bool IsWindowVisible() const;
    bool IsFloating() const;
    platform::DWORD GetBarStyle() const;
    // The bar's rectangle on the screen (its floating window's when it floats).
    void GetWindowRect(platform::RECT* rect) const;
    // Docks the bar at a side (CBRS_ALIGN_*) of the frame, or floats it with
    // its top-left at a screen point.
    void DockAt(platform::DWORD side);
    void FloatAt(platform::POINT screenPoint);
    void Invalidate();

    // The enabled state of every button from the frame's update pass.
    void UpdateButtons(CMDIFrameWnd* frame);

protected:
    // The left mouse button went down or up on the bar, at a point in the
    // bar's client coordinates.
    virtual void OnLButtonDown(platform::POINT point);
    virtual void OnLButtonUp(platform::POINT point);

private:
    struct Impl;
    friend struct Impl;
    Impl* m_pImpl = nullptr;
};
