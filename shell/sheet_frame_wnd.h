// CSheetFrameWnd: the mini frame a framed sheet lives in. Its creation
// creates the sheet inside and sizes itself around it; it reopens where it
// was last; when it goes, the main frame is asked to refresh every window.
// A close asked for while a message of the sheet or of one of its pages is
// being handled (a handler may wait in a loop in which the heartbeat ticks)
// is held back until the outermost of those handlers returns.
#pragma once

#include "platform/mini_frame.h"
#include "platform/win_types.h"
#include "platform/window_messages.h"
#include "platform/wnd.h"

class CBaseSheet;

class CSheetFrameWnd : public CMiniFrameWnd {
public:
    CBaseSheet* m_pSheet = nullptr;
    int m_nRow = -1;
    int m_nCaptionId = 0;

    // Marks a message of a framed sheet or of one of its pages as being
    // handled for as long as it lives; a sheet outside a frame is not marked.
    class HandlerScope {
    public:
        explicit HandlerScope(CWnd* sheet);
        ~HandlerScope();
        HandlerScope(const HandlerScope&) = delete;
        HandlerScope& operator=(const HandlerScope&) = delete;

    private:
        platform::HWND m_hFrame = nullptr;
    };

    // Handlers of the sheet running now, and whether a close waits for them.
    int m_nHandlers = 0;
    int m_bCloseDeferred = 0;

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
