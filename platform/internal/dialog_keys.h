// Shared by platform's window sources: the keys of the dialog system that
// dialogs, sheets and the help window take before their controls. Not for
// the game's folders.
#pragma once

#include "platform/win_types.h"

class CPropertySheet;
class QWidget;

namespace platform::detail {

// The virtual-key code of a Qt key (virtual_keys.h), 0 for a key without one.
UINT VirtualKeyOf(int qtKey);

// The sheet's keys, taken in the widget (the sheet's client, a page or one
// of its controls) before the widget sees them: Ctrl+Tab and Ctrl+PageDown
// turn to the next page, Ctrl+Shift+Tab and Ctrl+PageUp to the previous one;
// Escape closes the window the sheet lies in as its close box does; Enter in
// the sheet outside its pages presses the focused push button, else is the
// active page's Enter.
void TakeSheetKeys(QWidget* widget, CPropertySheet* sheet);
// Escape closes the top-level window as its close box does.
void CloseOnEscape(QWidget* window);

}  // namespace platform::detail
