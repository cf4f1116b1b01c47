// CDialog: a dialog built from a template (dialog_template.h) as a window
// with its controls, run modally on the caller's stack (DoModal) or created
// modeless (Create). Controls are found by id; their notifications arrive as
// WM_COMMAND (the id in the low word, the notification in the high word of
// wParam) and, for trackbars, as OnHScroll. Selection changes of lists and
// combo boxes are notified only when the player makes them; an edit's change
// also when the program sets its text. Enter runs the focused push button,
// else the default id (IDOK when the template has none); Escape runs
// IDCANCEL; the close box sends WM_CLOSE, which runs IDCANCEL unless the
// Cancel button is disabled. The focused control shows the focus mark, and
// the push button Enter presses the default frame.
//
// The window manager keeps the caption's window menu to itself, so a
// top-level dialog with a close box shows its own window menu (the items the
// program appends there) at the pointer on a right click anywhere in the
// dialog, or on the menu key; a chosen item arrives as WM_SYSCOMMAND.
//
// A modal dialog takes the input from its owner only (the main frame's menu,
// bars and client), so that the program's popups stay usable beside it.
#pragma once

#include <functional>
#include <memory>

#include "platform/controls.h"
#include "platform/cstring.h"
#include "platform/dc.h"
#include "platform/dialog_template.h"
#include "platform/menu.h"
#include "platform/message_box.h"
#include "platform/win_types.h"
#include "platform/wnd.h"

class CDialog;

// Data exchange between a dialog's controls and its members.
class CDataExchange {
public:
    CDataExchange(CDialog* dialog, platform::BOOL save) : m_pDlgWnd(dialog), m_bSaveAndValidate(save) {}
    CDialog* m_pDlgWnd;
    platform::BOOL m_bSaveAndValidate;
};

// Binds a control object to the dialog's control of that id.
void DDX_Control(CDataExchange* pDX, int id, CWnd& control);
// The text of the control of that id into or out of the member.
void DDX_Text(CDataExchange* pDX, int id, CString& value);

class CDialog : public CWnd {
public:
    CDialog();
    explicit CDialog(platform::UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    // Creates the dialog modeless under the parent (the main frame when
    // null); it shows when its template has WS_VISIBLE. 0 when the template
    // doesn't exist.
    platform::BOOL Create(platform::UINT templateId, CWnd* parent = nullptr);
    // Runs the dialog modally and returns the result given to EndDialog; -1
    // when the template doesn't exist.
    virtual int DoModal();
    // Ends a modal dialog with the result (hides a modeless one).
    void EndDialog(int result);
    platform::BOOL DestroyWindow() override;

    // DoDataExchange from the controls (save) or into them.
    platform::BOOL UpdateData(platform::BOOL save = 1);

    // The control of that id, or null.
    CWnd* GetDlgItem(int id) const;
    void SetDlgItemText(int id, const char* text);
    CString GetDlgItemText(int id) const;
    int GetDlgItemText(int id, CString& text) const;
    void SetDlgItemInt(int id, int value, platform::BOOL isSigned = 1);
    // The control's text as a number: signed or not; empty or not a number
    // reads 0 with *translated 0.
    platform::UINT GetDlgItemInt(int id, platform::BOOL* translated = nullptr, platform::BOOL isSigned = 1) const;
    void CheckDlgButton(int id, platform::UINT check);
    platform::UINT IsDlgButtonChecked(int id) const;
    // Checks id and clears the other radio buttons first..last.
    void CheckRadioButton(int first, int last, int id);
    // The checked button of first..last, or 0.
    int GetCheckedRadioButton(int first, int last) const;
    void SetDefID(int id);
    int GetDefID() const;
    void GotoDlgCtrl(CWnd* control);
    // The client area of a top-level dialog resized to pixels.
    void SetClientSize(int width, int height);
    // The dialog paints its client area itself (OnPaint, into a 32-bit
    // section of the client's size, over the face colour). The client area
    // then takes the keyboard focus before the controls (its keys arrive at
    // OnKeyDown) and shows the focus mark at the rectangle set here (client
    // pixels; an empty one shows none).
    void PaintOwnClient();
    void SetFocusMarkRect(const platform::RECT& rect);
    // The dialog units of the template's font.
    platform::DialogBaseUnits GetBaseUnits() const;
    void MapDialogRect(platform::RECT* rect) const;
    // The window menu, for the program to append its items to; null for a
    // dialog without a close box or inside another window. Reverting empties
    // it and returns null.
    CMenu* GetSystemMenu(platform::BOOL revert);

    platform::UINT m_nIDHelp = 0;

protected:
    // WM_INITDIALOG: exchanges the data into the controls; 1 puts the focus
    // on the first control that takes it.
    virtual platform::BOOL OnInitDialog();
    // IDOK: exchanges the data from the controls, then EndDialog(IDOK).
    virtual void OnOK();
    // IDCANCEL: EndDialog(IDCANCEL).
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange* pDX);
    // The client area's picture, when the dialog paints it (PaintOwnClient).
    virtual void OnPaint(platform::CDC& dc);
    // A key (a virtual-key code: the arrows, Space, letters and digits)
    // pressed while the client area the dialog paints has the focus; Tab,
    // Enter and Escape keep their meaning for the dialog.
    virtual void OnKeyDown(platform::UINT virtualKey);
    // The left mouse button pressed in the client area, at client pixels.
    virtual void OnLButtonDown(platform::POINT point);
    // A trackbar moved by the player: the code (TB_*), the position.
    virtual void OnHScroll(platform::UINT code, platform::UINT position, CWnd* bar);
    // WM_SYSCOMMAND: an item of the window menu (the low four bits of the
    // system's commands are theirs). The framework closes the dialog on
    // SC_CLOSE and ignores anything else.
    virtual void OnSysCommand(platform::UINT id, platform::LPARAM lParam);
    platform::BOOL OnCommand(platform::WPARAM wParam, platform::LPARAM lParam) override;
    void OnClose() override;

    platform::UINT m_nTemplateId = 0;
    CWnd* m_pParentWnd = nullptr;

public:
    // For the platform's own classes (pages, sheets): builds the window from
    // the template, a top-level window or a child of parent. 0 without template.
    platform::BOOL CreateFromTemplate(platform::UINT templateId, CWnd* parent, bool child);
    // Enter in the dialog: the focused push button, or the default id.
    void OnEnterKey();
    void OnEscapeKey();
    void FocusFirstControl();
    // Registers a control made at run time inside this dialog.
    void AddRuntimeControl(CWnd* control, int id);
    // The Qt side of the dialog.
    struct Impl;
    Impl* GetImpl() const { return m_pImpl.get(); }
    // Whether the modal loop ran or is to run (the dialog was ended before).
    bool IsEnded() const;

    platform::LRESULT WindowProc(platform::UINT message, platform::WPARAM wParam, platform::LPARAM lParam) override;
    void ReleaseParts() override;

private:
    std::unique_ptr<Impl> m_pImpl;
};

namespace platform {

// Called with every modal dialog and property sheet once it is shown and
// before its loop runs; tests answer modal dialogs from here. What the hook
// clicks reaches the window as from inside its own loop, even when it opened
// inside a pump or a wait of ours. An empty function removes the hook;
// returns the previous one.
using ModalHook = std::function<void(CWnd* dialog)>;
ModalHook SetModalHook(ModalHook hook);
// Called, from inside its loop, with a modal window still open once its
// hook has run and the messages the answer posted are delivered: no one else
// will answer it, so it is ended here (tests fail it) or its loop waits for
// ever. Not called without a modal hook. An empty function removes it;
// returns the previous one.
ModalHook SetModalLeftOpenHook(ModalHook hook);

// For the platform's modal windows, kept from their showing to the end of
// their loop: runs the modal hook, if any, and watches for a window its
// answer left open (`ended` says whether the window has ended).
class ModalHookRun {
public:
    ModalHookRun(CWnd* dialog, std::function<bool()> ended);
    ~ModalHookRun();
    ModalHookRun(const ModalHookRun&) = delete;
    ModalHookRun& operator=(const ModalHookRun&) = delete;

private:
    std::shared_ptr<bool> m_looping;
};

}  // namespace platform
