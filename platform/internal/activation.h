// Which of the program's windows is the active one, as Windows keeps it: a
// window the program shows for the player becomes active (one that takes no
// focus, a popup, never does); a modal loop gives the activation back when it
// ends; a window going away, or one that takes no focus, passes on an
// activation it holds or is given. The window system answers an activation
// asked for some time later, so each of these asks by the program's latest
// requests as well as by the window active now. Not for the game's folders.
#pragma once

#include <QPointer>

class QWidget;

namespace platform::detail {

// Asks the window system to make the top-level window of the widget active
// (raised first when asked); a window that takes no focus is left alone.
void RequestActivation(QWidget* widget, bool raise = false);

// A top-level window the program hides or destroys: when it is the active
// one, the activation goes to the window the program last asked for, else
// the one active before it, else the main window.
void PassActivationOn(QWidget* leaving);

// A window that takes no focus, or is no longer shown, has been made the
// active one by the window system (some make every window they show active):
// the activation goes on as above.
void RefuseActivation(QWidget* window);

// The window a box shown now sits over, as the program decides it whatever
// the window system has answered yet: the window asked to be made active
// and not made so yet, else the active window while it is shown, else the
// window active before that is still shown, else the main window; null
// when none is shown.
QWidget* WindowToShowOver();

// A window that takes no focus (a popup), about to be shown: it lies above
// the window it is shown over when its owner owns that one (a sheet, a
// dialog), else above its owner. Taking no activation, it would otherwise
// go under that window as soon as the player, or the end of a question,
// activates it again, and leave the player nothing to answer.
void KeepAboveWindowShownOver(QWidget* popup);

// The top-level window the program asked last to make active, if it is still
// there (test hooks look at the program's decision through it).
QWidget* LatestActivationRequest();

// The window that is to be active when a modal loop ends: the last window the
// program asked to activate during the loop that is still shown, else the one
// it had asked for before the loop if the window system had not answered yet,
// else the window active when the loop began, else the main window.
class ActivationReturn {
public:
    ActivationReturn();
    ~ActivationReturn();
    ActivationReturn(const ActivationReturn&) = delete;
    ActivationReturn& operator=(const ActivationReturn&) = delete;

private:
    unsigned long m_since;
    QPointer<QWidget> m_pending;
    QPointer<QWidget> m_window;
};

}  // namespace platform::detail
