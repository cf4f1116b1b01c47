// CSheetFrameWnd: the mini frame a framed sheet lives in. Its creation
// creates the sheet inside and sizes itself around it; it reopens where it
// was last; when it goes, the main frame is asked to refresh every window.
#pragma once

#include "platform/mini_frame.h"

class CBaseSheet;

class CSheetFrameWnd : public CMiniFrameWnd {
public:
    CBaseSheet* m_pSheet = nullptr;
    int m_nRow = -1;
    int m_nCaptionId = 0;
    // Handlers of the sheet running now: a close asked for meanwhile waits
    // until the last of them returns.
    int m_nHandlers = 0;
    int m_bCloseDeferred = 0;
    void EndHandler();

    // Centres the frame on its owner (the main frame).
    void CenterOnOwner();

    void OnShowWindow(platform::BOOL show, platform::UINT status) override;
    void OnNcDestroy() override;
    void PostNcDestroy() override;

protected:
    int OnCreate() override;
    void OnSetFocus() override;
    void OnActivate(platform::BOOL active) override;
    void OnClose() override;
};

// The command that refreshes every window with UPDATE_STATE while a world exists.
enum : int { ID_REFRESH_ALL_WINDOWS = 102 };
