// The controls of dialogs, as objects over a dialog's control of an id
// (CDialog::GetDlgItem, DDX_Control) or made at run time (CButton::Create).
#pragma once

#include "platform/cstring.h"
#include "platform/win_types.h"
#include "platform/wnd.h"

// Push buttons, check boxes, radio buttons and group boxes.
class CButton : public CWnd {
public:
    // A button made at run time inside the parent's client area (a dialog,
    // a page, a sheet or a window), at a rectangle in the parent's client
    // pixels. Its clicks reach the parent as WM_COMMAND with the id.
    platform::BOOL Create(const char* text, platform::DWORD style, const platform::RECT& rect, CWnd* parent,
                          int id);
    // The font: a cell font of this pixel height.
    void SetFontHeight(int pixelHeight);
    void SetCheck(int check);
    int GetCheck() const;
};

// A button drawn from bitmap resources (BS_OWNERDRAW): the up image, the
// image while pressed and the image while disabled (0: the up image).
class CBitmapButton : public CButton {
public:
    platform::BOOL LoadBitmaps(platform::UINT up, platform::UINT down = 0, platform::UINT focus = 0,
                               platform::UINT disabled = 0);
    // Creates the button at a rectangle in the parent's client pixels.
    platform::BOOL Create(const char* text, platform::DWORD style, const platform::RECT& rect, CWnd* parent, int id);

private:
    void Apply();
    platform::UINT m_nUp = 0;
    platform::UINT m_nDown = 0;
    platform::UINT m_nDisabled = 0;
};

class CStatic : public CWnd {};

class CEdit : public CWnd {
public:
    // At most this many code page 950 bytes (0: no limit).
    void LimitText(int bytes);
    void SetReadOnly(platform::BOOL readOnly = 1);
    // The selection from first to last byte (-1 last: to the end).
    void SetSel(int first, int last);
};

class CListBox : public CWnd {
public:
    // Appends a row (in order in a sorted list box); its index.
    int AddString(const char* text);
    // A row before index (-1: at the end); its index.
    int InsertString(int index, const char* text);
    // Deletes a row; the rows left, or LB_ERR.
    int DeleteString(int index);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    // Selects a row without notifying (-1: none); LB_ERR for -1 or a bad index.
    int SetCurSel(int index);
    int GetText(int index, CString& text) const;
    int GetTextLen(int index) const;
    // The first row from after start whose text is exactly text; LB_ERR when none.
    int FindStringExact(int start, const char* text) const;
    int SetItemData(int index, platform::DWORD data);
    platform::DWORD GetItemData(int index) const;
    // Tab stops in dialog units for '\t' in rows; no stops: every 32 units,
    // one stop: that spacing.
    platform::BOOL SetTabStops(int count, const int* stops);
    platform::BOOL SetTabStops(int spacing) { return SetTabStops(1, &spacing); }
    platform::BOOL SetTabStops() { return SetTabStops(0, nullptr); }
};

// A drop-down list (no edit part).
class CComboBox : public CWnd {
public:
    int AddString(const char* text);
    int InsertString(int index, const char* text);
    int DeleteString(int index);
    void ResetContent();
    int GetCount() const;
    int GetCurSel() const;
    // Selects a row without notifying (-1: none).
    int SetCurSel(int index);
    void GetLBText(int index, CString& text) const;
    int FindStringExact(int start, const char* text) const;
    int SetItemData(int index, platform::DWORD data);
    platform::DWORD GetItemData(int index) const;
};

// The up-down control: two arrows beside its buddy edit, which shows the
// position as plain digits. The player may still type any text into the
// buddy; the arrows step from the buddy's value, kept inside the range.
class CSpinButtonCtrl : public CWnd {
public:
    void SetRange(int lower, int upper);
    void SetRange32(int lower, int upper) { SetRange(lower, upper); }
    void GetRange(int& lower, int& upper) const;
    // Sets the position (kept inside the range) and the buddy's text; the
    // previous position.
    int SetPos(int position);
    // The buddy's value when it is a number inside the range, else the last
    // position set.
    int GetPos() const;
    CWnd* GetBuddy() const;
};

// The trackbar: a horizontal slider with a range, line and page sizes.
class CSliderCtrl : public CWnd {
public:
    void SetRange(int minimum, int maximum, platform::BOOL redraw = 0);
    int GetRangeMin() const;
    int GetRangeMax() const;
    int SetLineSize(int size);
    int GetLineSize() const;
    int SetPageSize(int size);
    int GetPageSize() const;
    // Moves the slider without notifying.
    void SetPos(int position);
    int GetPos() const;
};
