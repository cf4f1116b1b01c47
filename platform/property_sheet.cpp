/*
 * Shows a set of dialog pages one at a time under a row of tabs, in a child window or a modal
 * top-level one. Tab clicks, page keys and program calls all switch pages through Activate, which
 * makes a page's window on first use. m_pages and the tab bar run in step, with m_nActive an index
 * into both, so code that changes the tabs itself blocks the bar's signals. Sheet and pages point
 * at each other without ownership, and each destructor clears the other side. A modal run goes
 * from Create through RunModal to EndDialog, after which RunModal destroys the window.
 */
#include "platform/property_sheet.h"

#include <QApplication>
#include <QColor>
#include <QFontMetrics>
#include <QObject>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QSignalBlocker>
#include <QTabBar>
#include <QWidget>
#include <algorithm>
#include <cstddef>

#include "platform/dialog_template.h"
#include "platform/internal/activation.h"
#include "platform/internal/dialog_keys.h"
#include "platform/internal/event_loop_internal.h"
#include "platform/internal/frame_internal.h"
#include "platform/internal/program_hold.h"
#include "platform/message_box.h"
#include "platform/string_table.h"
#include "platform/system_metrics.h"
#include "platform/win_app.h"
#include "platform/internal/session_end.h"
#include "platform/internal/widget_internal.h"
#include "platform/window_messages.h"
#include "platform/window_styles.h"

using namespace platform;

namespace {

// The tab control's panel border, in pixels.
const int kPanelBorder = 2;
const int kMargin = 7;


// The tab control: the tabs above a raised panel on which the pages lie.
class TabControl : public QWidget {
public:
    explicit TabControl(QWidget* parent) : QWidget(parent)
    {
        tabs = new QTabBar(this);
        tabs->setDrawBase(false);
        tabs->setExpanding(false);
        tabs->setFocusPolicy(Qt::TabFocus);
    }

    // Layout, painting and AdjustTabRect all take the height from here and so agree; it follows
    // the font of the tabs.
    int TabHeight() const { return std::max(tabs->sizeHint().height(), QFontMetrics(tabs->font()).height() + 8); }

    QTabBar* tabs;

protected:
    void resizeEvent(QResizeEvent*) override { tabs->setGeometry(0, 0, width(), TabHeight()); }

    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QRect panel(0, TabHeight() - 1, width() - 1, height() - TabHeight());
        painter.setPen(QColor(255, 255, 255));
        painter.drawLine(panel.topLeft(), panel.topRight());
        painter.drawLine(panel.topLeft(), panel.bottomLeft());
        painter.setPen(QColor(0, 0, 0));
        painter.drawLine(panel.bottomLeft(), panel.bottomRight());
        painter.drawLine(panel.topRight(), panel.bottomRight());
    }
};

}  // namespace

struct CPropertySheet::Impl {
    // Null without a window: tested throughout to tell whether the sheet has been created.
    TabControl* tab = nullptr;
    QWidget* client = nullptr;
    int tabFontHeight = 16;
    bool programmatic = false;
};

CPropertyPage::CPropertyPage(UINT templateId, UINT captionId) : CDialog(templateId)
{
    if (captionId) {
        if (const char* caption = FindString(captionId)) SetTabCaption(caption);
    }
}

void CPropertyPage::SetTabCaption(const char* caption)
{
    m_strTabCaption = caption ? caption : "";
    m_bOwnCaption = true;
}

CPropertyPage::~CPropertyPage()
{
    if (m_pSheet) m_pSheet->ForgetPage(this);
}

void CPropertySheet::ForgetPage(CPropertyPage* page)
{
    const int index = GetPageIndex(page);
    if (index < 0) return;
    page->m_pSheet = nullptr;
    m_pages.erase(m_pages.begin() + index);
    if (m_pImpl->tab) {
        // Removing the current tab makes the bar choose another and signal it, which would
        // activate a page from here.
        const QSignalBlocker block(m_pImpl->tab->tabs);
        m_pImpl->tab->tabs->removeTab(index);
    }
    if (index == m_nActive) {
        m_nActive = -1;
    } else if (index < m_nActive) {
        // With page 2 active, taking out page 0 leaves the same page active as number 1.
        --m_nActive;
    }
}

CString CPropertyPage::GetTabCaption() const
{
    if (m_bOwnCaption) return m_strTabCaption;
    const DialogTemplate* tmpl = FindDialogTemplate(m_nTemplateId);
    return tmpl && tmpl->caption ? CString(tmpl->caption) : CString();
}

BOOL CPropertyPage::OnSetActive() { return 1; }

BOOL CPropertyPage::OnKillActive() { return 1; }

void CPropertyPage::OnOK() {}

void CPropertyPage::OnCancel()
{
    // Passed on as the command of a Cancel button, so the sheet's OnCommand decides: a modal sheet
    // ends, another leaves it unhandled.
    if (m_pSheet) m_pSheet->SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED));
}

CPropertySheet::CPropertySheet(UINT captionId, CWnd* parent, UINT selectPage)
    : m_nStartPage(selectPage), m_pImpl(new Impl), m_pParentWnd(parent)
{
    if (captionId) {
        if (const char* caption = FindString(captionId)) m_strTitle = caption;
    }
}

CPropertySheet::~CPropertySheet()
{
    // The window goes while m_pImpl still exists, since the handler connected to the tab bar uses
    // it.
    if (GetSafeHwnd()) CWnd::DestroyWindow();
    // Page objects may outlive the sheet; without this their destructors would call into it.
    for (CPropertyPage* page : m_pages) page->m_pSheet = nullptr;
    delete m_pImpl;
}

void CPropertySheet::AddPage(CPropertyPage* page)
{
    if (!page || GetPageIndex(page) >= 0) return;
    page->m_pSheet = this;
    m_pages.push_back(page);
    if (m_pImpl->tab) {
        // The first tab added to an empty bar becomes current and signals it; blocked, so that
        // adding a page doesn't activate it.
        const QSignalBlocker block(m_pImpl->tab->tabs);
        m_pImpl->tab->tabs->addTab(platform::detail::QtText(page->GetTabCaption().Bytes()));
    }
}

void CPropertySheet::RemovePage(CPropertyPage* page) { RemovePage(GetPageIndex(page)); }

void CPropertySheet::RemovePage(int index)
{
    if (index < 0 || index >= GetPageCount()) return;
    CPropertyPage* page = m_pages[static_cast<size_t>(index)];
    if (page->GetSafeHwnd()) page->DestroyWindow();
    // Kept because ForgetPage changes m_nActive. If the last of three pages was active, index is 2
    // and page 1 takes over; otherwise the page that moved into the gap does.
    const int active = m_nActive;
    ForgetPage(page);
    if (!m_pImpl->tab) return;
    if (index == active) {
        if (!m_pages.empty()) Activate(std::min(index, GetPageCount() - 1), false);
    } else if (index < active) {
        const QSignalBlocker block(m_pImpl->tab->tabs);
        m_pImpl->tab->tabs->setCurrentIndex(m_nActive);
    }
}

CPropertyPage* CPropertySheet::GetPage(int index) const
{
    return index >= 0 && index < GetPageCount() ? m_pages[static_cast<size_t>(index)] : nullptr;
}

int CPropertySheet::GetPageIndex(const CPropertyPage* page) const
{
    auto found = std::find(m_pages.begin(), m_pages.end(), page);
    return found == m_pages.end() ? -1 : static_cast<int>(found - m_pages.begin());
}

BOOL CPropertySheet::SetActivePage(int index)
{
    if (!m_pImpl->tab) {
        if (index < 0 || index >= GetPageCount()) return 0;
        m_nStartPage = static_cast<UINT>(index);
        return 1;
    }
    return Activate(index, false) ? 1 : 0;
}

void CPropertySheet::SetTitle(const char* title)
{
    m_strTitle = title ? title : "";
    if (Widget() && !(GetStyle() & WS_CHILD)) SetWindowText(m_strTitle);
}

bool CPropertySheet::MakePageWindow(CPropertyPage* page)
{
    if (!page->CreateFromTemplate(page->GetTemplateId(), this, true)) return false;
    RECT display = GetTabControlRect();
    AdjustTabRect(0, &display);
    // The page keeps the size its template gave and takes just the corner of the display area:
    // with the tab control at 7, 7 and tabs 24 high, that is 9, 33.
    page->MoveWindow(display.left, display.top, detail::QtWidget(page->Widget())->width(), detail::QtWidget(page->Widget())->height());
    // The sheet's keys come before the page's and its controls' own.
    QWidget* pageWidget = detail::QtWidget(page->Widget());
    detail::TakeSheetKeys(pageWidget, this);
    for (QWidget* control : pageWidget->findChildren<QWidget*>()) detail::TakeSheetKeys(control, this);
    if (page->OnInitDialog()) page->FocusFirstControl();
    return detail::QtWidget(page->Widget()) != nullptr;
}

// Asks the old page, makes the new page's window if needed, then switches; a refusal or failure on
// the way keeps m_nActive. byPlayer means the tab bar may have moved already and must be put back.
// Choosing the active page again runs both its OnKillActive and OnSetActive.
bool CPropertySheet::Activate(int index, bool byPlayer)
{
    if (index < 0 || index >= GetPageCount()) return false;
    const auto restoreTab = [this] {
        // Blocked, or moving the tab would call Activate again through currentChanged.
        const QSignalBlocker block(m_pImpl->tab->tabs);
        m_pImpl->tab->tabs->setCurrentIndex(m_nActive);
    };
    if (CPropertyPage* old = GetPage(m_nActive); old && old->Widget() && !old->OnKillActive()) {
        if (byPlayer) restoreTab();
        return false;
    }
    CPropertyPage* page = GetPage(index);
    if (!page->Widget() && !MakePageWindow(page)) {
        if (byPlayer) restoreTab();
        return false;
    }
    const int previous = m_nActive;
    m_nActive = index;
    restoreTab();
    page->OnSetActive();
    if (CPropertyPage* old = GetPage(previous); old && old != page && old->Widget()) old->ShowWindow(SW_HIDE);
    // OnSetActive may have destroyed the window, hence the test; SW_SHOWNA shows it without
    // activating it.
    if (page->Widget()) page->ShowWindow(SW_SHOWNA);
    return true;
}

void CPropertySheet::TurnPage(int step)
{
    const int count = GetPageCount();
    if (!m_pImpl->tab || count < 2) return;
    CPropertyPage* left = GetActivePage();
    QWidget* focus = QApplication::focusWidget();
    // Found out before the switch, as hiding the old page takes the focus from its controls.
    const bool inPage = left && left->Widget() && focus && detail::QtWidget(left->Widget())->isAncestorOf(focus);
    const int from = std::max(m_nActive, 0);
    // The added count keeps the result from being negative: of 3 pages, step -1 from page 0 gives
    // -1, then 2.
    if (!Activate(((from + step) % count + count) % count, true)) return;
    if (CPropertyPage* page = GetActivePage(); inPage && page && page->Widget()) page->FocusFirstControl();
}

BOOL CPropertySheet::Create(CWnd* parent, DWORD style)
{
    detail::EnsureApplication();
    if (Widget()) return 0;
    if (parent) m_pParentWnd = parent;
    CreateMessageTarget();
    QWidget* widget = nullptr;
    if (style & WS_CHILD) {
        widget = new QWidget(parent && parent->ClientWidget() ? detail::QtWidget(parent->ClientWidget()) : nullptr);
        widget->hide();
        m_pImpl->client = widget;
        // Attached without WS_VISIBLE: the window is shown at the end, when its size and start
        // page are settled.
        AttachWidget(detail::WidgetHandle(widget), parent, style & ~WS_VISIBLE);
    } else {
        QWidget* owner = parent && parent->Widget() ? detail::QtWidget(parent->Widget()) : detail::MainWindowWidget();
        widget = detail::CreateTopWindow(owner, style | WS_CAPTION, true);
        m_pImpl->client = detail::TopWindowClient(widget);
        detail::SetWidgetText(widget, m_strTitle.Bytes());
        AttachWidget(detail::WidgetHandle(widget), parent, style & ~WS_VISIBLE, 0, detail::WidgetHandle(m_pImpl->client));
    }
    detail::TakeSheetKeys(m_pImpl->client, this);
    m_pImpl->tab = new TabControl(m_pImpl->client);
    detail::SetCellFont(m_pImpl->tab->tabs, m_pImpl->tabFontHeight);
    for (CPropertyPage* page : m_pages) m_pImpl->tab->tabs->addTab(platform::detail::QtText(page->GetTabCaption().Bytes()));
    // Connected after the tabs are added, as the first one signals a change and would activate
    // page 0 before the layout.
    QObject::connect(m_pImpl->tab->tabs, &QTabBar::currentChanged, [this](int index) { Activate(index, true); });

    // The tab control fits the largest page.
    int width = 0;
    int height = 0;
    for (CPropertyPage* page : m_pages) {
        if (const DialogTemplate* tmpl = FindDialogTemplate(page->GetTemplateId())) {
            const DialogBaseUnits units = GetFontDialogBaseUnits(tmpl->fontFace, tmpl->fontPoints);
            width = std::max(width, DialogXToPixels(tmpl->cx, units));
            height = std::max(height, DialogYToPixels(tmpl->cy, units));
        }
    }
    RECT tab{0, 0, width, height};
    // Grown from the display area, so left and top go negative and only the differences count: 200
    // by 100 with tabs 24 high gives -2, -26, 202, 102, a control of 204 by 128 in a client of 218
    // by 142.
    AdjustTabRect(1, &tab);
    m_pImpl->tab->setGeometry(kMargin, kMargin, tab.right - tab.left, tab.bottom - tab.top);
    // The pages lie beside the tab control in the client, not inside it, and must be above it to
    // be seen.
    m_pImpl->tab->lower();
    const int clientWidth = tab.right - tab.left + 2 * kMargin;
    const int clientHeight = tab.bottom - tab.top + 2 * kMargin;
    if (style & WS_CHILD) {
        widget->resize(clientWidth, clientHeight);
    } else {
        detail::SetTopWindowClientSize(widget, clientWidth, clientHeight);
    }
    if (!m_pages.empty()) Activate(std::min(static_cast<int>(m_nStartPage), GetPageCount() - 1), false);
    if (style & WS_VISIBLE) ShowWindow(SW_SHOW);
    return 1;
}

int CPropertySheet::DoModal()
{
    if (detail::SessionEnding()) return IDCANCEL;
    CWnd* owner = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
    if (!Create(owner, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME)) return -1;
    return RunModal();
}

int CPropertySheet::RunModal()
{
    if (!Widget()) return -1;
    if (detail::SessionEnding()) {
        DestroyWindow();
        return IDCANCEL;
    }
    CWnd* owner = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
    const detail::ActivationReturn activation;
    detail::DisableOwnerInput(owner);
    m_bModal = true;
    m_bEnded = false;
    QWidget* window = detail::QtWidget(Widget());
    if (QWidget* ownerWidget = window->parentWidget()) {
        window->move(ownerWidget->frameGeometry().center() - QPoint(window->width() / 2, window->height() / 2));
    }
    {
        // Ends with this block, before the owner is enabled again and the window destroyed;
        // declared first, so it goes after the two objects below.
        const detail::ProgramHold hold(window);
        ShowWindow(SW_SHOW);
        const detail::WaitingLoop waiting([this] { CPropertySheet::EndDialog(IDCANCEL); });
        const ModalHookRun answered(this, [this] { return m_bEnded; });
        // Showing the window or the hook may have ended the sheet already; that EndDialog came too
        // early to stop a loop started here.
        if (!m_bEnded) RunModalLoop();
    }
    m_bModal = false;
    detail::EnableOwnerInput(owner);
    if (GetSafeHwnd()) DestroyWindow();
    return m_nResult;
}

// Hides the window but leaves destroying it to RunModal, as the handler calling this may still be
// using it.
void CPropertySheet::EndDialog(int result)
{
    m_nResult = result;
    m_bEnded = true;
    ShowWindow(SW_HIDE);
    EndModalLoop(result);
}

RECT CPropertySheet::GetTabControlRect() const
{
    if (!m_pImpl->tab) return RECT{0, 0, 0, 0};
    const QRect r = m_pImpl->tab->geometry();
    // RECT's right and bottom lie one past the last pixel, while QRect's right() and bottom() name
    // the last pixel itself.
    return RECT{r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
}

void CPropertySheet::AdjustTabRect(BOOL larger, RECT* rect) const
{
    if (!rect) return;
    int tabHeight = 0;
    if (m_pImpl->tab) {
        tabHeight = m_pImpl->tab->TabHeight();
    } else {
        tabHeight = m_pImpl->tabFontHeight + 8;
    }
    const int sign = larger ? 1 : -1;
    rect->left -= sign * kPanelBorder;
    rect->top -= sign * (tabHeight + kPanelBorder);
    rect->right += sign * kPanelBorder;
    rect->bottom += sign * kPanelBorder;
}

void CPropertySheet::SetSheetSize(int width, int height)
{
    QWidget* widget = detail::QtWidget(Widget());
    if (!widget) return;
    if (GetStyle() & WS_CHILD) {
        widget->resize(width, height);
        return;
    }
    const int border = detail::TopWindowBorder(widget);
    const int caption = detail::TopWindowCaption(widget);
    // The border counts on both sides, the caption once: 300 by 200 with a border of 3 and a
    // caption of 20 leaves 294 by 174.
    detail::SetTopWindowClientSize(widget, width - 2 * border, height - 2 * border - caption);
}

void CPropertySheet::SetTabFontHeight(int pixelHeight)
{
    m_pImpl->tabFontHeight = pixelHeight;
    if (m_pImpl->tab) detail::SetCellFont(m_pImpl->tab->tabs, pixelHeight);
}

void CPropertySheet::ReleaseParts()
{
    // Only lets go of the widgets, which belong to the window; the page list stays for another
    // Create.
    m_nActive = -1;
    m_pImpl->tab = nullptr;
    m_pImpl->client = nullptr;
}

BOOL CPropertySheet::OnCommand(WPARAM wParam, LPARAM)
{
    if (LOWORD(wParam) == IDCANCEL && HIWORD(wParam) == BN_CLICKED && m_bModal) {
        EndDialog(IDCANCEL);
        return 1;
    }
    return 0;
}

void CPropertySheet::OnClose()
{
    // Destroying the window here would leave the modal loop running without it; ended this way,
    // RunModal destroys it afterwards.
    if (m_bModal) {
        EndDialog(IDCANCEL);
        return;
    }
    CWnd::OnClose();
}
