// The keys of the dialog system that sheets and the help window take before
// their controls.
#include "platform/internal/dialog_keys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QPushButton>
#include <QApplication>
#include <QWidget>

#include "platform/internal/widget_internal.h"
#include "platform/property_sheet.h"
#include "platform/virtual_keys.h"
#include "platform/window_messages.h"
#include "platform/wnd.h"

namespace platform::detail {

namespace {

// Qt event filters that act on dialog keys before the watched widget sees them, plus a translation
// of Qt key codes to virtual-key codes. TakeSheetKeys and CloseOnEscape each attach a filter
// object to a widget and make it the widget's child, so it lives as long as the widget. A filter
// returning true consumes the key; false lets it travel on to the widget.
bool IsKeyPress(const QEvent* event) { return event->type() == QEvent::KeyPress; }

class SheetKeys : public QObject {
public:
    SheetKeys(CPropertySheet* sheet, bool sheetLevel) : m_sheet(sheet->GetSafeHwnd()), m_sheetLevel(sheetLevel) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (!IsKeyPress(event)) return false;
        // The sheet is looked up from its handle on each key press; when none comes back, the key
        // passes on untouched.
        auto* sheet = dynamic_cast<CPropertySheet*>(CWnd::FromHandle(m_sheet));
        if (!sheet || !sheet->Widget()) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Qt marks keypad keys with a modifier of their own; without masking it, keypad Enter
        // would fail the no-modifier test below.
        const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
        if (modifiers & Qt::ControlModifier) {
            const bool shift = modifiers & Qt::ShiftModifier;
            switch (key->key()) {
            case Qt::Key_Tab: sheet->TurnPage(shift ? -1 : 1); return true;
            // Qt usually reports Shift+Tab as Key_Backtab, so Ctrl+Shift+Tab can arrive in either
            // form; both turn back one page.
            case Qt::Key_Backtab: sheet->TurnPage(-1); return true;
            case Qt::Key_PageDown: sheet->TurnPage(1); return true;
            case Qt::Key_PageUp: sheet->TurnPage(-1); return true;
            default: return false;
            }
        }
        if (modifiers != Qt::NoModifier) return false;
        if (key->key() == Qt::Key_Escape) {
            // As the close box of the window the sheet lies in.
            if (CWnd* window = WndOf(QtWidget(sheet->Widget())->window())) window->SendMessage(WM_CLOSE);
            return true;
        }
        // A focused push button wins over the page's default. Enter is consumed even when that
        // button is disabled or no page is active.
        if (m_sheetLevel && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
            if (auto* button = qobject_cast<QPushButton*>(QApplication::focusWidget())) {
                if (button->isEnabled()) button->click();
            } else if (CPropertyPage* page = sheet->GetActivePage(); page && page->Widget()) {
                page->OnEnterKey();
            }
            return true;
        }
        return false;
    }

private:
    HWND m_sheet;
    bool m_sheetLevel;  // the sheet's own client: Enter outside the pages reaches it
};

class EscapeCloses : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Escape with any modifier, the keypad one included, goes on to the widget.
        if (!IsKeyPress(event) || static_cast<QKeyEvent*>(event)->key() != Qt::Key_Escape
            || static_cast<QKeyEvent*>(event)->modifiers() != Qt::NoModifier)
            return false;
        if (auto* widget = qobject_cast<QWidget*>(watched)) widget->window()->close();
        return true;
    }
};

}  // namespace

UINT VirtualKeyOf(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Tab: return VK_TAB;
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    default: break;
    }
    // Qt numbers these keys by their ASCII codes, as virtual keys do: Key_A is 0x41 in both. Other
    // unlisted keys give 0.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return static_cast<UINT>(qtKey);  // the same codes
    return 0;
}

void TakeSheetKeys(QWidget* widget, CPropertySheet* sheet)
{
    // Only the filter on the sheet's own client widget handles Enter; elsewhere Enter passes
    // through.
    auto* keys = new SheetKeys(sheet, QtWidget(sheet->ClientWidget()) == widget);
    keys->setParent(widget);
    widget->installEventFilter(keys);
}

void CloseOnEscape(QWidget* window)
{
    auto* keys = new EscapeCloses;
    keys->setParent(window);
    window->installEventFilter(keys);
}

}  // namespace platform::detail
