/*
 * Builds dialogs from templates as Qt widgets with a window object for each control, and runs them
 * modally or modelessly. Create and DoModal both start with CreateFromTemplate and then call
 * OnInitDialog, which may already end the dialog, so each tests for that before it shows the
 * window. Keys reach the KeyFilter before the widgets; it turns Enter and Escape into WM_COMMAND
 * messages, which OnCommand passes to OnOK and OnCancel. These call EndDialog, which records the
 * result and leaves the modal loop, and DoModal then destroys the window. ReleaseParts finally
 * separates the control objects from their widgets.
 */
#include "platform/dialog.h"

#include <memory>
#include <utility>

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QObject>
#include <QPaintEvent>
#include <QPainter>
#include <QPoint>
#include <QPointer>
#include <QPushButton>
#include <QRect>
#include <QWidget>
#include <climits>
#include <cstdlib>
#include <vector>

#include "platform/geometry.h"
#include "platform/internal/activation.h"
#include "platform/internal/dialog_internal.h"
#include "platform/internal/dialog_keys.h"
#include "platform/internal/client_picture.h"
#include "platform/internal/event_loop_internal.h"
#include "platform/internal/focus_marks.h"
#include "platform/internal/frame_internal.h"
#include "platform/internal/program_hold.h"
#include "platform/internal/session_end.h"
#include "platform/menu.h"
#include "platform/message_box.h"
#include "platform/system_metrics.h"
#include "platform/virtual_keys.h"
#include "platform/win_app.h"
#include "platform/internal/widget_internal.h"
#include "platform/window_messages.h"
#include "platform/window_styles.h"

using namespace platform;

namespace {

// The hook that ModalHookRun calls before a modal loop starts. One instance serves all dialogs,
// and it is made on first use, so it can be set at any point of the program's start.
ModalHook& Hook()
{
    static ModalHook hook;
    return hook;
}

// The second hook, for a dialog still open after the first hook has run and the posted messages
// have been delivered.
ModalHook& LeftOpenHook()
{
    static ModalHook hook;
    return hook;
}

// A new top-level dialog lies centred over its owner, or the screen.
void CentreOnOwner(QWidget* window)
{
    QWidget* owner = window->parentWidget();
    const QRect area = owner ? owner->frameGeometry() : QRect(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    window->move(area.center() - QPoint(window->width() / 2, window->height() / 2));
}

// The window menu at the point, when it holds an item: separators only
// between items; the chosen item is posted to the dialog, so it is handled
// once the menu has closed.
bool PopUpSystemMenu(HWND dialog, const CMenu* menu, QWidget* over, QPoint at)
{
    if (!menu) return false;
    QMenu* popup = nullptr;
    bool separator = false;
    for (const CMenu::Item& item : menu->Items()) {
        if (item.popup) continue;
        if (item.id == 0) {
            // Only remembered here and added in front of the next item, so leading, trailing and
            // doubled separators vanish: separator, A, separator, separator, B, separator shows as
            // A, separator, B.
            separator = popup != nullptr;
            continue;
        }
        if (!popup) {
            popup = new QMenu(over);
            // The popup is shown without waiting for its end, so it has to delete itself.
            popup->setAttribute(Qt::WA_DeleteOnClose);
        } else if (separator) {
            popup->addSeparator();
        }
        separator = false;
        QAction* action = popup->addAction(detail::QtText(item.text));
        action->setEnabled(!item.grayed);
        // The choice is made after this function has returned, so the handler keeps copies of the
        // id and the handle and no reference to the item.
        const UINT id = item.id;
        QObject::connect(action, &QAction::triggered, [dialog, id] { PostMessage(dialog, WM_SYSCOMMAND, id, 0); });
    }
    if (!popup) return false;
    popup->popup(at);
    return true;
}

}  // namespace

// The state behind a dialog object. It belongs to the object and not to the window, so a dialog
// can be run again: CreateFromTemplate sets the template, the end flag, the result and the system
// menu afresh.
struct CDialog::Impl {
    // False once the dialog object is deleted: its initialisation may end
    // its window and, through its owner, the object itself.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
    // One entry per control, in template order with runtime controls after them. FocusFirstControl
    // and GetCheckedRadioButton take the first entry that fits, so the order matters.
    struct Control {
        int id;
        QWidget* widget;
        CWnd* object;               // ours, or a runtime control's own
        bool owned;                 // the object is ours to delete
        std::vector<CWnd*> bound;   // objects bound by DDX_Control
    };

    // Enter and Escape, before the controls see them.
    class KeyFilter : public QObject {
    public:
        explicit KeyFilter(CDialog* dialog) : m_dialog(dialog) {}
        // The dialog's window is gone: its widgets may still see keys until deleted.
        void Detach() { m_dialog = nullptr; }

    protected:
        // True keeps the event from the widget, false lets it go on. The client's own events come
        // first; the Enter and Escape rules below then hold for the client and the controls alike.
        bool eventFilter(QObject* watched, QEvent* event) override
        {
            if (m_dialog && watched == m_dialog->GetImpl()->client) {
                if (event->type() == QEvent::Paint && m_dialog->GetImpl()->ownPaint) {
                    PaintClient(m_dialog->GetImpl()->client, static_cast<QPaintEvent*>(event));
                    return true;
                }
                // The focus mark is painted only while the client has the focus, so each change
                // needs a repaint.
                if ((event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) && m_dialog->GetImpl()->ownPaint)
                    m_dialog->GetImpl()->client->update();
                // Keys pressed while the client itself has the focus, but for
                // the dialog's own (Tab, Enter, Escape).
                if (event->type() == QEvent::KeyPress && m_dialog->GetImpl()->ownPaint) {
                    const auto* key = static_cast<QKeyEvent*>(event);
                    const UINT virtualKey = detail::VirtualKeyOf(key->key());
                    // Keys without a virtual key code and those held with Ctrl or Alt are not
                    // given to OnKeyDown; they go on to Qt.
                    if (virtualKey && virtualKey != VK_TAB && virtualKey != VK_RETURN && virtualKey != VK_ESCAPE
                        && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
                        m_dialog->OnKeyDown(virtualKey);
                        return true;
                    }
                }
                if (event->type() == QEvent::ContextMenu) {
                    const QPoint at = static_cast<QContextMenuEvent*>(event)->globalPos();
                    // False when there is no menu to show, so the event takes its normal way.
                    return PopUpSystemMenu(m_dialog->GetSafeHwnd(), m_dialog->GetImpl()->systemMenu.get(),
                                           m_dialog->GetImpl()->client, at);
                }
                if (event->type() == QEvent::MouseButtonPress
                    && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                    const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
                    m_dialog->OnLButtonDown(POINT{at.x(), at.y()});
                    // The dialog is told of the click, but the client widget still gets it too.
                    return false;
                }
            }
            if (!m_dialog || event->type() != QEvent::KeyPress) return false;
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                // Such an edit needs Enter for a new line, so the key goes on to it and the
                // default button is not pressed.
                if (detail::IsMultiLineEditWantingReturn(qobject_cast<QWidget*>(watched))) return false;
                m_dialog->OnEnterKey();
                // The key ends here, so that a focused button does not act on it a second time.
                return true;
            }
            if (key == Qt::Key_Escape) {
                m_dialog->OnEscapeKey();
                return true;
            }
            return false;
        }

    private:
        void PaintClient(QWidget* client, const QPaintEvent* event)
        {
            CDialog* dialog = m_dialog;
            detail::BeginMarks(client);
            dialog->GetImpl()->picture.Paint(client, event, GetSysColor(COLOR_BTNFACE),
                                             [dialog](CDC& dc) { dialog->OnPaint(dc); });
            // Drawn after the picture, which would otherwise cover it. An empty rectangle, as at
            // the start, means no mark.
            const RECT& mark = dialog->GetImpl()->focusMark;
            if (client->hasFocus() && mark.right > mark.left && mark.bottom > mark.top) {
                QPainter painter(client);
                detail::DrawFocusMark(painter, client,
                                      QRect(mark.left, mark.top, mark.right - mark.left, mark.bottom - mark.top));
            }
        }

        CDialog* m_dialog;
    };

    const DialogTemplate* tmpl = nullptr;
    // Stands until CreateFromTemplate works out the units of the template's font.
    DialogBaseUnits units{8, 16};
    bool child = false;
    QWidget* client = nullptr;
    std::vector<Control> controls;
    // 0 means that none is set; GetDefID then answers IDOK.
    int defId = 0;
    // Set by EndDialog. DoModal tests it because the dialog can end before its loop has started.
    bool ended = false;
    int result = 0;
    // Owned by the window's widget, its Qt parent, and only borrowed here.
    KeyFilter* filter = nullptr;
    bool ownPaint = false;
    RECT focusMark{0, 0, 0, 0};
    detail::ClientPicture picture;
    // Null until GetSystemMenu is first asked for it; until then a right click shows no menu.
    std::unique_ptr<CMenu> systemMenu;

    // Gives the first entry when several share an id. The pointer leads into the vector, so it
    // must not be kept while controls are added.
    Control* Find(int id)
    {
        for (Control& control : controls) {
            if (control.id == id) return &control;
        }
        return nullptr;
    }
};

void DDX_Control(CDataExchange* pDX, int id, CWnd& control)
{
    CDialog::Impl* impl = pDX->m_pDlgWnd->GetImpl();
    CDialog::Impl::Control* found = impl->Find(id);
    // UpdateData runs the exchange many times, so an object that is already attached is left
    // alone, and an id that the dialog lacks is skipped.
    if (!found || control.Widget()) return;
    control.AttachWidget(detail::WidgetHandle(found->widget), pDX->m_pDlgWnd, found->object->GetStyle(), id);
    // Kept so that ReleaseParts can detach the object, and so that GetDlgItem returns it in place
    // of the dialog's own.
    found->bound.push_back(&control);
}

void DDX_Text(CDataExchange* pDX, int id, CString& value)
{
    if (pDX->m_bSaveAndValidate) {
        value = pDX->m_pDlgWnd->GetDlgItemText(id);
    } else {
        pDX->m_pDlgWnd->SetDlgItemText(id, value);
    }
}

CDialog::CDialog() : m_pImpl(new Impl) {}

CDialog::CDialog(UINT templateId, CWnd* parent) : m_nIDHelp(templateId), m_nTemplateId(templateId), m_pParentWnd(parent), m_pImpl(new Impl) {}

// The alive flag falls first: Create holds its own share of it and learns from it that the object
// is gone. ReleaseParts comes after the window's end and also clears up when there was no window.
CDialog::~CDialog()
{
    *m_pImpl->alive = false;
    if (GetSafeHwnd()) CWnd::DestroyWindow();
    ReleaseParts();
}

// Builds the window and its controls but does not show them. Returns 0, with the dialog unchanged,
// when it already has a window or the template is unknown. A child needs a parent with a client
// widget.
BOOL CDialog::CreateFromTemplate(UINT templateId, CWnd* parent, bool child)
{
    detail::EnsureApplication();
    if (Widget()) return 0;
    const DialogTemplate* tmpl = FindDialogTemplate(templateId);
    if (!tmpl) return 0;
    m_nTemplateId = templateId;
    if (!m_nIDHelp) m_nIDHelp = templateId;
    m_pImpl->tmpl = tmpl;
    m_pImpl->child = child;
    m_pImpl->ended = false;
    m_pImpl->result = 0;
    m_pImpl->systemMenu.reset();  // every window starts with its own
    m_pImpl->units = GetFontDialogBaseUnits(tmpl->fontFace, tmpl->fontPoints);
    const int width = DialogXToPixels(tmpl->cx, m_pImpl->units);
    const int height = DialogYToPixels(tmpl->cy, m_pImpl->units);
    CreateMessageTarget();
    QWidget* widget = nullptr;
    if (child) {
        widget = new QWidget(detail::QtWidget(parent->ClientWidget()));
        widget->setGeometry(0, 0, width, height);
        widget->hide();
        m_pImpl->client = widget;
        // The recorded style matches the hidden widget: not visible, and a child even where the
        // template says popup.
        AttachWidget(detail::WidgetHandle(widget), parent, (tmpl->style & ~(WS_POPUP | WS_VISIBLE)) | WS_CHILD);
    } else {
        // Without a parent window the dialog is owned by the main window.
        QWidget* owner = parent && parent->Widget() ? detail::QtWidget(parent->Widget()) : detail::MainWindowWidget();
        widget = detail::CreateTopWindow(owner, tmpl->style, true);
        m_pImpl->client = detail::TopWindowClient(widget);
        detail::SetTopWindowClientSize(widget, width, height);
        detail::SetWidgetText(widget, tmpl->caption ? tmpl->caption : "");
        // WS_VISIBLE is left out because nothing is shown yet; Create looks it up in the template
        // once the dialog is ready.
        AttachWidget(detail::WidgetHandle(widget), parent, tmpl->style & ~WS_VISIBLE, 0, detail::WidgetHandle(m_pImpl->client));
    }
    detail::SetCellFont(m_pImpl->client, m_pImpl->units.cy);
    m_pImpl->filter = new Impl::KeyFilter(this);
    // As a child of the widget the filter is deleted along with it, which is why ReleaseParts only
    // detaches it.
    m_pImpl->filter->setParent(widget);
    m_pImpl->client->installEventFilter(m_pImpl->filter);

    int group = 0;
    QWidget* previous = nullptr;
    for (size_t i = 0; i < tmpl->controlCount; ++i) {
        const DialogControlTemplate& control = tmpl->controls[i];
        // The first control opens a group even without WS_GROUP, so no control has group 0. With
        // the flag on the first and fourth of four controls, the groups are 1, 1, 1, 2.
        if (i == 0 || (control.style & WS_GROUP)) ++group;
        QWidget* made = detail::CreateControlWidget(this, control, m_pImpl->client, m_pImpl->units, previous);
        detail::SetControlGroup(made, group);
        made->installEventFilter(m_pImpl->filter);
        CWnd* object = detail::NewControlObject(control.kind, control.style);
        object->AttachWidget(detail::WidgetHandle(made), this, control.style | WS_CHILD, control.id);
        m_pImpl->controls.push_back({control.id, made, object, true, {}});
        // The first default push button in the template counts, unless an id is already set.
        if (control.kind == ControlKind::Button && (control.style & BS_TYPEMASK) == BS_DEFPUSHBUTTON && !m_pImpl->defId)
            m_pImpl->defId = control.id;
        previous = made;
    }
    return 1;
}

void CDialog::FocusFirstControl()
{
    // A dialog that paints its own client takes the keys there, so the client goes before any
    // control.
    if (m_pImpl->ownPaint && m_pImpl->client && m_pImpl->client->isEnabled()) {
        m_pImpl->client->setFocus();
        return;
    }
    for (Impl::Control& control : m_pImpl->controls) {
        // The test is isHidden and not isVisible: the dialog itself is not on screen yet, and Qt
        // would call all of its controls invisible.
        if (control.widget->focusPolicy() != Qt::NoFocus && control.widget->isEnabled() && !control.widget->isHidden()) {
            control.widget->setFocus();
            return;
        }
    }
}

// Returns 0 only when the window could not be built. A dialog that ended itself during its
// initialisation still counts as created.
BOOL CDialog::Create(UINT templateId, CWnd* parent)
{
    m_pParentWnd = parent;
    if (!CreateFromTemplate(templateId, parent, false)) return 0;
    // Taken before OnInitDialog because the members may be gone after it; this local copy can
    // still be read.
    const std::shared_ptr<bool> alive = m_pImpl->alive;
    const BOOL focus = OnInitDialog();
    if (!*alive) return 1;  // ended and deleted during its initialisation
    // A 0 from OnInitDialog leaves the focus where the dialog has put it.
    if (focus) FocusFirstControl();
    if (!Widget()) return 1;  // destroyed during its initialisation
    CentreOnOwner(detail::QtWidget(Widget()));
    if (m_pImpl->tmpl->style & WS_VISIBLE) ShowWindow(SW_SHOW);
    return 1;
}

// Returns the value given to EndDialog, IDCANCEL at once when the session is ending, or -1 when
// the window could not be built.
int CDialog::DoModal()
{
    if (detail::SessionEnding()) return IDCANCEL;
    CWnd* parent = m_pParentWnd;
    if (!CreateFromTemplate(m_nTemplateId, parent, false)) return -1;
    CWnd* owner = parent ? parent : AfxGetMainWnd();
    // A dialog that is the program's main window has no owner to block.
    if (owner == this) owner = nullptr;
    // Made before the owner is disabled and destroyed only on return, after the owner has input
    // again and the dialog's window is gone.
    const detail::ActivationReturn activation;
    detail::DisableOwnerInput(owner);
    QWidget* widget = detail::QtWidget(Widget());
    // A system-modal dialog (a question) also blocks the windows opened while
    // it waits, and stays above every window until it is answered.
    if (m_pImpl->tmpl->style & DS_SYSMODAL) {
        // Set before the window is shown, since Qt does not apply a new modality to a window
        // already visible.
        widget->setWindowModality(Qt::ApplicationModal);
        widget->setWindowFlag(Qt::WindowStaysOnTopHint);
    }
    auto hold = std::make_unique<detail::ProgramHold>(widget);
    if (OnInitDialog()) FocusFirstControl();
    // The session may have ended during the start (a box it showed, whose
    // loop took the end): the dialog then gives its cancel answer at once.
    if (!m_pImpl->ended && Widget() && detail::SessionEnding()) CDialog::EndDialog(IDCANCEL);
    // When OnInitDialog has ended the dialog, the window is never shown, no loop runs and the
    // recorded result is returned.
    if (!m_pImpl->ended && Widget()) {
        CentreOnOwner(detail::QtWidget(Widget()));
        ShowWindow(SW_SHOW);
        // The callback names CDialog::EndDialog outright, so a derived class's override is not run
        // by it.
        const detail::WaitingLoop waiting([this] { CDialog::EndDialog(IDCANCEL); });
        const ModalHookRun answered(this, [this] { return m_pImpl->ended; });
        // Tested again because the hook called just above may have answered the dialog, and no
        // EndDialog would then come to end the loop.
        if (!m_pImpl->ended) RunModalLoop();
    }
    const int result = m_pImpl->result;
    hold.reset();
    // The owner gets its input back before the dialog's window goes, so that it can be activated
    // in the dialog's place.
    detail::EnableOwnerInput(owner);
    if (GetSafeHwnd()) DestroyWindow();
    return result;
}

// Hides the window but does not destroy it; DoModal does that once its loop has returned. The flag
// is set before the loop is told to end, so the call also works while no loop is running yet, as
// from OnInitDialog.
void CDialog::EndDialog(int result)
{
    m_pImpl->result = result;
    m_pImpl->ended = true;
    ShowWindow(SW_HIDE);
    EndModalLoop(result);
}

bool CDialog::IsEnded() const { return m_pImpl->ended; }

BOOL CDialog::DestroyWindow() { return CWnd::DestroyWindow(); }

// Detaches the objects bound by DDX_Control, which belong to others, and deletes those the dialog
// made itself. Runtime controls are only dropped from the list. A second call finds the list empty
// and the pointers null, so it does nothing.
void CDialog::ReleaseParts()
{
    for (Impl::Control& control : m_pImpl->controls) {
        for (CWnd* bound : control.bound) bound->AttachWidget(nullptr, nullptr, 0, 0);
        if (control.owned) {
            control.object->AttachWidget(nullptr, nullptr, 0, 0);
            delete control.object;
        }
    }
    m_pImpl->controls.clear();
    m_pImpl->client = nullptr;
    if (m_pImpl->filter) m_pImpl->filter->Detach();
    m_pImpl->filter = nullptr;
}

LRESULT CDialog::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SYSCOMMAND) {
        OnSysCommand(static_cast<UINT>(wParam), lParam);
        return 0;
    }
    if (message == WM_HSCROLL) {
        // The low word is the scroll code, the high word the position, and lParam carries the
        // scroll bar's widget, which is turned back into its window object.
        OnHScroll(LOWORD(wParam), HIWORD(wParam), detail::WndOf(reinterpret_cast<QWidget*>(lParam)));
        return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
}

void CDialog::OnSysCommand(UINT id, LPARAM)
{
    // The low four bits are not part of the command, so 0xF063 counts as SC_CLOSE (0xF060) too.
    // Other ids are ignored unless a derived class handles them.
    if ((id & 0xFFF0) == SC_CLOSE) SendMessage(WM_CLOSE);
}

// Null for a page, for a dialog without a window and for one without WS_SYSMENU. With revert the
// menu is dropped and null returned; the next call starts an empty one.
CMenu* CDialog::GetSystemMenu(BOOL revert)
{
    if (!Widget() || m_pImpl->child || !(GetStyle() & WS_SYSMENU)) return nullptr;
    if (revert) {
        m_pImpl->systemMenu.reset();
        return nullptr;
    }
    if (!m_pImpl->systemMenu) {
        m_pImpl->systemMenu = std::make_unique<CMenu>();
        m_pImpl->systemMenu->CreatePopupMenu();
    }
    return m_pImpl->systemMenu.get();
}

void CDialog::PaintOwnClient()
{
    m_pImpl->ownPaint = true;
    // Without a focus policy the client would get neither the key presses nor the focus changes
    // that KeyFilter acts on.
    if (m_pImpl->client) m_pImpl->client->setFocusPolicy(Qt::StrongFocus);
}

// The rectangle is in client pixels; an empty one removes the mark.
void CDialog::SetFocusMarkRect(const RECT& rect)
{
    m_pImpl->focusMark = rect;
    if (m_pImpl->client && m_pImpl->ownPaint) m_pImpl->client->update();
}

void CDialog::OnPaint(CDC&) {}

void CDialog::OnKeyDown(UINT) {}

void CDialog::OnLButtonDown(POINT) {}

void CDialog::SetClientSize(int width, int height)
{
    if (!Widget() || m_pImpl->child) return;
    detail::SetTopWindowClientSize(detail::QtWidget(Widget()), width, height);
}

// The control stays the caller's: owned is false, so ReleaseParts does not delete it. Its widget
// is recorded now, so the control must be created before it is added.
void CDialog::AddRuntimeControl(CWnd* control, int id)
{
    if (control->Widget()) detail::QtWidget(control->Widget())->installEventFilter(m_pImpl->filter);
    m_pImpl->controls.push_back({id, detail::QtWidget(control->Widget()), control, false, {}});
}

BOOL CDialog::UpdateData(BOOL save)
{
    CDataExchange exchange(this, save);
    DoDataExchange(&exchange);
    return 1;
}

CWnd* CDialog::GetDlgItem(int id) const
{
    Impl::Control* control = m_pImpl->Find(id);
    if (!control) return nullptr;
    // The object bound last comes before the dialog's own, so callers reach the one the derived
    // class works with.
    return control->bound.empty() ? control->object : control->bound.back();
}

void CDialog::SetDlgItemText(int id, const char* text)
{
    if (CWnd* control = GetDlgItem(id)) control->SetWindowText(text);
}

CString CDialog::GetDlgItemText(int id) const
{
    CWnd* control = GetDlgItem(id);
    return control ? control->GetWindowText() : CString();
}

int CDialog::GetDlgItemText(int id, CString& text) const
{
    text = GetDlgItemText(id);
    return text.GetLength();
}

void CDialog::SetDlgItemInt(int id, int value, BOOL isSigned)
{
    CString text;
    if (isSigned) {
        text.Format("%d", value);
    } else {
        // A negative value wraps round when shown as unsigned: -1 becomes 4294967295.
        text.Format("%u", static_cast<unsigned>(value));
    }
    SetDlgItemText(id, text);
}

// Returns 0 for any text that is not a whole number, so only translated tells a failure from a
// real 0. Leading blanks and tabs are skipped but trailing ones are not: "  42" gives 42, while
// "42 " and an empty text fail.
UINT CDialog::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const
{
    if (translated) *translated = 0;
    if (!GetDlgItem(id)) return 0;
    const CString text = GetDlgItemText(id);
    const char* p = text;
    while (*p == ' ' || *p == '\t') ++p;
    bool negative = false;
    // With isSigned 0 the minus stays in place and fails the digit test below.
    if (*p == '-' && isSigned) {
        negative = true;
        ++p;
    }
    if (*p < '0' || *p > '9') return 0;
    long long value = 0;
    for (; *p >= '0' && *p <= '9'; ++p) {
        value = value * 10 + (*p - '0');
        // Tested after each digit, so value itself cannot overflow however long the text is. The
        // negative limit is one larger: "-2147483648" is accepted, "2147483648" is refused when
        // signed.
        if (value > (isSigned ? static_cast<long long>(INT_MAX) + (negative ? 1 : 0) : static_cast<long long>(UINT_MAX)))
            return 0;
    }
    if (*p != '\0') return 0;
    if (translated) *translated = 1;
    // A negative number comes back as its unsigned bit pattern, -5 as 4294967291; a cast to int
    // restores it.
    return static_cast<UINT>(negative ? -value : value);
}

void CDialog::CheckDlgButton(int id, UINT check)
{
    if (CWnd* control = GetDlgItem(id); control && control->Widget()) detail::SetChecked(detail::QtWidget(control->Widget()), check);
}

UINT CDialog::IsDlgButtonChecked(int id) const
{
    CWnd* control = GetDlgItem(id);
    return control && control->Widget() ? detail::Checked(detail::QtWidget(control->Widget())) : 0;
}

// Sets id and clears every other control in the range; an id outside the range leaves them all
// clear.
void CDialog::CheckRadioButton(int first, int last, int id)
{
    for (Impl::Control& control : m_pImpl->controls) {
        if (control.id >= first && control.id <= last) detail::SetChecked(control.widget, control.id == id);
    }
}

// The first checked control in list order, or 0 when none in the range is checked.
int CDialog::GetCheckedRadioButton(int first, int last) const
{
    for (Impl::Control& control : m_pImpl->controls) {
        if (control.id >= first && control.id <= last && detail::Checked(control.widget)) return control.id;
    }
    return 0;
}

void CDialog::SetDefID(int id)
{
    m_pImpl->defId = id;
    for (Impl::Control& control : m_pImpl->controls) {
        if (auto* button = qobject_cast<QPushButton*>(control.widget)) {
            // Runs over all push buttons, so the old default loses its mark as the new one gains
            // it.
            button->setDefault(control.id == id);
            button->update();
        }
    }
}

int CDialog::GetDefID() const { return m_pImpl->defId ? m_pImpl->defId : IDOK; }

void CDialog::GotoDlgCtrl(CWnd* control)
{
    if (control) control->SetFocus();
}

DialogBaseUnits CDialog::GetBaseUnits() const { return m_pImpl->units; }

void CDialog::MapDialogRect(RECT* rect) const
{
    if (!rect) return;
    *rect = RECT{DialogXToPixels(rect->left, m_pImpl->units), DialogYToPixels(rect->top, m_pImpl->units),
                 DialogXToPixels(rect->right, m_pImpl->units), DialogYToPixels(rect->bottom, m_pImpl->units)};
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(0);
    return 1;
}

void CDialog::OnOK()
{
    UpdateData(1);
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::DoDataExchange(CDataExchange*) {}

void CDialog::OnHScroll(UINT, UINT, CWnd*) {}

// Returns 0 for anything but a click on OK or Cancel, which tells the caller that the command was
// not handled here.
BOOL CDialog::OnCommand(WPARAM wParam, LPARAM)
{
    if (HIWORD(wParam) != BN_CLICKED) return 0;
    switch (LOWORD(wParam)) {
    case IDOK: OnOK(); return 1;
    case IDCANCEL: OnCancel(); return 1;
    }
    return 0;
}

void CDialog::OnClose()
{
    // The close box is Cancel, unless the Cancel button is there and disabled.
    if (CWnd* cancel = GetDlgItem(IDCANCEL); cancel && !cancel->IsWindowEnabled()) return;
    // Posted and not sent, so the handling of WM_CLOSE is over before OnCancel may take the window
    // away. As a command it also reaches an overridden OnCancel.
    PostMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED));
}

// Picks who gets Enter: a push button with the focus, then the page's own OnOK, then the default
// button.
void CDialog::OnEnterKey()
{
    QWidget* focus = detail::QtWidget(Widget()) ? detail::QtWidget(Widget())->window()->focusWidget() : nullptr;
    for (Impl::Control& control : m_pImpl->controls) {
        if (control.widget == focus && detail::IsPushButton(focus)) {
            if (focus->isEnabled()) SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<UINT>(control.id), BN_CLICKED));
            // Returns even when the focused button is disabled; Enter then does nothing and does
            // not fall through to the default button.
            return;
        }
    }
    if (m_pImpl->child) {  // a page: its OnOK
        SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED));
        return;
    }
    const int id = GetDefID();
    // A disabled default button blocks Enter, but one that does not exist does not: a dialog
    // without an OK button still gets IDOK.
    if (CWnd* button = GetDlgItem(id); button && !button->IsWindowEnabled()) return;
    SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<UINT>(id), BN_CLICKED));
}

void CDialog::OnEscapeKey()
{
    // A page does not cancel itself on Escape.
    if (m_pImpl->child) return;
    SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED));
}

namespace platform {

// Returns the hook that was set, so that the caller can put it back; an empty hook switches the
// call off.
ModalHook SetModalHook(ModalHook hook)
{
    ModalHook previous = std::move(Hook());
    Hook() = std::move(hook);
    return previous;
}

ModalHook SetModalLeftOpenHook(ModalHook hook)
{
    ModalHook previous = std::move(LeftOpenHook());
    LeftOpenHook() = std::move(hook);
    return previous;
}

// Runs the first hook at once, before the dialog's loop, and leaves the second to be called from
// within the loop if the dialog is still open. The object must live as long as the loop, because
// its end tells the waiting call to do nothing.
ModalHookRun::ModalHookRun(CWnd* dialog, std::function<bool()> ended) : m_looping(std::make_shared<bool>(true))
{
    if (!Hook()) return;
    {
        // A hook that opens modal dialogs of its own sees them too.
        ModalHook hook = Hook();
        // The call uses a copy of the hook, so the hook may set another one while it runs.
        const detail::ModalAnswerScope answering;
        hook(dialog);
    }
    if (ended() || !LeftOpenHook()) return;
    // The answer may have posted what ends the window (its close box): the
    // window's own loop delivers that first.
    detail::WhenPostedMessagesDelivered([looping = m_looping, dialog, ended = std::move(ended)] {
        // The order matters: ended reads the dialog, which may be gone once looping is false.
        if (!*looping || ended()) return;
        // Read again at this point, as the hook may have been changed or removed since the call
        // was queued.
        ModalHook leftOpen = LeftOpenHook();
        if (leftOpen) leftOpen(dialog);
    });
}

// The queued call holds a share of the flag, so it can still read it after this object is gone.
ModalHookRun::~ModalHookRun() { *m_looping = false; }

}  // namespace platform
