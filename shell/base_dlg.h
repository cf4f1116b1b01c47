// CBaseDlg: the base of the game's dialogs. A window-table row of kind
// modeless is created at once under the main frame and its OK, Cancel and
// close box destroy it (its slot is released, deleting the object); others
// run modally with the layout's caption in their title bar. A modeless
// dialog opens centred on the MDI client; every dialog with a row reopens
// where it was last. A dialog that shows over a popup placed in the
// client's corner (one it opened while it was being made) lies beside it.
#pragma once

#include "platform/dialog.h"
#include "platform/object.h"
#include "platform/win_types.h"

class CGame;
class CWndLayout;

class CBaseDlg : public CDialog {
    DECLARE_DYNCREATE(CBaseDlg)

public:
    CBaseDlg();
    ~CBaseDlg() override;

    // Takes the layout (or an owned default one); a modeless row creates its
    // window now, others remember the main frame, the template and the caption.
    virtual void Setup(platform::UINT templateId, CWndLayout* layout);
    // Fills the controls from the game; the base does nothing.
    virtual void InitContents();
    // 1 = the window must be repainted; the base returns 1.
    virtual int Refresh(unsigned mask);

    CGame* m_pGame;
    int m_nRow = 0;
    CWndLayout* m_pLayout = nullptr;
    const char* m_pszCaption = nullptr;

    void OnShowWindow(platform::BOOL show, platform::UINT status) override;
    void OnNcDestroy() override;

protected:
    platform::BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnClose() override;

private:
    bool IsModelessRow() const;
};
