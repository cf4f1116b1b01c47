/*
 * Shows one message in a popup whose height follows its text. CreateFromLayout stores the text,
 * measures its wrapped lines and sets the text rectangle and client size before the base class
 * creates the window, then holds the caller until input or the timer ends the wait. OnPaint wraps
 * the same text in the same rectangle, so measuring and drawing must keep the same flags and
 * width.
 */
#include "shell/message_popup_wnd.h"

#include <cstring>

#include "base/draw_helpers.h"
#include "base/wait_timer.h"
#include "base/wnd_sizer.h"
#include "platform/gdi_objects.h"
#include "platform/gdi_types.h"
#include "platform/text_layout.h"
#include "platform/wnd.h"
#include "shell/wnd_layout.h"

using namespace platform;

IMPLEMENT_DYNCREATE(CMessagePopupWnd, CBasePopupWnd)

CMessagePopupWnd::CMessagePopupWnd() : m_rcText{kTextLeft, 16, kTextRight, 0}
{
    m_pSizer->SetClientSize(624, 336, 0, -1, -1);
}

int CMessagePopupWnd::HeightUnitsForText(const char* text)
{
    const int length = static_cast<int>(std::strlen(text));
    int lines = 0;
    if (length > 0) {
        // The text rectangle's width in pixels, as the paint maps it.
        TEXTMETRIC metrics;
        GetSystemFont()->GetTextMetrics(&metrics);
        // With an average character width of 8 this is 369 - 8 = 361 pixels.
        const int width = kTextRight * metrics.tmAveCharWidth / 16 - kTextLeft * metrics.tmAveCharWidth / 16;
        lines = static_cast<int>(BreakTextLines(text, length, metrics.tmHeight, width, DT_WORDBREAK).size());
    }
    // Three lines give 128 units; less the 16 at top and bottom, 96 remain, 32 for each line. An
    // empty text gives 32 and a text rectangle of no height.
    return 32 * (lines + 1);
}

int CMessagePopupWnd::CreateFromLayout(CWndLayout* layout)
{
    if (layout) m_pLayout = layout;
    if (!m_pLayout) {
        m_pLayout = new CWndLayout;
        m_pLayout->Owned = 1;
    }
    m_pLayout->Style = 0;  // no extra style: shown once sized and placed
    m_strText = m_pLayout->Text ? m_pLayout->Text : "";
    const int height = HeightUnitsForText(m_strText);
    m_rcText = RECT{kTextLeft, 16, kTextRight, height - 16};
    m_pSizer->SetClientSizeInFontUnits(kWidthUnits, height, -1, -1, -1);
    m_pLayout->Placement = 2;
    // The speaker is the caption, an empty one included.
    if (!m_pLayout->Caption) m_pLayout->Caption = "";
    const int created = CBasePopupWnd::CreateFromLayout(m_pLayout);
    if (!created) return 0;
    ShowWindow(SW_SHOWNA);
    UpdateWindow();
    if (m_pLayout->WaitForClick) {
        WaitForClick();
        return created;
    }
    // The message stands for kDisplayMs, then 0 is returned although the window was created; the
    // click path returns the creation result.
    const CWaitTimer wait(kDisplayMs, false, 0);
    return 0;
}

void CMessagePopupWnd::OnPaint(CDC& dc)
{
    DrawTextLabel(dc, *m_pSizer, m_rcText, m_strText, DT_WORDBREAK, PALETTEINDEX(0), 0, LABEL_NO_BACKGROUND);
}
